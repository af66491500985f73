#pragma once
// The help file (wm.hlp): topics keyed by context number, each with a title and
// paragraphs whose spans are plain text or links to other topics. The format is
// documented in docs/HELPFILE.md. The reader distrusts the file: a damaged file
// gives an error text, never a crash.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HelpSpan {
    std::string text;
    int link = 0;  // context number of the linked topic; 0 for plain text
};

struct HelpParagraph {
    std::vector<HelpSpan> spans;
    bool heading = false;
    bool item = false;  // a line of a list: it starts with "• " in the file
};

struct HelpTopic {
    int context = 0;
    std::string title;
    std::vector<HelpParagraph> paragraphs;
};

class HelpFile {
  public:
    // Reads and checks a help file; on failure returns nothing and, when error
    // is given, a short German description of what is wrong.
    static std::optional<HelpFile> Load(const std::string& path, std::string* error = nullptr);
    static std::optional<HelpFile> Parse(std::string_view contents, std::string* error = nullptr);

    const HelpTopic* Find(int context) const;
    const HelpTopic* Index() const;       // the contents topic shown for INDEX
    const HelpTopic* HelpOnHelp() const;  // how to use help
    std::span<const HelpTopic> Topics() const { return topics_; }

  private:
    std::vector<HelpTopic> topics_;
    int indexContext_ = 0;
    int helpOnHelpContext_ = 0;
};

}  // namespace platform
