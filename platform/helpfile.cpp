// Reads wm.hlp (see docs/HELPFILE.md). The file comes from outside the program,
// so every line is checked here once: size, encoding, structure, numbers and
// links. What passes can be shown by the viewer without further checks.

#include "platform/helpfile.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "resources/help_texts.h"

namespace platform {
namespace {

using resources::help::FileProblem;

// Bounds keep a damaged or hostile file from making the reader allocate
// without limit; the shipped file stays far below all of them.
constexpr std::size_t kMaxFileBytes = 4u << 20;
// Bytes of one line without its line end, measured before anything is copied or decoded.
constexpr std::size_t kMaxLineBytes = 4096;
constexpr std::size_t kMaxTitleBytes = 200;
// A paragraph may be joined from many short lines, so the limit on a single line does not bound
// it; Line measures the joined text instead.
constexpr std::size_t kMaxParagraphBytes = 16384;
constexpr std::size_t kMaxTopics = 2000;
// The largest number that five digits can write, which matches the length test in ParseContext.
constexpr int kMaxContext = 99999;
// The blank belongs to the mark. A bullet alone on its line is therefore ordinary text, because
// trimming has already removed the blank behind it.
constexpr std::string_view kItemMark = "\u2022 ";  // "• "

// A line or context of 0 means that the problem has no such number; real lines count from 1 and
// real contexts are at least 1.
struct Failure {
    FileProblem problem;
    int line = 0;
    int context = 0;
};

std::string Describe(const Failure& failure) {
    std::string text(resources::help::FileProblemText(failure.problem));
    auto replace = [&text](std::string_view key, int value) {
        auto pos = text.find(key);
        if (pos != std::string::npos) text.replace(pos, key.size(), std::to_string(value));
    };
    replace("%1", failure.line);
    replace("%2", failure.context);
    return text;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result points into the argument, so the text behind it must outlive the result.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A context number: 1 to 5 digits, no sign, not zero.
std::optional<int> ParseContext(std::string_view s) {
    // Testing the length first keeps the sum below within an int. Leading zeros are accepted and
    // count as digits: "00012" gives 12, "000012" is refused.
    if (s.empty() || s.size() > 5) return std::nullopt;
    int value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kMaxContext) return std::nullopt;
    return value;
}

// Checks one line for well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF) and for control characters other than tab.
std::optional<FileProblem> CheckEncoding(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size()) {
        auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x80) {
            // A carriage return ends up here when it stands inside a line; Run has removed the one
            // before the line feed.
            if ((c < 0x20 && c != '\t') || c == 0x7F) return FileProblem::ControlCharacter;
            ++i;
            continue;
        }
        std::size_t length;
        char32_t code;
        char32_t minimum;
        // The lead byte gives the length, the first bits of the code and the smallest code that
        // needs this length. For C3 A4 the code starts as 3, and the next byte makes it (3 << 6) |
        // 0x24 = 0xE4.
        if ((c & 0xE0) == 0xC0) {
            length = 2, code = c & 0x1F, minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, code = c & 0x0F, minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, code = c & 0x07, minimum = 0x10000;
        } else {
            // A continuation byte without a lead byte, or a lead byte from F8 up.
            return FileProblem::NotUtf8;
        }
        // Must come before the loop, which reads the following bytes without looking at the end of
        // the line.
        if (i + length > line.size()) return FileProblem::NotUtf8;
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(line[i + k]);
            if ((next & 0xC0) != 0x80) return FileProblem::NotUtf8;
            code = (code << 6) | (next & 0x3F);
        }
        // The minimum catches overlong forms: C0 80 decodes to 0, which is below 0x80 and so has
        // no business in two bytes.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return FileProblem::NotUtf8;
        }
        // C1 control characters are as unwelcome as C0 ones.
        if (code >= 0x80 && code < 0xA0) return FileProblem::ControlCharacter;
        i += length;
    }
    return std::nullopt;
}

// The characters that carry meaning in the format. A backslash before anything else is an error
// rather than a literal backslash, which has to be written twice.
bool IsEscapable(char c) {
    return c == '\\' || c == '{' || c == '}' || c == '|' || c == '@' || c == '=' || c == ';';
}

// A link may point to a topic further down, so its target can be checked only at the end. The line
// is kept for the message.
struct PendingLink {
    int line;
    int target;
};

