/*
 * Collects records as 16-bit words in memory and turns them into file bytes on request. Each
 * drawing call lays out its parameters in record order, passes signed values through Word for the
 * range check, and ends in EmitWords, which adds the record's size and function number and
 * remembers the longest record. Failures do not throw or stop the drawing: Fail keeps the first
 * message and later calls go on as usual. Bytes() does not look at that message, so a caller has
 * to ask ok() before using the result.
 */
#include "tools/wmfgen/wmf_writer.h"

#include <algorithm>
#include <limits>

namespace wmfgen {

namespace {

constexpr std::uint16_t kHeaderWords = 9;
constexpr std::uint16_t kMetafileVersion = 0x0300;
constexpr int kFaceBytes = 32;  // including the terminating zero

std::uint16_t Lo(std::uint32_t v) {
    return static_cast<std::uint16_t>(v & 0xFFFF);
}
std::uint16_t Hi(std::uint32_t v) {
    return static_cast<std::uint16_t>(v >> 16);
}

// Splits the word by hand, so the file is the same whatever the byte order of the machine.
void PutWord(std::vector<std::uint8_t>& out, std::uint16_t w) {
    out.push_back(static_cast<std::uint8_t>(w & 0xFF));
    out.push_back(static_cast<std::uint8_t>(w >> 8));
}

// Strings in records are packed two bytes to a word, low byte first, padded
// with a zero byte to a whole word.
void PackBytes(std::string_view bytes, std::vector<std::uint16_t>& words) {
    // "abc" becomes the words 0x6261 and 0x0063.
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        auto lo = static_cast<std::uint8_t>(bytes[i]);
        auto hi = i + 1 < bytes.size() ? static_cast<std::uint8_t>(bytes[i + 1]) : 0;
        words.push_back(static_cast<std::uint16_t>(lo | (hi << 8)));
    }
}

}  // namespace

// On failure out keeps the characters converted before the bad one.
bool ToWindows1252(std::string_view utf8, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // Only the two-byte sequences of U+00A0..U+00FF map one to one.
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            auto c2 = static_cast<unsigned char>(utf8[i + 1]);
            if ((c2 & 0xC0) == 0x80) {
                // The bytes C3 BC give (3 << 6) | 0x3C = 0xFC, which is both the code point and
                // the Windows-1252 byte of ü.
                unsigned code = ((c & 0x1Fu) << 6) | (c2 & 0x3Fu);
                // U+0080..U+009F are control characters, while Windows-1252 uses most of those
                // byte values for other signs, so they cannot be copied across.
                if (code >= 0xA0) {
                    out.push_back(static_cast<char>(code));
                    i += 2;
                    continue;
                }
            }
        }
        return false;
    }
    return true;
}

Metafile::Metafile(int width, int height, int unitsPerInch)
    : width_(width), height_(height), unitsPerInch_(unitsPerInch) {
    if (width <= 0 || height <= 0 || unitsPerInch <= 0) Fail("picture size must be positive");
    SetWindowOrg(0, 0);
    // Also checks the size: a width or height above 32767 fails in Word, so the plain casts in
    // Bytes() do not have to report it.
    SetWindowExt(width, height);
}

void Metafile::Fail(std::string message) {
    // Later errors are often only consequences, so the first message is never overwritten.
    if (error_.empty()) error_ = std::move(message);
}

// Negative values are stored in two's complement, -1 as 0xFFFF. A value out of range is replaced
// by 0, which keeps the record at its proper length.
std::uint16_t Metafile::Word(int value, const char* what) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        Fail(std::string(what) + " " + std::to_string(value) + " does not fit 16 bits");
        return 0;
    }
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
}

void Metafile::EmitWords(Record function, const std::vector<std::uint16_t>& params) {
    // The size is in words and counts the three words in front of the parameters: a LineTo with
    // two coordinates has size 5.
    auto size = static_cast<std::uint32_t>(3 + params.size());
    records_.push_back(Lo(size));
    records_.push_back(Hi(size));
    records_.push_back(static_cast<std::uint16_t>(function));
    records_.insert(records_.end(), params.begin(), params.end());
    maxRecordWords_ = std::max(maxRecordWords_, size);
}

// For signed 16-bit parameters only; anything with packed bytes has to go to EmitWords directly.
void Metafile::Emit(Record function, std::initializer_list<int> params) {
    std::vector<std::uint16_t> words;
    words.reserve(params.size());
    for (int p : params) words.push_back(Word(p, "parameter"));
    EmitWords(function, words);
}

