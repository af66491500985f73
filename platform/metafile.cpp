/*
 * Turns the bytes of a Windows metafile into a list of drawing operations and replays that list on
 * a Canvas. FromBytes reads the headers and feeds the records one by one to a Decoder, which
 * checks their lengths, keeps the object table and copies selected objects into the operations. A
 * broken record ends the decoding but keeps what came before it. Finish comes after the last
 * record, because it chooses the frame. Playing needs no file data: a Player translates operations
 * into canvas calls between a Save and a Restore, optionally after the frame was fitted into a
 * rectangle.
 */
#include "platform/metafile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <utility>
#include <variant>
#include <vector>

namespace platform {
namespace {

// --- record numbers and values of the format --------------------------------------

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
// Eleven words in front of the ordinary header, present only when the file starts with the key.
constexpr std::size_t kPlaceableHeaderBytes = 22;
constexpr std::size_t kHeaderBytes = 18;
// A record starts with its size in two words and its function in one; the parameters follow.
constexpr std::size_t kRecordHeaderBytes = 6;

// Function numbers the decoder knows. A number missing here falls to the default case of Decode
// and is skipped without ending the picture. The end record is handled by FromBytes and does not
// reach Decode.
enum Function : std::uint16_t {
    kEof = 0x0000,
    kSaveDc = 0x001E,
    kSetBkMode = 0x0102,
    kSetMapMode = 0x0103,
    kSetPolyFillMode = 0x0106,
    kRestoreDc = 0x0127,
    kSelectObject = 0x012D,
    kSetTextAlign = 0x012E,
    kDibCreatePatternBrush = 0x0142,
    kDeleteObject = 0x01F0,
    kCreatePatternBrush = 0x01F9,
    kSetBkColor = 0x0201,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kSetViewportOrg = 0x020D,
    kSetViewportExt = 0x020E,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kCreatePalette = 0x00F7,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kTextOut = 0x0521,
    kPolyPolygon = 0x0538,
    kRoundRect = 0x061C,
    kCreateRegion = 0x06FF,
    kArc = 0x0817,
    kPie = 0x081A,
    kChord = 0x0830,
    kExtTextOut = 0x0A32,
};

constexpr int kMapIsotropic = 7;
constexpr int kMapAnisotropic = 8;
// With either flag an ExtTextOut record carries a rectangle of four words before its text. The
// flags are used only to find the text.
constexpr std::uint16_t kEtoOpaque = 0x0002;
constexpr std::uint16_t kEtoClipped = 0x0004;

// --- decoded records ------------------------------------------------------------------

enum class VerticalAlign { Top, Bottom, Baseline };

struct OpWindowOrg {
    Point origin;
};
// Neither side is 0, since the decoder drops such requests. Negative sides are kept and turn the
// axis round.
struct OpWindowExt {
    Size extent;
};
struct OpMapMode {};  // an isotropic or anisotropic request
// Operations carry the object itself and not its slot number, so playing needs no object table and
// a later delete record does not matter.
struct OpPen {
    Pen pen;
};
struct OpBrush {
    Brush brush;
};
struct OpFont {
    Font font;
};
struct OpPolygon {
    std::vector<Point> points;
};
struct OpPolyline {
    std::vector<Point> points;
};
struct OpPolyPolygon {
    std::vector<std::vector<Point>> polygons;
};
struct OpMoveTo {
    Point to;
};
struct OpLineTo {
    Point to;
};
enum class BoxShape { Rectangle, RoundRect, Ellipse };
// Corners in the order the canvas takes them; the file stores them the other way round. The
// ellipse size is set for rounded rectangles only.
struct OpBox {
    BoxShape shape;
    int left, top, right, bottom;
    int ellipseWidth = 0, ellipseHeight = 0;
};
enum class ArcShape { Arc, Pie, Chord };
struct OpArc {
    ArcShape shape;
    int left, top, right, bottom, xStart, yStart, xEnd, yEnd;
};
struct OpText {
    Point at;
    std::string utf8;
};
struct OpTextColor {
    Color color;
};
struct OpBkColor {
    Color color;
};
struct OpBkMode {
    BkMode mode;
};
struct OpFillMode {
    bool winding;
};
struct OpTextAlign {
    TextAlign horizontal;
    VerticalAlign vertical;
};
// Takes part in a count of levels: the Player pairs each save with its own stack, and OpRestore
// refers to that.
struct OpSave {};
struct OpRestore {
    int which;  // negative: that many levels back; positive: that level
};

using Op =
    std::variant<OpWindowOrg, OpWindowExt, OpMapMode, OpPen, OpBrush, OpFont, OpPolygon, OpPolyline,
                 OpPolyPolygon, OpMoveTo, OpLineTo, OpBox, OpArc, OpText, OpTextColor, OpBkColor,
                 OpBkMode, OpFillMode, OpTextAlign, OpSave, OpRestore>;

// Objects in the file's object table. Palettes and regions take a slot but
// draw nothing.
struct OtherObject {};
using Object = std::variant<Pen, Brush, Font, OtherObject>;

}  // namespace

// Operations stand in file order. The placeable frame comes from the leading header, while frame
// is the one to use, chosen by Decoder::Finish. The picture is complete only if the end record was
// reached; otherwise the operations are the part that could be read.
struct Metafile::Data {
    std::vector<Op> ops;
    std::optional<MetafileFrame> placeableFrame;
    std::optional<MetafileFrame> frame;
    bool placeable = false;
    int unitsPerInch = 0;
    bool complete = false;
};

namespace {

// Little-endian words over a span whose bounds every access checks.
class Words {
  public:
    explicit Words(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    // Callers compare with this count before they read a word. An odd last byte does not count.
    std::size_t Count() const { return bytes_.size() / 2; }
    std::uint16_t U16(std::size_t word) const {
        // The low byte comes first: the bytes 34 12 give 0x1234. The longer reads below build on
        // this one.
        return static_cast<std::uint16_t>(bytes_[2 * word] | (bytes_[2 * word + 1] << 8));
    }
    // The detour through a signed 16-bit type keeps the sign: 0xFFFF becomes -1 and not 65535.
    int I16(std::size_t word) const { return static_cast<std::int16_t>(U16(word)); }
    std::uint32_t U32(std::size_t word) const {
        return U16(word) | (static_cast<std::uint32_t>(U16(word + 1)) << 16);
    }
    // Point lists store x before y. The parameters of single calls are stored in reverse, y before
    // x, so those are picked out word by word in Decode.
    Point PointAt(std::size_t word) const { return {I16(word), I16(word + 1)}; }
    // Bytes from a word on, at most `count` of them.
    std::span<const std::uint8_t> Bytes(std::size_t word, std::size_t count) const {
        if (2 * word >= bytes_.size()) return {};
        // Cuts the count to what is there, so a short font record yields a shorter face name.
        return bytes_.subspan(2 * word, std::min(count, bytes_.size() - 2 * word));
    }

  private:
    std::span<const std::uint8_t> bytes_;
};

// Texts in pictures are in the Windows-1252 code page.
std::string Utf8FromCp1252(std::span<const std::uint8_t> bytes) {
    // Covers 0x80 to 0x9F; the other bytes have the same number in Unicode.
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    for (std::uint8_t b : bytes) {
        // A zero byte ends the text, which also cuts off the padding behind a face name.
        if (b == 0) break;
        const unsigned cp = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : b;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // Two bytes suffice up to 0x7FF: 0xE4 gives 0xC0 | 3 = C3 and 0x80 | 0x24 = A4. No
            // character of the code page needs more than the three bytes below.
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

Color ColorAt(const Words& w, std::size_t word) {
    // The top byte is not part of the colour and is dropped.
    return w.U32(word) & 0x00FFFFFF;
}

Pen PenFrom(const Words& w) {
    static constexpr PenStyle kStyles[] = {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot,
                                           PenStyle::Dash,  PenStyle::Dot,  PenStyle::Null,
                                           PenStyle::Solid};
    // The style is in the low four bits; the higher bits are ignored here. Mixed dash and dot
    // patterns take the nearest simple style, and values beyond the table become solid.
    const unsigned style = w.U16(0) & 0x0F;
    // The width is the x of a point, so word 2, its unused y, is skipped and the colour starts at
    // word 3. That makes the five words Decode asks for.
    return {style < std::size(kStyles) ? kStyles[style] : PenStyle::Solid, std::abs(w.I16(1)),
            ColorAt(w, 3)};
}

constexpr Color kPatternGrey = Rgb(128, 128, 128);

Brush BrushFrom(const Words& w) {
    switch (w.U16(0)) {
        case 0:  // solid
        case 2:  // hatched: its colour alone comes closest
            return SolidBrush(ColorAt(w, 1));
        case 1:  // hollow
            return NullBrush();
        default:  // patterns: a neutral grey
            return SolidBrush(kPatternGrey);
    }
}

Font FontFrom(const Words& w) {
    constexpr std::size_t kFixedWords = 9;
    constexpr std::size_t kFaceBytes = 32;
    Font font;
    // A negative height asks for that character height, a positive one for
    // that cell height.
    font.height = std::abs(w.I16(0));
    font.characterHeight = w.I16(0) < 0;
    font.escapement = w.I16(2);
    const int weight = w.I16(4);
    // A weight of 0 or less leaves the choice open and becomes the normal 400; anything above 1000
    // is cut to 1000.
    font.weight = weight <= 0 ? 400 : std::min(weight, 1000);
    // Word 5 holds two separate flags, italic in the low byte and underline in the high one.
    font.italic = (w.U16(5) & 0xFF) != 0;
    font.underline = (w.U16(5) >> 8) != 0;
    const std::string face = Utf8FromCp1252(w.Bytes(kFixedWords, kFaceBytes));
    // The name is optional: a record of just nine words leaves the font's default face in place.
    if (!face.empty()) font.face = face;
    return font;
}

// Decodes records until the end record or the first one that does not hold
// up. Bounds are grown as drawing records come, for pictures without a frame.
class Decoder {
  public:
    Decoder(Metafile::Data& data, std::size_t objectSlots) : data_(data), maxSlots_(objectSlots) {}

    // False for a malformed record: decoding stops there.
    bool Decode(std::uint16_t function, const Words& w);

    // Chooses the frame from weakest to strongest source: the bounds of the drawn points, the
    // first window extent in the file, and the placeable header above both. Bounds are widened to
    // at least 1, so neither side of a frame is 0. A picture with none of the three has no frame.
    void Finish() {
        if (windowExt_) {
            data_.frame = MetafileFrame{windowOrg_.value_or(Point{}), *windowExt_};
        } else if (hasBounds_) {
            data_.frame = MetafileFrame{{minX_, minY_},
                                        {std::max(1, maxX_ - minX_), std::max(1, maxY_ - minY_)}};
        }
        if (data_.placeableFrame) data_.frame = data_.placeableFrame;
    }

  private:
    void Grow(Point p) {
        if (!hasBounds_) {
            minX_ = maxX_ = p.x;
            minY_ = maxY_ = p.y;
            hasBounds_ = true;
            return;
        }
        minX_ = std::min(minX_, p.x);
        maxX_ = std::max(maxX_, p.x);
        minY_ = std::min(minY_, p.y);
        maxY_ = std::max(maxY_, p.y);
    }
    // Takes the first free slot, as the format requires: later records name objects by slot
    // number, and a different choice would select the wrong ones. After slots 0 to 2 are filled
    // and 1 is deleted, the next object gets 1. More objects than the header announced make the
    // record malformed.
    bool Create(Object object) {
        for (auto& slot : slots_) {
            if (!slot) {
                slot = std::move(object);
                return true;
            }
        }
        if (slots_.size() >= maxSlots_) return false;
        slots_.emplace_back(std::move(object));
        return true;
    }
    // Null for a number out of range or a slot already emptied. It returns the slot and not just
    // the object, so that a delete record can clear it.
    std::optional<Object>* Slot(std::size_t index) {
        if (index >= slots_.size() || !slots_[index]) return nullptr;
        return &slots_[index];
    }
    bool Points(const Words& w, std::size_t first, std::size_t count, std::vector<Point>& out) {
        // Compared before reserving, so the memory asked for is covered by data that is really in
        // the record.
        if (first + 2 * count > w.Count()) return false;
        out.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            out.push_back(w.PointAt(first + 2 * i));
            Grow(out.back());
        }
        return true;
    }
    bool Text(const Words& w, Point at, std::size_t firstWord, std::size_t bytes) {
        // An odd number of bytes is padded to a whole word: 5 bytes take (5 + 1) / 2 = 3 words.
        if (firstWord + (bytes + 1) / 2 > w.Count()) return false;
        // Only the reference point widens the bounds; the size of the text depends on a canvas
        // that is not at hand while decoding.
        Grow(at);
        data_.ops.push_back(OpText{at, Utf8FromCp1252(w.Bytes(firstWord, bytes))});
        return true;
    }

    Metafile::Data& data_;
    std::size_t maxSlots_;
    std::vector<std::optional<Object>> slots_;
    // The first origin and extent in the file, for the frame. Later ones are played but do not
    // change it.
    std::optional<Point> windowOrg_;
    std::optional<Size> windowExt_;
    bool hasBounds_ = false;
    int minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
};

// Each case checks the number of words before it reads them. Returning true means that the record
// is acceptable, even if it adds no operation; false ends the decoding in FromBytes.
bool Decoder::Decode(std::uint16_t function, const Words& w) {
    const std::size_t n = w.Count();
    auto& ops = data_.ops;
    switch (function) {
        case kSetWindowOrg:
            if (n < 2) return false;
            ops.push_back(OpWindowOrg{{w.I16(1), w.I16(0)}});
            if (!windowOrg_) windowOrg_ = Point{w.I16(1), w.I16(0)};
            return true;
        case kSetWindowExt:
            if (n < 2) return false;
            if (w.I16(0) == 0 || w.I16(1) == 0) return true;  // a no-op on any surface
            ops.push_back(OpWindowExt{{w.I16(1), w.I16(0)}});
            if (!windowExt_) windowExt_ = Size{w.I16(1), w.I16(0)};
            return true;
        case kSetViewportOrg:
        case kSetViewportExt:
            // Where the picture goes is the player's caller's decision.
            return n >= 2;
        case kSetMapMode:
            if (n < 1) return false;
            // Other mapping modes are accepted but leave no trace in the operations.
            if (w.U16(0) == kMapIsotropic || w.U16(0) == kMapAnisotropic)
                ops.push_back(OpMapMode{});
            return true;

        case kCreatePenIndirect:
            return n >= 5 && Create(PenFrom(w));
        case kCreateBrushIndirect:
            return n >= 4 && Create(BrushFrom(w));
        case kCreateFontIndirect:
            return n >= 9 && Create(FontFrom(w));
        case kCreatePatternBrush:
        case kDibCreatePatternBrush:
            // The pattern data is not looked at, but the slot must be filled, or all later slot
            // numbers would shift.
            return Create(SolidBrush(kPatternGrey));
        case kCreatePalette:
        case kCreateRegion:
            return Create(OtherObject{});
        case kSelectObject: {
            if (n < 1) return false;
            auto* slot = Slot(w.U16(0));
            // Selecting or deleting an object that does not exist shows that the table no longer
            // matches the file, so decoding ends.
            if (!slot) return false;
            // At most one of the three tests applies. A palette or region matches none, so
            // selecting one succeeds without an operation.
            if (const auto* pen = std::get_if<Pen>(&**slot)) ops.push_back(OpPen{*pen});
            if (const auto* brush = std::get_if<Brush>(&**slot)) ops.push_back(OpBrush{*brush});
            if (const auto* font = std::get_if<Font>(&**slot)) ops.push_back(OpFont{*font});
            return true;
        }
        case kDeleteObject: {
            if (n < 1) return false;
            auto* slot = Slot(w.U16(0));
            if (!slot) return false;
            // Frees the slot for the next Create but keeps its place, so the numbers of the other
            // objects stay the same.
            slot->reset();
            return true;
        }

        case kPolygon:
        case kPolyline: {
            if (n < 1) return false;
            std::vector<Point> points;
            // Word 0 is the number of points and the points follow from word 1. Zero points are
            // accepted and give an empty shape.
            if (!Points(w, 1, w.U16(0), points)) return false;
            if (function == kPolygon) {
                ops.push_back(OpPolygon{std::move(points)});
            } else {
                ops.push_back(OpPolyline{std::move(points)});
            }
            return true;
        }
        case kPolyPolygon: {
            if (n < 1) return false;
            const std::size_t polygons = w.U16(0);
            // The list of counts must fit before it is read and before room is made for that many
            // polygons.
            if (1 + polygons > n) return false;
            std::size_t total = 0;
            for (std::size_t i = 0; i < polygons; ++i) total += w.U16(1 + i);
            // Words needed are the number of polygons, one count each and two per point. Two
            // polygons of 3 and 4 points need 1 + 2 + 14 = 17.
            if (1 + polygons + 2 * total > n) return false;
            OpPolyPolygon op;
            op.polygons.resize(polygons);
            std::size_t next = 1 + polygons;
            for (std::size_t i = 0; i < polygons; ++i) {
                const std::size_t count = w.U16(1 + i);
                if (!Points(w, next, count, op.polygons[i])) return false;
                next += 2 * count;
            }
            ops.push_back(std::move(op));
            return true;
        }
        case kMoveTo:
        case kLineTo: {
            if (n < 2) return false;
            const Point p{w.I16(1), w.I16(0)};
            Grow(p);
            if (function == kMoveTo) {
                ops.push_back(OpMoveTo{p});
            } else {
                ops.push_back(OpLineTo{p});
            }
            return true;
        }
        case kRectangle:
        case kEllipse:
        case kRoundRect: {
            const bool round = function == kRoundRect;
            // A rounded rectangle has the height and width of its corner ellipse in front, which
            // moves the box by two words.
            const std::size_t at = round ? 2 : 0;
            if (n < at + 4) return false;
            OpBox op{function == kRectangle ? BoxShape::Rectangle
                     : round                ? BoxShape::RoundRect
                                            : BoxShape::Ellipse,
                     w.I16(at + 3), w.I16(at + 2), w.I16(at + 1), w.I16(at)};
            if (round) {
                op.ellipseWidth = w.I16(1);
                op.ellipseHeight = w.I16(0);
            }
            Grow({op.left, op.top});
            Grow({op.right, op.bottom});
            ops.push_back(op);
            return true;
        }
        case kArc:
        case kPie:
        case kChord: {
            if (n < 8) return false;
            const ArcShape shape = function == kArc   ? ArcShape::Arc
                                   : function == kPie ? ArcShape::Pie
                                                      : ArcShape::Chord;
            const OpArc op{shape,    w.I16(7), w.I16(6), w.I16(5), w.I16(4),
                           w.I16(3), w.I16(2), w.I16(1), w.I16(0)};
            // The box alone widens the bounds; the start and end points give directions and may
            // lie far outside it.
            Grow({op.left, op.top});
            Grow({op.right, op.bottom});
            ops.push_back(op);
            return true;
        }
        case kTextOut: {
            if (n < 1) return false;
            const std::size_t bytes = w.U16(0);
            // The position stands behind the text. With 5 bytes the text fills words 1 to 3, so y
            // is word 4 and x is word 5.
            const std::size_t after = 1 + (bytes + 1) / 2;
            if (after + 2 > n) return false;
            return Text(w, {w.I16(after + 1), w.I16(after)}, 1, bytes);
        }
        case kExtTextOut: {
            if (n < 4) return false;
            const std::size_t bytes = w.U16(2);
            const bool hasRect = (w.U16(3) & (kEtoOpaque | kEtoClipped)) != 0;
            // The position comes first here. The text starts at word 4, or at word 8 when the
            // rectangle is in between; Text checks that it fits.
            return Text(w, {w.I16(1), w.I16(0)}, hasRect ? 8 : 4, bytes);
        }

        case kSetTextColor:
            if (n < 2) return false;
            ops.push_back(OpTextColor{ColorAt(w, 0)});
            return true;
        case kSetBkColor:
            if (n < 2) return false;
            ops.push_back(OpBkColor{ColorAt(w, 0)});
            return true;
        case kSetBkMode:
            if (n < 1) return false;
            // Other values are passed over, and the mode in force stays.
            if (w.U16(0) == 1) ops.push_back(OpBkMode{BkMode::Transparent});
            if (w.U16(0) == 2) ops.push_back(OpBkMode{BkMode::Opaque});
            return true;
        case kSetPolyFillMode:
            if (n < 1) return false;
            if (w.U16(0) == 1 || w.U16(0) == 2) ops.push_back(OpFillMode{w.U16(0) == 2});
            return true;
        case kSetTextAlign: {
            if (n < 1) return false;
            const unsigned flags = w.U16(0);
            // Each direction is a field of two bits and not two separate flags: centre has both
            // bits 2 and 4 set, baseline both 8 and 16. The fields are therefore compared as a
            // whole.
            const unsigned horizontal = flags & 0x06;
            const unsigned vertical = flags & 0x18;
            ops.push_back(OpTextAlign{horizontal == 0   ? TextAlign::Left
                                      : horizontal == 2 ? TextAlign::Right
                                                        : TextAlign::Center,
                                      vertical == 0   ? VerticalAlign::Top
                                      : vertical == 8 ? VerticalAlign::Bottom
                                                      : VerticalAlign::Baseline});
            return true;
        }
        case kSaveDc:
            ops.push_back(OpSave{});
            return true;
        case kRestoreDc:
            if (n < 1) return false;
            ops.push_back(OpRestore{w.I16(0)});
            return true;
        default:
            // Bitmaps, clipping, palettes in use and the rest draw nothing here.
            return true;
    }
}

// An empty box gives no frame, which leaves the choice to the window extent or the bounds. Sides
// may be negative: top 100 and bottom 0 give a height of -100, so the direction of the axis
// survives.
std::optional<MetafileFrame> FrameFromBox(int left, int top, int right, int bottom) {
    if (left == right || top == bottom) return std::nullopt;
    return MetafileFrame{{left, top}, {right - left, bottom - top}};
}

}  // namespace

std::optional<Metafile> Metafile::FromBytes(std::span<const std::uint8_t> bytes) {
    auto data = std::make_shared<Data>();
    std::size_t pos = 0;
    // The length test comes first because the key takes four bytes. Without the key the file
    // starts with the ordinary header.
    if (bytes.size() >= 4 && Words(bytes).U32(0) == kPlaceableKey) {
        if (bytes.size() < kPlaceableHeaderBytes) return std::nullopt;
        const Words h(bytes.first(kPlaceableHeaderBytes));
        data->placeableFrame = FrameFromBox(h.I16(3), h.I16(4), h.I16(5), h.I16(6));
        data->unitsPerInch = h.U16(7);
        data->placeable = true;
        pos = kPlaceableHeaderBytes;
    }
    // The subtraction cannot wrap, since a placeable header was found to fit before pos moved past
    // it.
    if (bytes.size() - pos < kHeaderBytes) return std::nullopt;
    const Words header(bytes.subspan(pos, kHeaderBytes));
    const std::uint16_t type = header.U16(0);
    // The header states its own size in words, which has to be 18 / 2 = 9.
    if ((type != 1 && type != 2) || header.U16(1) != kHeaderBytes / 2) return std::nullopt;
    // The number of slots the file says it needs; Create does not go beyond it.
    const std::size_t objectSlots = header.U16(5);
    pos += kHeaderBytes;

    Decoder decoder(*data, objectSlots);
    while (bytes.size() - pos >= kRecordHeaderBytes) {
        const Words record(bytes.subspan(pos, kRecordHeaderBytes));
        // The size counts words and includes the record's own header. A MoveTo has size 5, that is
        // 10 bytes, of which 4 are parameters. Computing in 64 bits keeps a huge size from
        // wrapping to a small one.
        const std::uint64_t sizeBytes = 2ull * record.U32(0);
        const std::uint16_t function = record.U16(2);
        // A size below the header would leave pos standing still or make the parameter length
        // wrap; one beyond the rest would read past the end.
        if (sizeBytes < kRecordHeaderBytes || sizeBytes > bytes.size() - pos) break;
        if (function == kEof) {
            data->complete = true;
            break;
        }
        const Words params(bytes.subspan(pos + kRecordHeaderBytes,
                                         static_cast<std::size_t>(sizeBytes) - kRecordHeaderBytes));
        // The picture stays usable with the operations so far, but complete remains false.
        if (!decoder.Decode(function, params)) break;
        pos += static_cast<std::size_t>(sizeBytes);
    }
    decoder.Finish();
    return Metafile(std::move(data));
}

std::optional<Metafile> Metafile::FromFile(const std::string& path) {
    // The program's pictures are a few kilobytes; anything far larger is not one.
    constexpr std::streamoff kMaxBytes = 16 << 20;
    // Opening at the end lets tellg give the size before any memory is reserved.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kMaxBytes) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return FromBytes(bytes);
}

std::optional<MetafileFrame> Metafile::Frame() const {
    return data_->frame;
}
bool Metafile::IsPlaceable() const {
    return data_->unitsPerInch != 0 || data_->placeableFrame;
}
int Metafile::UnitsPerInch() const {
    return data_->unitsPerInch;
}
bool Metafile::IsComplete() const {
    return data_->complete;
}
std::size_t Metafile::RecordCount() const {
    // Counts stored operations. Records that create or delete objects, or that are skipped, add
    // nothing to it.
    return data_->ops.size();
}

// --- playing ---------------------------------------------------------------------------

namespace {

// Joins several function objects into one whose call operator has all their overloads.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};

// Plays trusted records. Pictures start from the defaults of a fresh surface,
// so that they look the same whatever the caller had selected.
class Player {
  public:
    explicit Player(Canvas& dc) : dc_(dc) {}

