#pragma once
// The scenario script: one step per line, words separated by blanks, texts in
// double quotes with the escapes \" \\ \n \r \t, "#" to the end of the line a
// comment. Script hands out the steps one at a time, in the order the program
// asks for them; a line is only split into words when it is reached, so a
// malformed line is reported where it stands, after everything before it ran.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::headless {

struct Word {
    std::string text;
    bool quoted = false;
    friend bool operator==(const Word&, const Word&) = default;
};

struct Step {
    int line = 0;  // 1-based line number in the script
    std::vector<Word> words;
};

// A line that cannot be split into words.
class ScriptSyntaxError : public std::runtime_error {
  public:
    ScriptSyntaxError(int line, const std::string& why) : std::runtime_error(why), line_(line) {}
    int Line() const { return line_; }

  private:
    int line_;
};

// Splits one line; throws ScriptSyntaxError (with lineNumber) when it is malformed.
std::vector<Word> SplitLine(std::string_view line, int lineNumber);

class Script {
  public:
    explicit Script(std::string_view text);

    // The next line with at least one word, or nothing at the end.
    std::optional<Step> Next();
    // The number of the line after the last one handed out: where a missing
    // step would have had to stand.
    int NextLine() const { return static_cast<int>(position_) + 1; }

  private:
    std::vector<std::string> lines_;
    std::size_t position_ = 0;
};

// A text as the transcript writes it: in double quotes, with the script's
// escapes for quote, backslash, tab, line feed and carriage return.
std::string Quote(std::string_view text);

}  // namespace platform::headless