// Two-coordinate records carry y before x.
void Metafile::SetMapMode(MapMode mode) {
    Emit(Record::SetMapMode, {static_cast<int>(mode)});
}
void Metafile::SetWindowOrg(int x, int y) {
    Emit(Record::SetWindowOrg, {y, x});
}
void Metafile::SetWindowExt(int cx, int cy) {
    Emit(Record::SetWindowExt, {cy, cx});
}
void Metafile::SetBkMode(BkMode mode) {
    Emit(Record::SetBkMode, {static_cast<int>(mode)});
}
void Metafile::SetPolyFillMode(PolyFillMode mode) {
    Emit(Record::SetPolyFillMode, {static_cast<int>(mode)});
}
void Metafile::SetTextAlign(TextAlign align) {
    Emit(Record::SetTextAlign, {static_cast<int>(align)});
}
void Metafile::SetTextColor(Rgb c) {
    // Goes round Emit because red 255 and green 255 pack to 65535, which Word would reject.
    EmitWords(Record::SetTextColor,
              {static_cast<std::uint16_t>(c.r | (c.g << 8)), static_cast<std::uint16_t>(c.b)});
}

int Metafile::TakeSlot() {
    // After slots 0, 1 and 2 are taken and 1 is deleted, the next create gets 1 again. The table
    // grows only when no slot is free, so its size is the largest number of objects alive at one
    // time.
    auto free = std::find(slots_.begin(), slots_.end(), false);
    if (free != slots_.end()) {
        *free = true;
        return static_cast<int>(free - slots_.begin());
    }
    slots_.push_back(true);
    return static_cast<int>(slots_.size() - 1);
}

int Metafile::CreatePenIndirect(PenStyle style, int width, Rgb c) {
    // The pen's width is a POINT whose y is unused.
    EmitWords(Record::CreatePenIndirect,
              {static_cast<std::uint16_t>(style), Word(width, "pen width"), 0,
               static_cast<std::uint16_t>(c.r | (c.g << 8)), static_cast<std::uint16_t>(c.b)});
    return TakeSlot();
}

int Metafile::CreateBrushIndirect(BrushStyle style, Rgb c, int hatch) {
    // A colour takes two words, red and green in the first and blue in the second: (0x10, 0x20,
    // 0x30) is written as 0x2010, 0x0030.
    EmitWords(Record::CreateBrushIndirect,
              {static_cast<std::uint16_t>(style), static_cast<std::uint16_t>(c.r | (c.g << 8)),
               static_cast<std::uint16_t>(c.b), Word(hatch, "hatch")});
    return TakeSlot();
}

int Metafile::CreateFontIndirect(const FontSpec& font) {
    std::string face;
    if (!ToWindows1252(font.face, face)) Fail("font name outside Windows-1252: " + font.face);
    // The longest name is 31 bytes, which leaves one for the terminating zero. A longer one is
    // reported and then cut, so the record is still well formed and a slot is still taken.
    if (face.empty() || face.size() >= kFaceBytes) Fail("font name length: " + font.face);
    face.resize(std::min<std::size_t>(face.size(), kFaceBytes - 1));
    // The sign of the height is forced, so 20 and -20 both write -20.
    std::vector<std::uint16_t> words = {
        Word(-std::abs(font.height), "font height"),  // negative: character height
        0,                                            // width: the face's own
        0,                                            // escapement
        0,                                            // orientation
        Word(font.weight, "font weight"),
        static_cast<std::uint16_t>(font.italic ? 1 : 0),  // italic, underline
        0,                                                // strike-out, ANSI character set
        0,                                                // output and clip precision
        static_cast<std::uint16_t>(2 | (0x20 << 8)),      // proof quality, variable pitch swiss
    };
    // Only the bytes in use are written, not the full field: "Arial" with its zero is 6 bytes, 3
    // words after the 9 fixed ones.
    face.push_back('\0');
    PackBytes(face, words);
    EmitWords(Record::CreateFontIndirect, words);
    return TakeSlot();
}

void Metafile::SelectObject(int slot) {
    // The range is tested before the table is read. A bad slot writes no record, so the player's
    // table and this one stay in step.
    if (slot < 0 || slot >= static_cast<int>(slots_.size()) || !slots_[slot]) {
        Fail("select of unknown object " + std::to_string(slot));
        return;
    }
    Emit(Record::SelectObject, {slot});
}

// Which object is selected is not recorded here, so the caller must select another one before
// deleting it.
void Metafile::DeleteObject(int slot) {
    if (slot < 0 || slot >= static_cast<int>(slots_.size()) || !slots_[slot]) {
        Fail("delete of unknown object " + std::to_string(slot));
        return;
    }
    Emit(Record::DeleteObject, {slot});
    slots_[slot] = false;
}

void Metafile::MoveTo(int x, int y) {
    Emit(Record::MoveTo, {y, x});
}
void Metafile::LineTo(int x, int y) {
    Emit(Record::LineTo, {y, x});
}

namespace {
// Point arrays hold x before y, unlike the records with a single coordinate pair. The conversion
// is passed in because Word is a private member that reports into its Metafile.
void AppendPoints(std::span<const Point16> points, std::vector<std::uint16_t>& words,
                  const auto& word) {
    for (const auto& p : points) {
        words.push_back(word(p.x));
        words.push_back(word(p.y));
    }
}
}  // namespace

void Metafile::Polyline(std::span<const Point16> points) {
    // Too few points leave out the whole record, where a coordinate out of range only becomes 0.
    if (points.size() < 2) return Fail("polyline needs two points");
    std::vector<std::uint16_t> words = {Word(static_cast<int>(points.size()), "point count")};
    AppendPoints(points, words, [this](int v) { return Word(v, "coordinate"); });
    EmitWords(Record::Polyline, words);
}

