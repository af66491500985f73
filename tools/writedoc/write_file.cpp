#include "tools/writedoc/write_file.h"

#include <algorithm>
#include <array>
#include <limits>

namespace writedoc {
namespace {

using Page = std::array<std::uint8_t, kPageSize>;

// Bytes 4..126 of a property page hold the FODs (growing upwards) and the
// FPROPs (growing downwards); byte 127 counts the FODs.
constexpr int kFodArea = 4;
constexpr int kCountByte = kPageSize - 1;
constexpr int kFodSize = 6;

void Put16(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

void Put32(std::uint8_t* at, std::uint32_t value) {
    Put16(at, value & 0xFFFF);
    Put16(at + 2, value >> 16);
}

// One formatting run: the file position just past its last character and the
// property bytes that differ from the defaults (the FPROP without its length).
struct Fod {
    std::uint32_t fcLim = 0;
    std::vector<std::uint8_t> prop;
};

// Fills property pages with FODs; an FPROP is stored once per page and shared
// by every FOD on that page that has the same properties.
std::vector<Page> PackPages(std::uint32_t fcFirst, const std::vector<Fod>& fods) {
    std::vector<Page> pages;
    Page page{};
    int count = 0;
    int propTop = kCountByte;  // first byte of the lowest FPROP stored
    std::vector<std::pair<std::vector<std::uint8_t>, int>> stored;

    auto start = [&](std::uint32_t first) {
        page.fill(0);
        Put32(page.data(), first);
        count = 0;
        propTop = kCountByte;
        stored.clear();
    };
    auto finish = [&] {
        page[kCountByte] = static_cast<std::uint8_t>(count);
        pages.push_back(page);
    };

    start(fcFirst);
    for (const Fod& fod : fods) {
        auto found = std::find_if(stored.begin(), stored.end(),
                                  [&](const auto& entry) { return entry.first == fod.prop; });
        const int propBytes = found == stored.end() ? 1 + static_cast<int>(fod.prop.size()) : 0;
        const int fodEnd = kFodArea + (count + 1) * kFodSize;
        if (fodEnd > propTop - propBytes) {
            const std::uint32_t lastLim =
                fods[static_cast<std::size_t>(&fod - fods.data()) - 1].fcLim;
            finish();
            start(lastLim);
            found = stored.end();
        }
        int propAt = 0;
        if (found == stored.end()) {
            propTop -= 1 + static_cast<int>(fod.prop.size());
            propAt = propTop;
            page[static_cast<std::size_t>(propAt)] = static_cast<std::uint8_t>(fod.prop.size());
            std::copy(fod.prop.begin(), fod.prop.end(), page.begin() + propAt + 1);
            stored.emplace_back(fod.prop, propAt);
        } else {
            propAt = found->second;
        }
        std::uint8_t* entry = page.data() + kFodArea + count * kFodSize;
        Put32(entry, fod.fcLim);
        Put16(entry + 4, static_cast<std::uint32_t>(propAt - kFodArea));
        ++count;
    }
    finish();
    return pages;
}

// CHP: byte 0 reserved, byte 1 bold/italic/font code, byte 2 size, byte 3
// underline, byte 4 high bits of the font code. Trailing default bytes are
// left out.
std::vector<std::uint8_t> CharPropBytes(const CharProps& props) {
    std::vector<std::uint8_t> bytes(5, 0);
    bytes[0] = 1;
    bytes[1] = static_cast<std::uint8_t>((props.bold ? 1 : 0) | (props.italic ? 2 : 0) |
                                         ((props.font & 0x3F) << 2));
    bytes[2] = static_cast<std::uint8_t>(props.halfPoints);
    bytes[3] = props.underline ? 1 : 0;
    bytes[4] = static_cast<std::uint8_t>((props.font >> 6) & 0x07);
    while (bytes.size() > 3 && bytes.back() == 0) bytes.pop_back();
    return bytes;
}

// PAP: byte 0 reserved (61), byte 1 justification, bytes 2-3 reserved (30),
// then right, left and first-line indent, line spacing, space before and
// after, each a 16-bit twips value.
std::vector<std::uint8_t> ParaPropBytes(const ParaProps& props) {
    std::vector<std::uint8_t> bytes(16, 0);
    bytes[0] = 61;
    bytes[1] = static_cast<std::uint8_t>(props.justify);
    Put16(&bytes[2], 30);
    Put16(&bytes[4], static_cast<std::uint16_t>(props.rightIndent));
    Put16(&bytes[6], static_cast<std::uint16_t>(props.leftIndent));
    Put16(&bytes[8], static_cast<std::uint16_t>(props.firstIndent));
    Put16(&bytes[10], static_cast<std::uint16_t>(props.lineSpacing));
    Put16(&bytes[12], static_cast<std::uint16_t>(props.spaceBefore));
    Put16(&bytes[14], static_cast<std::uint16_t>(props.spaceAfter));
    return bytes;
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

bool Check(const Document& document, std::string& error) {
    if (document.fonts.empty()) {
        error = "the font table is empty";
        return false;
    }
    if (document.fonts.size() > 512) {
        error = "more than 512 fonts";
        return false;
    }
    for (const Font& font : document.fonts) {
        if (font.name.empty() || font.name.find('\0') != std::string::npos) {
            error = "a font name is empty or holds a NUL";
            return false;
        }
    }
    for (std::size_t p = 0; p < document.paragraphs.size(); ++p) {
        const Paragraph& para = document.paragraphs[p];
        const ParaProps& pp = para.props;
        const int maxTwips = std::numeric_limits<std::int16_t>::max();
        if (!InRange(pp.rightIndent, -maxTwips, maxTwips) ||
            !InRange(pp.leftIndent, -maxTwips, maxTwips) ||
            !InRange(pp.firstIndent, -maxTwips, maxTwips) ||
            !InRange(pp.lineSpacing, 0, maxTwips) || !InRange(pp.spaceBefore, 0, maxTwips) ||
            !InRange(pp.spaceAfter, 0, maxTwips)) {
            error = "paragraph " + std::to_string(p + 1) + ": a distance is out of range";
            return false;
        }
        for (const Run& run : para.runs) {
            if (run.text.find_first_of("\r\n") != std::string::npos) {
                error = "paragraph " + std::to_string(p + 1) + ": line break inside a run";
                return false;
            }
            if (!InRange(run.props.font, 0, static_cast<int>(document.fonts.size()) - 1)) {
                error = "paragraph " + std::to_string(p + 1) + ": unknown font";
                return false;
            }
            if (!InRange(run.props.halfPoints, 2, 255)) {
                error = "paragraph " + std::to_string(p + 1) + ": font size out of range";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> WriteFile(const Document& document, std::string& error) {
    if (!Check(document, error)) return std::nullopt;

    // Text and the two run lists, merging neighbours with equal properties.
    std::string text;
    std::vector<Fod> charFods;
    std::vector<Fod> paraFods;
    auto addRun = [](std::vector<Fod>& fods, std::uint32_t lim, std::vector<std::uint8_t> prop) {
        if (!fods.empty() && fods.back().prop == prop) {
            fods.back().fcLim = lim;
        } else {
            fods.push_back({lim, std::move(prop)});
        }
    };
    for (const Paragraph& para : document.paragraphs) {
        for (const Run& run : para.runs) {
            if (run.text.empty()) continue;
            text += run.text;
            addRun(charFods, static_cast<std::uint32_t>(kPageSize + text.size()),
                   CharPropBytes(run.props));
        }
        // The paragraph mark takes the look of the paragraph's last run.
        const CharProps markProps = para.runs.empty() ? CharProps{} : para.runs.back().props;
        text += "\r\n";
        const auto lim = static_cast<std::uint32_t>(kPageSize + text.size());
        addRun(charFods, lim, CharPropBytes(markProps));
        addRun(paraFods, lim, ParaPropBytes(para.props));
    }

    const std::uint32_t fcMac = static_cast<std::uint32_t>(kPageSize + text.size());
    const std::vector<Page> charPages = PackPages(kPageSize, charFods);
    const std::vector<Page> paraPages = PackPages(kPageSize, paraFods);

    // Font face-name table: count, then per font its byte count, family and
    // NUL-terminated name.
    Page fontPage{};
    std::size_t at = 2;
    Put16(fontPage.data(), static_cast<std::uint32_t>(document.fonts.size()));
    for (const Font& font : document.fonts) {
        const std::size_t body = 1 + font.name.size() + 1;
        if (at + 2 + body > kPageSize - 2) {  // room for the closing zero count
            error = "the font table does not fit into one page";
            return std::nullopt;
        }
        Put16(&fontPage[at], static_cast<std::uint32_t>(body));
        fontPage[at + 2] = static_cast<std::uint8_t>(font.family);
        std::copy(font.name.begin(), font.name.end(), fontPage.begin() + static_cast<long>(at) + 3);
        at += 2 + body;
    }

    const std::uint32_t pnChar = (fcMac + kPageSize - 1) / kPageSize;
    const std::uint32_t pnPara = pnChar + static_cast<std::uint32_t>(charPages.size());
    const std::uint32_t pnFfntb = pnPara + static_cast<std::uint32_t>(paraPages.size());
    const std::uint32_t pnMac = pnFfntb + 1;
    if (pnMac > std::numeric_limits<std::uint16_t>::max()) {
        error = "the document is too large for a Write file";
        return std::nullopt;
    }

    std::vector<std::uint8_t> file(static_cast<std::size_t>(pnMac) * kPageSize, 0);
    std::uint8_t* header = file.data();
    Put16(header + 0, kWriteIdent);
    Put16(header + 2, 0);  // dty
    Put16(header + 4, kWriteTool);
    Put32(header + 14, fcMac);
    Put16(header + 18, pnPara);
    // No footnotes, sections or page table: each of those page numbers points
    // at the next table, ending at the font table.
    Put16(header + 20, pnFfntb);  // pnFntb
    Put16(header + 22, pnFfntb);  // pnSep
    Put16(header + 24, pnFfntb);  // pnSetb
    Put16(header + 26, pnFfntb);  // pnPgtb
    Put16(header + 28, pnFfntb);
    Put16(header + 96, pnMac);

    std::copy(text.begin(), text.end(), file.begin() + kPageSize);
    auto place = [&](const std::vector<Page>& pages, std::uint32_t first) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            std::copy(pages[i].begin(), pages[i].end(),
                      file.begin() + static_cast<long>((first + i) * kPageSize));
        }
    };
    place(charPages, pnChar);
    place(paraPages, pnPara);
    place({fontPage}, pnFfntb);
    return file;
}

}  // namespace writedoc
