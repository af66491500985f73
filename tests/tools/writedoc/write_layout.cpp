/*
 * Reads a Write file held in memory strictly and turns it into fonts, paragraphs and formatted
 * runs, stopping at the first broken rule with a message. The header is checked first, because its
 * page numbers bound everything read later. The character and paragraph property pages then become
 * two lists of text ranges, the font table is loaded, and finally the text is walked once with
 * positions looked up in those lists. Later steps rely on the earlier checks without repeating
 * them, so their order matters.
 */
#include "tests/tools/writedoc/write_layout.h"

#include <optional>

namespace writedoc_test {
namespace {

constexpr int kPage = 128;

int U16(const std::vector<std::uint8_t>& f, std::size_t at) {
    return f[at] | (f[at + 1] << 8);
}
// Goes through 16 bits so that the top bit becomes a sign: 0xFFFF reads as -1, not 65535.
int S16(const std::vector<std::uint8_t>& f, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(U16(f, at)));
}
// The halves are made unsigned before the shift, since an int of 0x8000 or more moved left by 16
// would not fit in an int.
std::uint32_t U32(const std::vector<std::uint8_t>& f, std::size_t at) {
    return static_cast<std::uint32_t>(U16(f, at)) |
           (static_cast<std::uint32_t>(U16(f, at + 2)) << 16);
}

struct Range {
    std::uint32_t first = 0;
    std::uint32_t lim = 0;
    std::vector<std::uint8_t> prop;  // without the length byte; empty = defaults
};

// Reads the property pages [firstPage, endPage) into ranges that must cover
// 128..fcMac without gap or overlap.
std::string ReadPages(const std::vector<std::uint8_t>& f, int firstPage, int endPage,
                      std::uint32_t fcMac, const char* what, std::vector<Range>& ranges) {
    std::uint32_t expected = kPage;
    for (int pn = firstPage; pn < endPage; ++pn) {
        const std::size_t base = static_cast<std::size_t>(pn) * kPage;
        const std::string where = std::string(what) + " page " + std::to_string(pn);
        const std::uint32_t fcFirst = U32(f, base);
        if (fcFirst != expected) return where + ": fcFirst does not continue the previous page";
        const int cfod = f[base + 127];
        if (cfod == 0 && fcMac > kPage) return where + ": no FOD";
        // Byte 127 holds the count, so the entries must end by there: 20 of them end at 124, while
        // 21 would reach 130.
        if (4 + cfod * 6 > 127) return where + ": too many FODs";
        std::uint32_t previous = fcFirst;
        for (int i = 0; i < cfod; ++i) {
            const std::size_t fod = base + 4 + static_cast<std::size_t>(i) * 6;
            const std::uint32_t fcLim = U32(f, fod);
            if (fcLim <= previous) return where + ": fcLim not increasing";
            if (fcLim > fcMac) return where + ": fcLim beyond fcMac";
            Range range{previous, fcLim, {}};
            const int bfprop = U16(f, fod + 4);
            if (bfprop != 0xFFFF) {
                // The stored offset counts from byte 4, behind fcFirst. With one FOD the entries
                // end at byte 10, so 6 is the lowest offset accepted.
                const int at = 4 + bfprop;
                if (at < 4 + cfod * 6 || at >= 127) return where + ": FPROP outside its area";
                const int cch = f[base + static_cast<std::size_t>(at)];
                if (at + 1 + cch > 127) return where + ": FPROP runs past the page";
                range.prop.assign(f.begin() + static_cast<long>(base) + at + 1,
                                  f.begin() + static_cast<long>(base) + at + 1 + cch);
            }
            ranges.push_back(range);
            previous = fcLim;
        }
        expected = previous;
    }
    if (expected != fcMac) return std::string(what) + ": the last FOD does not end at fcMac";
    return "";
}

const Range* Find(const std::vector<Range>& ranges, std::uint32_t fc) {
    for (const Range& r : ranges) {
        if (fc >= r.first && fc < r.lim) return &r;
    }
    return nullptr;
}

// Properties may be cut short, and whatever is missing keeps the ReadRun default. The font number
// is split: six low bits above bold and italic in byte 1, three high bits in byte 4. Byte 1 = 0x07
// means bold, italic, font 1; byte 4 = 1 turns that into font 65.
ReadRun Chars(const Range& range) {
    ReadRun run;
    const auto& p = range.prop;
    if (p.size() >= 2) {
        run.bold = (p[1] & 1) != 0;
        run.italic = (p[1] & 2) != 0;
        run.font = p[1] >> 2;
    }
    if (p.size() >= 3) run.halfPoints = p[2];
    if (p.size() >= 5) run.font |= (p[4] & 7) << 6;
    return run;
}

void Paragraph(const Range& range, ReadParagraph& para) {
    const auto& p = range.prop;
    // A word counts only if both its bytes are present: 11 bytes of properties still leave the
    // line spacing at 240.
    auto word = [&](std::size_t at, int fallback) {
        return p.size() >= at + 2 ? S16(p, at) : fallback;
    };
    para.justify = p.size() >= 2 ? p[1] & 3 : 0;
    para.rightIndent = word(4, 0);
    para.leftIndent = word(6, 0);
    para.firstIndent = word(8, 0);
    para.lineSpacing = word(10, 240);
    para.spaceBefore = word(12, 0);
    para.spaceAfter = word(14, 0);
}

}  // namespace

