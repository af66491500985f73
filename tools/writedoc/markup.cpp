/*
 * Translates marked-up text line by line into a Document of styled paragraphs. Run cuts the source
 * into lines and Line sorts each by its marker. Headings, centred lines and fixed lines become
 * paragraphs at once, while body and item text is gathered in the pending fields until Flush hands
 * it to Emit. Pending text therefore has to be flushed before another block starts, or paragraphs
 * would come out in the wrong order. The kind of the last block is remembered to choose the gap
 * before the next. The first failure fills the error and ends the run.
 */
#include "tools/writedoc/markup.h"

#include <cctype>
#include <vector>

namespace writedoc {
namespace {

// Both numbers are indexes into the font list that Run fills, so the order there must match them.
constexpr int kBodyFont = 0;
constexpr int kFixedFont = 1;
constexpr char kBullet = '\x95';  // Windows-1252 bullet

enum class Block { None, Title, Centred, Chapter, Section, Body, Item, Fixed };

// The kind never reaches the document. It selects the gap before this block and, kept in last_,
// the gap before the next one.
struct Style {
    CharProps chars;
    ParaProps para;
    Block kind = Block::Body;
};

// Height in half points of the empty line put between two blocks. Gaps are
// empty paragraphs rather than paragraph spacing, which not every reader of
// the format honours.
int GapBefore(Block last, Block next) {
    // Nothing stands above the first block, so the document does not start with an empty line.
    if (last == Block::None) return 0;
    switch (next) {
        case Block::Title:
        case Block::Chapter:
            return 24;
        case Block::Section:
            return 16;
        case Block::Centred:
            // Centred lines in a row stay together, while the first one after other text is set
            // off by 16 half points, that is 8 points.
            return last == Block::Centred ? 0 : 16;
        case Block::Item:
            return last == Block::Item ? 0 : 10;
        case Block::Body:
        case Block::Fixed:
        case Block::None:
            break;
    }
    return 10;
}

Style TitleStyle() {
    Style s;
    // 40 half points are 20 points. Fields not named here keep the defaults of CharProps.
    s.chars = {.bold = true, .font = kBodyFont, .halfPoints = 40};
    s.para = {.justify = Justify::Center};
    s.kind = Block::Title;
    return s;
}

Style ChapterStyle() {
    Style s;
    s.chars = {.bold = true, .font = kBodyFont, .halfPoints = 28};
    s.kind = Block::Chapter;
    return s;
}

Style SectionStyle() {
    Style s;
    s.chars = {.bold = true, .font = kBodyFont, .halfPoints = 24};
    s.kind = Block::Section;
    return s;
}

Style BodyStyle() {
    Style s;
    s.chars = {.font = kBodyFont, .halfPoints = 22};
    s.para = {.justify = Justify::Both};
    s.kind = Block::Body;
    return s;
}

Style CentredStyle() {
    Style s = BodyStyle();
    s.para.justify = Justify::Center;
    s.kind = Block::Centred;
    return s;
}

// The marker stands at 360 twips, the text at the default tab stop 720, and
// wrapped lines line up with the text.
Style ItemStyle() {
    Style s = BodyStyle();
    s.para = {.justify = Justify::Left, .leftIndent = 720, .firstIndent = -360};
    s.kind = Block::Item;
    return s;
}

Style FixedStyle() {
    Style s;
    s.chars = {.font = kFixedFont, .halfPoints = 18};
    // The alignment stays at its default, Left: justified lines could have their blanks stretched,
    // which would spoil columns typed with spaces.
    s.para = {.leftIndent = 360};
    s.kind = Block::Fixed;
    return s;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Length of a "12. " marker at the start of the line, or 0.
std::size_t NumberMarker(std::string_view line) {
    // The cast matters for Windows-1252 bytes above 0x7F, which are negative where char is signed
    // and not valid arguments for isdigit.
    std::size_t i = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    // For "12. text" i stops at 2 and the result is 4, the offset of the text. Four digits, as in
    // "2024. ", are no marker, so a sentence may start with a year. The length test comes before
    // line[i] and line[i + 1] are read.
    if (i == 0 || i > 3 || i + 1 >= line.size() || line[i] != '.' || line[i + 1] != ' ') return 0;
    return i + 2;
}

class Parser {
  public:
    explicit Parser(MarkupError& error) : error_(error) {}

    std::optional<Document> Run(std::string_view source) {
        document_.fonts = {{"Arial", FontFamily::Swiss}, {"Courier New", FontFamily::Modern}};
        std::size_t pos = 0;
        // With <= a source that ends in LF yields one more, empty line, and an empty source yields
        // one line. The break below ends the loop in both cases.
        while (pos <= source.size()) {
            std::size_t end = source.find('\n', pos);
            if (end == std::string_view::npos) end = source.size();
            std::string_view line = source.substr(pos, end - pos);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++lineNumber_;
            if (!Line(line)) return std::nullopt;
            if (end == source.size()) break;
            pos = end + 1;
        }
        // The opening line is reported because the end of the source would not show which block
        // was left open. No text can be pending here, as opening a block flushes it.
        if (inFixed_) {
            Fail(fixedStart_, "block of fixed lines is not closed");
            return std::nullopt;
        }
        // A last paragraph with no blank line after it is still pending at this point.
        if (!Flush()) return std::nullopt;
        // The move empties the parser's document, so a Parser is good for one Run.
        return std::move(document_);
    }

  private:
    enum class Pending { None, Body, Item };

    bool Line(std::string_view line) {
        // This test comes first because inside a fixed block "%%", "- " and empty lines are plain
        // text; the closing fence alone has a meaning.
        if (inFixed_) {
            if (Trim(line) == "```") {
                inFixed_ = false;
                return true;
            }
            if (line.find('\t') != std::string_view::npos) {
                return Fail(lineNumber_, "tab in a block of fixed lines");
            }
            // The gap waits for the first line of the block, so a block without lines leaves no
            // gap behind, and later lines follow each other directly.
            if (fixedOpened_) Space(Block::Fixed);
            fixedOpened_ = false;
            // An empty line keeps a run without text, so that its paragraph
            // mark has the fixed look.
            document_.paragraphs.push_back(
                {{{std::string(line), FixedStyle().chars}}, FixedStyle().para});
            last_ = Block::Fixed;
            return true;
        }
        const std::string_view trimmed = Trim(line);
        // Pending text is left alone, so a paragraph runs on across a comment line.
        if (StartsWith(trimmed, "%%")) return true;
        if (trimmed.empty()) return Flush();
        if (trimmed == "```") {
            if (!Flush()) return false;
            inFixed_ = true;
            fixedOpened_ = true;
            fixedStart_ = lineNumber_;
            return true;
        }
        // From here on the untrimmed line is tested, so these markers count in the first column
        // alone. An indented "- x" continues the text before it.
        if (StartsWith(line, "=")) {
            if (!Flush()) return false;
            std::size_t level = 0;
            while (level < line.size() && line[level] == '=') ++level;
            // "== Text" stops at level 2 with a blank at line[2] and passes. "==Text", a bare "=="
            // and four signs are refused rather than taken as body text.
            if (level > 3 || level >= line.size() || line[level] != ' ') {
                return Fail(lineNumber_, "a heading is \"= \", \"== \" or \"=== \" and text");
            }
            const Style style = level == 1   ? TitleStyle()
                                : level == 2 ? ChapterStyle()
                                             : SectionStyle();
            return Emit(std::string(Trim(line.substr(level))), style, "");
        }
        if (StartsWith(line, ":: ")) {
            if (!Flush()) return false;
            return Emit(std::string(Trim(line.substr(3))), CentredStyle(), "");
        }
        if (StartsWith(line, "- ")) {
            if (!Flush()) return false;
            pending_ = Pending::Item;
            marker_ = std::string(1, kBullet);
            text_ = std::string(Trim(line.substr(2)));
            pendingLine_ = lineNumber_;
            return true;
        }
        if (const std::size_t n = NumberMarker(line); n > 0) {
            if (!Flush()) return false;
            pending_ = Pending::Item;
            // For "12. text" n is 4, so "12." is kept without its blank; Flush puts a tab after
            // it.
            marker_ = std::string(line.substr(0, n - 1));
            text_ = std::string(Trim(line.substr(n)));
            pendingLine_ = lineNumber_;
            return true;
        }
        if (pending_ == Pending::None) {
            pending_ = Pending::Body;
            pendingLine_ = lineNumber_;
            text_ = std::string(trimmed);
        } else {
            text_ += ' ';
            text_ += trimmed;
        }
        return true;
    }

    bool Flush() {
        if (pending_ == Pending::None) return true;
        const Pending kind = pending_;
        pending_ = Pending::None;
        // Emit reports errors at lineNumber_, so the first line of the paragraph is lent to it and
        // the current number is put back afterwards.
        const int line = lineNumber_;
        lineNumber_ = pendingLine_;
        const bool ok = kind == Pending::Body ? Emit(text_, BodyStyle(), "")
                                              : Emit(text_, ItemStyle(), marker_ + "\t");
        lineNumber_ = line;
        return ok;
    }

    // One paragraph of `text` in `style`, with "**" switching bold on and off.
    bool Emit(const std::string& text, const Style& style, const std::string& prefix) {
        Paragraph para;
        para.props = style.para;
        if (!prefix.empty()) para.runs.push_back({prefix, style.chars});
        bool bold = false;
        std::size_t pos = 0;
        // "a **b** c" gives the runs "a ", "b" in bold and " c". Empty stretches give no run, and
        // the prefix is not searched for marks.
        while (pos <= text.size()) {
            const std::size_t mark = text.find("**", pos);
            const std::size_t end = mark == std::string::npos ? text.size() : mark;
            if (end > pos) {
                CharProps chars = style.chars;
                // In a style that is bold already, the marks are removed but change nothing.
                chars.bold = style.chars.bold || bold;
                para.runs.push_back({text.substr(pos, end - pos), chars});
            }
            if (mark == std::string::npos) break;
            bold = !bold;
            pos = mark + 2;
        }
        // Checked before Space and push_back, so a refused paragraph adds nothing to the document.
        if (bold) return Fail(lineNumber_, "\"**\" is not closed in this paragraph");
        Space(style.kind);
        document_.paragraphs.push_back(std::move(para));
        last_ = style.kind;
        return true;
    }

    void Space(Block next) {
        const int gap = GapBefore(last_, next);
        if (gap == 0) return;
        // WriteFile gives a paragraph mark the look of the last run, so the run without text sets
        // the height of the empty line.
        Paragraph spacer;
        spacer.runs.push_back({"", {.font = kBodyFont, .halfPoints = gap}});
        document_.paragraphs.push_back(std::move(spacer));
    }

    bool Fail(int line, std::string message) {
        error_ = {line, std::move(message)};
        return false;
    }

    MarkupError& error_;
    Document document_;
    int lineNumber_ = 0;
    bool inFixed_ = false;
    bool fixedOpened_ = false;
    Block last_ = Block::None;
    int fixedStart_ = 0;
    // text_, marker_ and pendingLine_ have a meaning while this is not None, and marker_ just for
    // an Item.
    Pending pending_ = Pending::None;
    int pendingLine_ = 0;
    std::string text_;
    std::string marker_;
};

}  // namespace

std::optional<Document> ParseMarkup(std::string_view source, MarkupError& error) {
    return Parser(error).Run(source);
}

}  // namespace writedoc