    // Runs all operations between one Save and one Restore. The defaults are set after the Save,
    // so the last Restore brings back what the caller had selected.
    void Play(const Metafile::Data& data) {
        dc_.Save();
        dc_.SelectPen(BlackPen());
        dc_.SelectBrush(Brush{});
        dc_.SelectFont(Font{});
        dc_.SetBkMode(BkMode::Opaque);
        dc_.SetBkColor(kWhite);
        dc_.SetTextColor(kBlack);
        dc_.SetTextAlign(TextAlign::Left);
        dc_.SetPolyFillWinding(false);
        // The placeable frame becomes the window only if the caller already maps isotropically; in
        // other modes the caller's mapping stands until the picture changes it.
        if (data.placeableFrame && dc_.GetMapMode() == MapMode::Isotropic) {
            dc_.SetWindowOrg(data.placeableFrame->origin.x, data.placeableFrame->origin.y);
            dc_.SetWindowExt(data.placeableFrame->extent.cx, data.placeableFrame->extent.cy);
        }
        for (const Op& op : data.ops) std::visit([this](const auto& o) { Do(o); }, op);
        // Undoes the saves the picture left open. Without this the last Restore would return to
        // one of the picture's states and not to the caller's.
        while (!saved_.empty()) {
            saved_.pop_back();
            dc_.Restore();
        }
        dc_.Restore();
    }

