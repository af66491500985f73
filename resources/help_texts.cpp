/*
 * Maps a help file problem to its message.
 */
#include "resources/help_texts.h"

#include "resources/resources.h"
#include "resources/string_ids.h"

namespace resources::help {

namespace {
namespace strings = resources::strings;
}  // namespace

std::string_view FileProblemText(FileProblem problem) {
    // The enum's order must follow the string numbers: BadNumber, value 6, reads the id six above
    // kHelpProblemCannotRead.
    const std::string_view text =
        LoadString(strings::kHelpProblemCannotRead + static_cast<int>(problem));
    return text.empty() ? LoadString(strings::kHelpFileDamaged) : text;
}

}  // namespace resources::help