// Holds the state of one pass over one file, so each file needs a fresh Parser. Run hands every
// line to Line, which passes directives and running text on, and then lets Finish check the cross
// references. The public members are complete only when Run returns no failure.
class Parser {
  public:
    std::optional<Failure> Run(std::string_view contents);

    std::vector<HelpTopic> topics;
    int indexContext = 0;
    int helpOnHelpContext = 0;

  private:
    std::optional<Failure> Line(std::string_view line);
    std::optional<Failure> Directive(std::string_view line);
    std::optional<Failure> Text(std::string_view line, HelpParagraph& paragraph);
    std::optional<Failure> Finish();

    // Blames the line being read. Finish builds its failures itself, because by then the counter
    // stands at the last line.
    Failure Fail(FileProblem problem, int context = 0) const {
        return Failure{problem, lineNumber_, context};
    }
    // Extends the last span if it is plain and starts a new one after a link, so plain text never
    // runs into a link label. "a {b|5} c" gives the spans "a ", the link "b" and " c".
    static void AppendText(HelpParagraph& paragraph, std::string_view text) {
        if (paragraph.spans.empty() || paragraph.spans.back().link != 0) {
            paragraph.spans.push_back(HelpSpan{});
        }
        paragraph.spans.back().text += text;
    }
    // Counts the text to be shown, link labels included, but not braces, escapes or target
    // numbers.
    static std::size_t Bytes(const HelpParagraph& paragraph) {
        std::size_t bytes = 0;
        for (const auto& span : paragraph.spans) bytes += span.text.size();
        return bytes;
    }
    void EndParagraph() { inParagraph_ = false; }

    int lineNumber_ = 0;
    // While this is true, the last topic has a paragraph and the next line of text continues it.
    // Whatever adds a topic or a heading must clear it first.
    bool inParagraph_ = false;
    // Where the two markers stood; Finish needs the lines when a marker names a topic that does
    // not exist.
    int indexLine_ = 0;
    int helpOnHelpLine_ = 0;
    std::vector<PendingLink> links_;
};

std::optional<Failure> Parser::Run(std::string_view contents) {
    if (contents.size() > kMaxFileBytes) return Failure{FileProblem::TooLarge};
    // Left in place, the mark would hide an '@' or ';' at the start of the first line, since Line
    // looks for them in the first column.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (contents.substr(0, kBom.size()) == kBom) contents.remove_prefix(kBom.size());

    while (!contents.empty()) {
        auto end = contents.find('\n');
        std::string_view line = contents.substr(0, end);
        // Moves past the line before it is handled. The last line may lack its line feed, and a
        // line feed at the very end does not produce another empty line.
        contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++lineNumber_;
        if (auto failure = Line(line)) return failure;
    }
    return Finish();
}

std::optional<Failure> Parser::Line(std::string_view raw) {
    if (raw.size() > kMaxLineBytes) return Fail(FileProblem::LineTooLong);
    if (auto problem = CheckEncoding(raw)) return Fail(*problem);
    std::string line(raw);
    // From here on a search for a blank finds every gap. It has to follow the encoding check,
    // which is the one to judge the original bytes.
    std::replace(line.begin(), line.end(), '\t', ' ');

    if (line.starts_with(';')) return std::nullopt;  // comment; does not end a paragraph
    // Directives, like comments and "==" headings, are recognised in the first column only; an
    // indented '@' is text. Even @index ends the current paragraph.
    if (line.starts_with('@')) {
        EndParagraph();
        return Directive(line);
    }
    std::string_view text = Trim(line);
    if (text.empty()) {
        EndParagraph();
        return std::nullopt;
    }
    // Blank lines, comments and directives have returned by now, so these may stand before the
    // first topic.
    if (topics.empty()) return Fail(FileProblem::TextOutsideTopic);
    HelpTopic& topic = topics.back();

    if (line.starts_with("==")) {
        EndParagraph();
        std::string_view heading = Trim(std::string_view(line).substr(2));
        if (heading.empty()) return Fail(FileProblem::EmptyHeading);
        HelpParagraph paragraph;
        paragraph.heading = true;
        // A heading may contain escapes and links like any text. It joins the topic only once it
        // has parsed, and the next line of text starts a new paragraph.
        if (auto failure = Text(heading, paragraph)) return failure;
        if (paragraph.spans.empty()) return Fail(FileProblem::EmptyHeading);
        topic.paragraphs.push_back(std::move(paragraph));
        return std::nullopt;
    }

    // Every line of a list is a paragraph of its own.
    const bool item = text.starts_with(kItemMark);
    if (item) EndParagraph();
    // Two lines with a bullet give two items, while a line without one continues the item above
    // it. The bullet itself stays in the text.
    if (!inParagraph_) {
        topic.paragraphs.emplace_back();
        topic.paragraphs.back().item = item;
        inParagraph_ = true;
    } else {
        // The line break becomes one blank. After a link it starts a plain span, so the blank is
        // not part of the link.
        AppendText(topic.paragraphs.back(), " ");
    }
    // Taken only now, because adding a paragraph may move the others in memory.
    HelpParagraph& paragraph = topic.paragraphs.back();
    if (auto failure = Text(text, paragraph)) return failure;
    if (Bytes(paragraph) > kMaxParagraphBytes) return Fail(FileProblem::ParagraphTooLong);
    return std::nullopt;
}