  private:
    void Do(const OpWindowOrg& o) { dc_.SetWindowOrg(o.origin.x, o.origin.y); }
    void Do(const OpWindowExt& o) { dc_.SetWindowExt(o.extent.cx, o.extent.cy); }
    // Anisotropic requests are played isotropically: a picture keeps its proportions.
    void Do(const OpMapMode&) {
        if (dc_.GetMapMode() != MapMode::Isotropic) dc_.SetMapMode(MapMode::Isotropic);
    }
    void Do(const OpPen& o) { dc_.SelectPen(o.pen); }
    void Do(const OpBrush& o) { dc_.SelectBrush(o.brush); }
    void Do(const OpFont& o) { dc_.SelectFont(o.font); }
    void Do(const OpPolygon& o) { dc_.Polygon(o.points); }
    void Do(const OpPolyline& o) { dc_.Polyline(o.points); }
    void Do(const OpPolyPolygon& o) { dc_.PolyPolygon(o.polygons); }
    void Do(const OpMoveTo& o) { dc_.MoveTo(o.to.x, o.to.y); }
    void Do(const OpLineTo& o) { dc_.LineTo(o.to.x, o.to.y); }
    void Do(const OpBox& o) {
        switch (o.shape) {
            case BoxShape::Rectangle:
                dc_.Rectangle(o.left, o.top, o.right, o.bottom);
                break;
            case BoxShape::RoundRect:
                dc_.RoundRect(o.left, o.top, o.right, o.bottom, o.ellipseWidth, o.ellipseHeight);
                break;
            case BoxShape::Ellipse:
                dc_.Ellipse(o.left, o.top, o.right, o.bottom);
                break;
        }
    }
    void Do(const OpArc& o) {
        switch (o.shape) {
            case ArcShape::Arc:
                dc_.Arc(o.left, o.top, o.right, o.bottom, o.xStart, o.yStart, o.xEnd, o.yEnd);
                break;
            case ArcShape::Pie:
                dc_.Pie(o.left, o.top, o.right, o.bottom, o.xStart, o.yStart, o.xEnd, o.yEnd);
                break;
            case ArcShape::Chord:
                dc_.Chord(o.left, o.top, o.right, o.bottom, o.xStart, o.yStart, o.xEnd, o.yEnd);
                break;
        }
    }
    // Pictures place text by the top of its cell unless they say otherwise;
    // the canvas wants the bottom, one cell height further down the screen.
    void Do(const OpText& o) {
        int y = o.at.y;
        if (vertical_ != VerticalAlign::Bottom) {
            const int cell = dc_.TextExtent(o.utf8).cy;
            const int down = dc_.ToDeviceY(1 << 12) >= 0 ? 1 : -1;
            // For a cell 20 high, text placed by its top moves 20 and text placed by its baseline
            // 20 / 5 = 4.
            const int offset = vertical_ == VerticalAlign::Top ? cell : cell / 5;  // descent
            y += down * offset;
        }
        dc_.TextOut(o.at.x, y, o.utf8);
    }
    void Do(const OpTextColor& o) { dc_.SetTextColor(o.color); }
    void Do(const OpBkColor& o) { dc_.SetBkColor(o.color); }
    void Do(const OpBkMode& o) { dc_.SetBkMode(o.mode); }
    void Do(const OpFillMode& o) { dc_.SetPolyFillWinding(o.winding); }
    void Do(const OpTextAlign& o) {
        dc_.SetTextAlign(o.horizontal);
        // Kept here because the canvas is told only the horizontal part; the text operation reads
        // it to find its shift.
        vertical_ = o.vertical;
    }
    void Do(const OpSave&) {
        dc_.Save();
        // The vertical alignment has to go with the saved state, as a Restore of the canvas does
        // not know about it.
        saved_.push_back(vertical_);
    }
    // Only levels the picture saved itself can be restored; anything else is
    // ignored, so a picture never reaches into its caller's state.
    void Do(const OpRestore& o) {
        const std::size_t depth = saved_.size();
        std::size_t levels = 0;
        if (o.which < 0) levels = static_cast<std::size_t>(-o.which);
        if (o.which > 0 && static_cast<std::size_t>(o.which) <= depth) {
            // A positive number names a level counted from 1, and that level itself is undone too.
            // With three saves open, level 1 undoes 3 and level 3 undoes 1.
            levels = depth - static_cast<std::size_t>(o.which) + 1;
        }
        // Covers 0, a level that does not exist, and more steps back than the picture has saved.
        if (levels == 0 || levels > depth) return;
        for (std::size_t i = 0; i < levels; ++i) {
            vertical_ = saved_.back();
            saved_.pop_back();
            dc_.Restore();
        }
    }

