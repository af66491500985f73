#pragma once
// The messages of the help file reader: what is wrong with a damaged wm.hlp.
// A text may hold %1 (the line) and %2 (a context number).

#include <string_view>

namespace resources::help {

enum class FileProblem {
    CannotRead,
    TooLarge,
    NotUtf8,
    ControlCharacter,
    LineTooLong,
    UnknownDirective,
    BadNumber,
    DuplicateContext,
    MissingTitle,
    TitleTooLong,
    TextOutsideTopic,
    DuplicateMarker,
    BadEscape,
    UnclosedLink,
    EmptyLinkText,
    StrayBrace,
    EmptyHeading,
    ParagraphTooLong,
    TooManyTopics,
    LinkToMissingTopic,
    NoTopics,
    NoIndex,
    IndexMissing,
    NoHelpOnHelp,
    HelpOnHelpMissing,
};

std::string_view FileProblemText(FileProblem problem);

}  // namespace resources::help