void Metafile::Polygon(std::span<const Point16> points) {
    if (points.size() < 3) return Fail("polygon needs three points");
    std::vector<std::uint16_t> words = {Word(static_cast<int>(points.size()), "point count")};
    AppendPoints(points, words, [this](int v) { return Word(v, "coordinate"); });
    EmitWords(Record::Polygon, words);
}

// The record holds the number of polygons, then all point counts, then all points, hence the two
// passes. Two triangles take 1 + 2 + 12 words of parameters.
void Metafile::PolyPolygon(std::span<const std::vector<Point16>> polygons) {
    if (polygons.empty()) return Fail("polypolygon needs a polygon");
    std::vector<std::uint16_t> words = {Word(static_cast<int>(polygons.size()), "polygon count")};
    for (const auto& poly : polygons) {
        // Returning here leaves nothing half written, since the words reach the records only at
        // the end.
        if (poly.size() < 3) return Fail("polypolygon member needs three points");
        words.push_back(Word(static_cast<int>(poly.size()), "point count"));
    }
    for (const auto& poly : polygons)
        AppendPoints(poly, words, [this](int v) { return Word(v, "coordinate"); });
    EmitWords(Record::PolyPolygon, words);
}

void Metafile::Rectangle(int left, int top, int right, int bottom) {
    // Shape records store their parameters from last to first, and the calls below follow the same
    // rule.
    Emit(Record::Rectangle, {bottom, right, top, left});
}

void Metafile::RoundRect(int left, int top, int right, int bottom, int cw, int ch) {
    Emit(Record::RoundRect, {ch, cw, bottom, right, top, left});
}

void Metafile::Ellipse(int left, int top, int right, int bottom) {
    Emit(Record::Ellipse, {bottom, right, top, left});
}

void Metafile::Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    // The end ray comes before the start ray, and both before the box; swapping the rays would
    // draw the other part of the ellipse.
    Emit(Record::Arc, {y2, x2, y1, x1, bottom, right, top, left});
}

void Metafile::Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    Emit(Record::Pie, {y2, x2, y1, x1, bottom, right, top, left});
}

void Metafile::Chord(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    Emit(Record::Chord, {y2, x2, y1, x1, bottom, right, top, left});
}

void Metafile::TextOut(int x, int y, std::string_view utf8) {
    std::string text;
    if (!ToWindows1252(utf8, text)) return Fail("text outside Windows-1252: " + std::string(utf8));
    if (text.empty()) return Fail("empty text");
    // The length counts converted bytes, without padding: "für" is 4 bytes in UTF-8 but has length
    // 3 here and fills 2 words. The position follows the text, so a reader needs this length to
    // find it.
    std::vector<std::uint16_t> words = {Word(static_cast<int>(text.size()), "text length")};
    PackBytes(text, words);
    words.push_back(Word(y, "coordinate"));
    words.push_back(Word(x, "coordinate"));
    EmitWords(Record::TextOut, words);
}

std::vector<std::uint8_t> Metafile::Bytes() const {
    std::vector<std::uint8_t> out;
    const auto eofWords = 3u;
    // Counts from the standard header on, leaving out the placeable one. A picture with just its
    // two window records has 9 + 10 + 3 = 22 words, and the file is 44 + 22 = 66 bytes.
    const auto totalWords = static_cast<std::uint32_t>(kHeaderWords + records_.size() + eofWords);

    // Placeable header; its checksum is the XOR of the ten words before it.
    std::vector<std::uint16_t> placeable = {
        Lo(kPlaceableKey),
        Hi(kPlaceableKey),
        0,  // handle, always 0 in a file
        0,
        0,
        static_cast<std::uint16_t>(width_),
        static_cast<std::uint16_t>(height_),
        static_cast<std::uint16_t>(unitsPerInch_),
        0,  // reserved
        0,
    };
    std::uint16_t checksum = 0;
    for (auto w : placeable) checksum ^= w;
    placeable.push_back(checksum);
    for (auto w : placeable) PutWord(out, w);

    const auto maxRecord = std::max<std::uint32_t>(maxRecordWords_, eofWords);
    // The object count is the size of the slot table, not the number of create calls, so reused
    // slots do not raise it.
    for (std::uint16_t w : {std::uint16_t{1}, kHeaderWords, kMetafileVersion, Lo(totalWords),
                            Hi(totalWords), static_cast<std::uint16_t>(slots_.size()),
                            Lo(maxRecord), Hi(maxRecord), std::uint16_t{0}})
        PutWord(out, w);

    for (auto w : records_) PutWord(out, w);
    // The closing record is added to the output and not to records_, so Bytes() can be called
    // again and drawing can continue after it.
    PutWord(out, eofWords);
    PutWord(out, 0);
    PutWord(out, static_cast<std::uint16_t>(Record::Eof));
    return out;
}

}  // namespace wmfgen