std::optional<Failure> Parser::Directive(std::string_view line) {
    // The word must match as a whole, so "@topics" is unknown. Without a blank the whole line is
    // the word and the rest is empty.
    auto space = line.find(' ');
    std::string_view word = line.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
    rest = Trim(rest);

    if (word == "@topic") {
        auto gap = rest.find(' ');
        // "@topic 12 Printing" splits into the number 12 and the title "Printing". Without a gap
        // the whole rest is the number and the title counts as missing.
        auto context = ParseContext(rest.substr(0, gap));
        if (!context) return Fail(FileProblem::BadNumber);
        std::string_view title =
            gap == std::string_view::npos ? std::string_view{} : Trim(rest.substr(gap + 1));
        if (title.empty()) return Fail(FileProblem::MissingTitle);
        if (title.size() > kMaxTitleBytes) return Fail(FileProblem::TitleTooLong);
        // Unique numbers are what lets HelpFile::Find stop at the first match.
        for (const auto& topic : topics) {
            if (topic.context == *context) return Fail(FileProblem::DuplicateContext, *context);
        }
        if (topics.size() >= kMaxTopics) return Fail(FileProblem::TooManyTopics);
        topics.push_back(HelpTopic{*context, std::string(title), {}});
        return std::nullopt;
    }
    if (word == "@index" || word == "@helponhelp") {
        auto context = ParseContext(rest);
        if (!context) return Fail(FileProblem::BadNumber);
        bool index = word == "@index";
        // Both markers follow the same rules, so references choose which pair of number and line
        // to fill. The topic named may still be to come.
        int& target = index ? indexContext : helpOnHelpContext;
        int& where = index ? indexLine_ : helpOnHelpLine_;
        // 0 can stand for "not set yet" because ParseContext refuses it.
        if (target != 0) return Fail(FileProblem::DuplicateMarker);
        target = *context;
        where = lineNumber_;
        return std::nullopt;
    }
    return Fail(FileProblem::UnknownDirective);
}

// Splits one line of text into plain spans and links, resolving escapes.
std::optional<Failure> Parser::Text(std::string_view text, HelpParagraph& paragraph) {
    std::string plain;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\\') {
            if (i + 1 >= text.size() || !IsEscapable(text[i + 1])) {
                return Fail(FileProblem::BadEscape);
            }
            plain += text[i + 1];
            i += 2;
        } else if (c == '}') {
            return Fail(FileProblem::StrayBrace);
        } else if (c == '{') {
            // Text before the link goes in first to keep the spans in reading order.
            if (!plain.empty()) AppendText(paragraph, plain);
            plain.clear();
            std::string label;
            std::size_t j = i + 1;
            // Collects the label and leaves j on the first '|' or '}' that is not escaped. The
            // escape branch steps over the backslash and takes the next character as it is:
            // "{a\|b|7}" has the label "a|b" and the target 7.
            for (;; ++j) {
                if (j >= text.size() || text[j] == '{') return Fail(FileProblem::UnclosedLink);
                if (text[j] == '|' || text[j] == '}') break;
                if (text[j] == '\\') {
                    if (j + 1 >= text.size() || !IsEscapable(text[j + 1])) {
                        return Fail(FileProblem::BadEscape);
                    }
                    ++j;
                }
                label += text[j];
            }
            // The label ended without a '|', so there is no target number.
            if (text[j] == '}') return Fail(FileProblem::BadNumber);
            auto close = text.find('}', j + 1);
            if (close == std::string_view::npos) return Fail(FileProblem::UnclosedLink);
            // In "{Index|10}" the bar is at 6 and the brace at 9, so 9 - 6 - 1 = 2 characters are
            // the number. Blanks around it are allowed, escapes are not.
            auto target = ParseContext(Trim(text.substr(j + 1, close - j - 1)));
            if (!target) return Fail(FileProblem::BadNumber);
            std::string_view trimmed = Trim(label);
            if (trimmed.empty()) return Fail(FileProblem::EmptyLinkText);
            // Added directly and not through AppendText, so two links in a row stay two links.
            paragraph.spans.push_back(HelpSpan{std::string(trimmed), *target});
            links_.push_back(PendingLink{lineNumber_, *target});
            i = close + 1;
        } else {
            plain += c;
            ++i;
        }
    }
    if (!plain.empty()) AppendText(paragraph, plain);
    return std::nullopt;
}

