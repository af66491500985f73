/*
 * Turns script text into steps, and plain text back into script notation. The Script constructor
 * only cuts the text into lines; Next passes them one by one to SplitLine and skips those that
 * yield no words. Line numbers come from the position in the stored lines, so empty lines are
 * stored too. Quote is the counterpart of SplitLine: what it writes is read back as one quoted
 * word with the same text.
 */
#include "platform/headless/script.h"

namespace platform::headless {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::vector<Word> SplitLine(std::string_view line, int lineNumber) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (IsBlank(c)) {
            ++i;
            continue;
        }
        // Outside quotes a # ends the line even directly after a word: `ab#c` gives the single
        // word ab.
        if (c == '#') break;
        Word word;
        if (c == '"') {
            // Set before any text is read, so `""` still yields a word, empty but marked as
            // quoted.
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                if (q != '\\') {
                    word.text += q;
                    continue;
                }
                // A backslash as the last character leaves closed false, so it is reported as a
                // missing closing quote.
                if (i == line.size()) break;
                switch (char e = line[i++]) {
                    case '"':
                        word.text += '"';
                        break;
                    case '\\':
                        word.text += '\\';
                        break;
                    case 'n':
                        word.text += '\n';
                        break;
                    case 'r':
                        word.text += '\r';
                        break;
                    case 't':
                        word.text += '\t';
                        break;
                    default:
                        throw ScriptSyntaxError(
                            lineNumber, std::string("unknown escape \\") + e + " in a text");
                }
            }
            if (!closed) throw ScriptSyntaxError(lineNumber, "text without closing quote");
            // A text must stand on its own, so that `"a"b` is not read as two words.
            if (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
                throw ScriptSyntaxError(lineNumber, "blank expected after a text");
            }
        } else {
            while (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
                if (line[i] == '"') throw ScriptSyntaxError(lineNumber, "quote inside a word");
                word.text += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

Script::Script(std::string_view text) {
    // A UTF-8 byte order mark would otherwise become part of the first word.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines_.emplace_back(line);
        // Reached by a last line without a line feed. Text that ends in a line feed leaves the
        // loop by its condition, so "a\n" is one line, not two.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

std::optional<Step> Script::Next() {
    while (position_ < lines_.size()) {
        int number = static_cast<int>(position_) + 1;
        // The position moves on before the split, so a line that throws is already consumed and
        // another call would continue with the one after it.
        const std::string& line = lines_[position_++];
        std::vector<Word> words = SplitLine(line, number);
        if (!words.empty()) return Step{number, std::move(words)};
    }
    return std::nullopt;
}

std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            // Other bytes pass unchanged, so UTF-8 characters stay whole.
            default:
                out += c;
        }
    }
    out += '"';
    return out;
}

}  // namespace platform::headless
