#pragma once
// A Write document in memory and its layout as a file: the 128-byte header,
// the text, the pages of character and paragraph properties and the font
// table. WriteFile is the one operation that matters; everything else is the
// plain data it lays out.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace writedoc {

constexpr int kPageSize = 128;
constexpr std::uint16_t kWriteIdent = 0xBE31;  // no embedded objects
constexpr std::uint16_t kWriteTool = 0xAB00;

// Character properties. Sizes are in half points.
struct CharProps {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = 0;  // index into Document::fonts
    int halfPoints = 24;
    bool operator==(const CharProps&) const = default;
};

enum class Justify : std::uint8_t { Left = 0, Center = 1, Right = 2, Both = 3 };

// Paragraph properties. Distances are in twips (1/1440 inch); the first-line
// indent is relative to the left indent, so a negative value hangs.
struct ParaProps {
    Justify justify = Justify::Left;
    int rightIndent = 0;
    int leftIndent = 0;
    int firstIndent = 0;
    int lineSpacing = 240;
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool operator==(const ParaProps&) const = default;
};

// Text is Windows-1252 and holds no CR or LF: paragraph ends are added by the
// writer.
struct Run {
    std::string text;
    CharProps props;
};

struct Paragraph {
    std::vector<Run> runs;
    ParaProps props;
};

enum class FontFamily : std::uint8_t {
    DontCare = 0x00,
    Roman = 0x10,
    Swiss = 0x20,
    Modern = 0x30,
    Script = 0x40,
    Decorative = 0x50,
};

struct Font {
    std::string name;
    FontFamily family = FontFamily::DontCare;
};

struct Document {
    std::vector<Font> fonts;
    std::vector<Paragraph> paragraphs;
};

// The bytes of the file, or nothing with `error` set when the document cannot
// be stored (a paragraph break inside a run, a font index without a font,
// values out of their field's range, a font table larger than one page).
std::optional<std::vector<std::uint8_t>> WriteFile(const Document& document, std::string& error);

}  // namespace writedoc