// Checks what needs the whole file: that there are topics, that every link has its target, and
// that both markers are set and point to topics. The first problem found in this order is the one
// reported.
std::optional<Failure> Parser::Finish() {
    auto exists = [this](int context) {
        return std::any_of(topics.begin(), topics.end(),
                           [context](const HelpTopic& t) { return t.context == context; });
    };
    if (topics.empty()) return Failure{FileProblem::NoTopics};
    for (const auto& link : links_) {
        if (!exists(link.target)) {
            return Failure{FileProblem::LinkToMissingTopic, link.line, link.target};
        }
    }
    if (indexContext == 0) return Failure{FileProblem::NoIndex};
    if (!exists(indexContext)) {
        return Failure{FileProblem::IndexMissing, indexLine_, indexContext};
    }
    if (helpOnHelpContext == 0) return Failure{FileProblem::NoHelpOnHelp};
    if (!exists(helpOnHelpContext)) {
        return Failure{FileProblem::HelpOnHelpMissing, helpOnHelpLine_, helpOnHelpContext};
    }
    return std::nullopt;
}

}  // namespace

std::optional<HelpFile> HelpFile::Load(const std::string& path, std::string* error) {
    // Binary mode hands over the bytes unchanged; Run deals with both kinds of line end.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = Describe(Failure{FileProblem::CannotRead});
        return std::nullopt;
    }
    // Read at most one byte beyond the limit: enough to know the file is too big.
    std::string contents(kMaxFileBytes + 1, '\0');
    in.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    // A file shorter than the buffer sets the end and fail flags, which is the normal case here.
    // Only bad() tells of a real read error.
    if (in.bad()) {
        if (error) *error = Describe(Failure{FileProblem::CannotRead});
        return std::nullopt;
    }
    // Cuts the buffer to what was read. A file over the limit keeps its extra byte, and that makes
    // Run report it as too large.
    contents.resize(static_cast<std::size_t>(in.gcount()));
    return Parse(contents, error);
}

std::optional<HelpFile> HelpFile::Parse(std::string_view contents, std::string* error) {
    Parser parser;
    if (auto failure = parser.Run(contents)) {
        if (error) *error = Describe(*failure);
        return std::nullopt;
    }
    HelpFile file;
    file.topics_ = std::move(parser.topics);
    file.indexContext_ = parser.indexContext;
    file.helpOnHelpContext_ = parser.helpOnHelpContext;
    // Success empties the text, so a message from an earlier attempt does not linger.
    if (error) error->clear();
    return file;
}

// Gives null for an unknown number. The pointer leads into this object's own topic list.
const HelpTopic* HelpFile::Find(int context) const {
    for (const auto& topic : topics_) {
        if (topic.context == context) return &topic;
    }
    return nullptr;
}

// Not null for a file that came out of Parse, because Finish has made sure that the topic exists.
// The same holds for HelpOnHelp.
const HelpTopic* HelpFile::Index() const {
    return Find(indexContext_);
}

const HelpTopic* HelpFile::HelpOnHelp() const {
    return Find(helpOnHelpContext_);
}

}  // namespace platform
