/*
 * Finds a problem's message by adding the enumerator's position to 170, so FileProblem must keep
 * the string table's order; an empty entry falls back to 195.
 */
#include "resources/help_texts.h"

#include "resources/resources.h"

namespace resources::help {

namespace {
constexpr int kFirstProblem = 170;  // + the problem's number
constexpr int kDamaged = 195;
}  // namespace

std::string_view FileProblemText(FileProblem problem) {
    const std::string_view text = LoadString(kFirstProblem + static_cast<int>(problem));
    return text.empty() ? LoadString(kDamaged) : text;
}

}  // namespace resources::help