std::string ReadWriteFile(const std::vector<std::uint8_t>& f, WriteLayout& layout) {
    if (f.size() < 2 * kPage || f.size() % kPage != 0) return "size is not a multiple of pages";
    const int ident = U16(f, 0);
    if (ident != 0xBE31 && ident != 0xBE32) return "wIdent is not a Write file";
    if (U16(f, 2) != 0) return "dty is not 0";
    if (U16(f, 4) != 0xAB00) return "wTool is wrong";
    for (std::size_t at = 6; at < 14; ++at) {
        if (f[at] != 0) return "reserved header words are not 0";
    }
    layout.fcMac = U32(f, 14);
    layout.pnPara = U16(f, 18);
    layout.pnFntb = U16(f, 20);
    layout.pnSep = U16(f, 22);
    layout.pnSetb = U16(f, 24);
    layout.pnPgtb = U16(f, 26);
    layout.pnFfntb = U16(f, 28);
    layout.pnMac = U16(f, 96);
    // Rounds up to the first page behind the text: fcMac 300 gives (300 + 127) / 128 = 3, as the
    // text reaches into page 2.
    layout.pnChar = static_cast<int>((layout.fcMac + kPage - 1) / kPage);
    if (layout.fcMac < kPage) return "fcMac below 128";
    if (static_cast<std::size_t>(layout.pnMac) * kPage != f.size()) return "pnMac is not the size";
    // The strict comparisons demand at least one character page and keep the font table inside the
    // file; the other neighbours may share a number.
    if (!(layout.pnChar < layout.pnPara && layout.pnPara <= layout.pnFntb &&
          layout.pnFntb <= layout.pnSep && layout.pnSep <= layout.pnSetb &&
          layout.pnSetb <= layout.pnPgtb && layout.pnPgtb <= layout.pnFfntb &&
          layout.pnFfntb < layout.pnMac)) {
        return "page numbers are out of order";
    }
    layout.charPages = layout.pnPara - layout.pnChar;
    layout.paraPages = layout.pnFntb - layout.pnPara;
    if (layout.paraPages < 1) return "no paragraph page";

    std::vector<Range> chars;
    std::vector<Range> paras;
    if (auto e = ReadPages(f, layout.pnChar, layout.pnPara, layout.fcMac, "CHP", chars);
        !e.empty()) {
        return e;
    }
    if (auto e = ReadPages(f, layout.pnPara, layout.pnFntb, layout.fcMac, "PAP", paras);
        !e.empty()) {
        return e;
    }
    for (const Range& r : paras) {
        if (r.lim < kPage + 2 || f[r.lim - 1] != '\n' || f[r.lim - 2] != '\r') {
            return "a paragraph run does not end after CR LF";
        }
    }

    // Font table, confined to its first page here.
    const std::size_t ft = static_cast<std::size_t>(layout.pnFfntb) * kPage;
    const int cffn = U16(f, ft);
    std::size_t at = ft + 2;
    for (int i = 0; i < cffn; ++i) {
        if (at + 2 > ft + kPage) return "font table runs past its page";
        const int cb = U16(f, at);
        if (cb == 0 || cb == 0xFFFF || at + 2 + static_cast<std::size_t>(cb) > ft + kPage) {
            return "font entry " + std::to_string(i) + " is cut off";
        }
        ReadFont font;
        font.family = f[at + 2];
        std::size_t c = at + 3;
        while (c < at + 2 + static_cast<std::size_t>(cb) && f[c] != 0)
            font.name.push_back(static_cast<char>(f[c++]));
        // The first NUL must be the entry's last byte. For the name Arial cb is 7: family, five
        // letters, NUL.
        if (c != at + 1 + static_cast<std::size_t>(cb)) return "font name is not NUL-terminated";
        layout.fonts.push_back(font);
        at += 2 + static_cast<std::size_t>(cb);
    }

    // Paragraphs and runs of the text.
    ReadParagraph para;
    const Range* currentChars = nullptr;
    for (std::uint32_t fc = kPage; fc < layout.fcMac; ++fc) {
        const char ch = static_cast<char>(f[fc]);
        const Range* cr = Find(chars, fc);
        if (cr == nullptr) return "a character has no CHP";
        // Done before the paragraph mark is handled, so that the font of a CR is checked too.
        if (ReadRun probe = Chars(*cr); probe.font >= cffn) return "a run names a missing font";
        if (ch == '\r' && fc + 1 < layout.fcMac && f[fc + 1] == '\n') {
            // Find cannot return null here, because ReadPages made the ranges cover 128 to fcMac
            // completely.
            Paragraph(*Find(paras, fc), para);
            layout.paragraphs.push_back(para);
            para = ReadParagraph{};
            currentChars = nullptr;
            ++fc;
            continue;
        }
        if (ch == '\r' || ch == '\n') return "a lone CR or LF in the text";
        // Ranges are compared by address, so a new range opens a new run even if its properties
        // are equal. The reset after a paragraph mark makes the next character open a run, which
        // back() below depends on.
        if (cr != currentChars) {
            para.runs.push_back(Chars(*cr));
            currentChars = cr;
        }
        para.runs.back().text.push_back(ch);
    }
    if (!para.runs.empty()) return "the text does not end with a paragraph mark";
    return "";
}

}  // namespace writedoc_test
