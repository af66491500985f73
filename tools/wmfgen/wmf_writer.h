#pragma once
// Writes Windows metafiles in the placeable form the program plays: a 22-byte
// placeable header with the bounding box and units per inch, the standard
// 18-byte header, the records and the closing EOF record.
//
// Metafile keeps the object table the way a player will rebuild it: a create
// record takes the lowest free slot and DeleteObject frees it, so the index a
// create call returns is the one later SelectObject and DeleteObject records
// must name. Bytes() is what matters most: it fills in the header's file size,
// largest record and object count from what was recorded.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wmfgen {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Point16 {
    int x = 0;
    int y = 0;
};

// Record function numbers.
enum class Record : std::uint16_t {
    Eof = 0x0000,
    SetBkMode = 0x0102,
    SetMapMode = 0x0103,
    SetPolyFillMode = 0x0106,
    SetTextAlign = 0x012E,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    RoundRect = 0x061C,
    Arc = 0x0817,
    Pie = 0x081A,
    Chord = 0x0830,
};

enum class MapMode : std::uint16_t { Text = 1, Isotropic = 7, Anisotropic = 8 };
enum class BkMode : std::uint16_t { Transparent = 1, Opaque = 2 };
enum class PolyFillMode : std::uint16_t { Alternate = 1, Winding = 2 };
enum class PenStyle : std::uint16_t { Solid = 0, Dash = 1, Dot = 2, Null = 5 };
enum class BrushStyle : std::uint16_t { Solid = 0, Null = 1, Hatched = 2 };
// Horizontal text alignment; the reference point is always the top of the cell.
enum class TextAlign : std::uint16_t { Left = 0, Right = 2, Center = 6 };

struct FontSpec {
    std::string face = "Arial";  // UTF-8; written in the Windows-1252 code page
    int height = 0;              // character height in logical units (em, not cell)
    int weight = 400;            // 400 normal, 700 bold
    bool italic = false;
};

// Size of the fixed parts of a file, in bytes.
inline constexpr std::size_t kPlaceableHeaderBytes = 22;
inline constexpr std::size_t kStandardHeaderBytes = 18;
inline constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;

class Metafile {
  public:
    // A picture covering (0, 0)–(width, height) in logical units, unitsPerInch of
    // them to an inch. The window origin and extent are the first records.
    Metafile(int width, int height, int unitsPerInch);

    void SetMapMode(MapMode mode);
    void SetWindowOrg(int x, int y);
    void SetWindowExt(int cx, int cy);
    void SetBkMode(BkMode mode);
    void SetPolyFillMode(PolyFillMode mode);
    void SetTextColor(Rgb color);
    void SetTextAlign(TextAlign align);

    // Each returns the object's slot in the table.
    int CreatePenIndirect(PenStyle style, int width, Rgb color);
    int CreateBrushIndirect(BrushStyle style, Rgb color, int hatch = 0);
    int CreateFontIndirect(const FontSpec& font);
    void SelectObject(int slot);
    void DeleteObject(int slot);

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(std::span<const Point16> points);
    void Polygon(std::span<const Point16> points);
    void PolyPolygon(std::span<const std::vector<Point16>> polygons);
    void Rectangle(int left, int top, int right, int bottom);
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void Ellipse(int left, int top, int right, int bottom);
    // Arcs run counter-clockwise from the ray through (x1, y1) to the ray through (x2, y2).
    void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    void Pie(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    void Chord(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, std::string_view utf8);

    // False once any call was given something a metafile cannot hold (a
    // coordinate outside 16 bits, an unknown slot, a character outside the code
    // page); error() tells the first such call.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The complete file.
    std::vector<std::uint8_t> Bytes() const;

  private:
    void Emit(Record function, std::initializer_list<int> params);
    void EmitWords(Record function, const std::vector<std::uint16_t>& params);
    std::uint16_t Word(int value, const char* what);
    int TakeSlot();
    void Fail(std::string message);

    int width_;
    int height_;
    int unitsPerInch_;
    std::vector<std::uint16_t> records_;
    std::uint32_t maxRecordWords_ = 0;
    std::vector<bool> slots_;  // true = in use; its size is the table size a player needs
    std::string error_;
};

// UTF-8 to Windows-1252, for the Latin-1 part of the code page (all German
// text); false for any other character or for broken UTF-8.
bool ToWindows1252(std::string_view utf8, std::string& out);

}  // namespace wmfgen