    Canvas& dc_;
    VerticalAlign vertical_ = VerticalAlign::Top;
    std::vector<VerticalAlign> saved_;
};

}  // namespace

void PlayMetafile(Canvas& dc, const Metafile& picture) {
    Player(dc).Play(*picture.data_);
}

void PlayMetafile(Canvas& dc, const Metafile& picture, const Rect& target) {
    // The corners are in the caller's units, so they must be converted before the mapping is
    // changed below.
    const Point a = dc.ToDevice({target.left, target.top});
    const Point b = dc.ToDevice({target.right, target.bottom});
    // The caller's axes may point either way, so the smaller device value is the left or upper
    // edge.
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int width = std::abs(b.x - a.x), height = std::abs(b.y - a.y);
    if (width == 0 || height == 0) return;

    dc.Save();
    // From here on the viewport is in device pixels.
    dc.SetMapMode(MapMode::Text);
    dc.SetWindowOrg(0, 0);
    dc.SetMapMode(MapMode::Isotropic);
    const std::optional<MetafileFrame> frame = picture.Frame();
    if (frame) {
        // Neither side is 0, because every source of a frame excludes that, so the divisions hold.
        // The signs are left out of the scale but passed on to the window extent.
        const double cx = std::abs(frame->extent.cx), cy = std::abs(frame->extent.cy);
        // The smaller factor lets the whole picture fit. A frame of 200 by 100 in 100 by 100
        // pixels gives 0.5, a size of 100 by 50, and an origin 25 pixels down to centre it.
        const double scale = std::min(width / cx, height / cy);
        // A very narrow frame could round to 0 pixels, so at least one is kept.
        const int fitWidth = std::max(1, static_cast<int>(std::lround(cx * scale)));
        const int fitHeight = std::max(1, static_cast<int>(std::lround(cy * scale)));
        dc.SetWindowOrg(frame->origin.x, frame->origin.y);
        dc.SetWindowExt(frame->extent.cx, frame->extent.cy);
        dc.SetViewportOrg(x0 + (width - fitWidth) / 2, y0 + (height - fitHeight) / 2);
        dc.SetViewportExt(fitWidth, fitHeight);
    } else {
        // No extent and no coordinates were decoded, so there is nothing to scale; the target's
        // corner serves as the origin.
        dc.SetViewportOrg(x0, y0);
    }
    Player(dc).Play(*picture.data_);
    // The Player has undone its own changes; this one takes back the mapping set up for the
    // target.
    dc.Restore();
}

}  // namespace platform
