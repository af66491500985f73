#pragma once
// An independent reader of the Write file layout for the tests: it walks the
// header, the character and paragraph property pages and the font table,
// reports the first rule a file breaks, and hands back the paragraphs with
// their decoded properties so that tests can compare them with what was meant.

#include <cstdint>
#include <string>
#include <vector>

namespace writedoc_test {

struct ReadRun {
    std::string text;  // Windows-1252
    bool bold = false;
    bool italic = false;
    int font = 0;
    int halfPoints = 24;
};

struct ReadParagraph {
    std::vector<ReadRun> runs;  // the paragraph mark (CR LF) is not included
    int justify = 0;
    int rightIndent = 0;
    int leftIndent = 0;
    int firstIndent = 0;
    int lineSpacing = 240;
    int spaceBefore = 0;
    int spaceAfter = 0;

    std::string Text() const {
        std::string all;
        for (const ReadRun& run : runs) all += run.text;
        return all;
    }
};

struct ReadFont {
    std::string name;
    int family = 0;
};

struct WriteLayout {
    std::uint32_t fcMac = 0;
    int pnChar = 0, pnPara = 0, pnFntb = 0, pnSep = 0, pnSetb = 0, pnPgtb = 0, pnFfntb = 0,
        pnMac = 0;
    int charPages = 0, paraPages = 0;
    std::vector<ReadFont> fonts;
    std::vector<ReadParagraph> paragraphs;
};

// Fills `layout` and returns an empty string, or returns what is wrong.
std::string ReadWriteFile(const std::vector<std::uint8_t>& file, WriteLayout& layout);

}  // namespace writedoc_test
