#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/services.h"

namespace platform {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Coordinates far outside any surface are clamped so that the conversion to
// int stays defined whatever a caller or a picture file asks for.
int RoundToInt(double v) {
    constexpr double kLimit = 1.0e9;
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, -kLimit, kLimit)));
}

// Segments for a sweep of `sweep` radians on a curve of device radius
// `radius`: few enough to stay cheap, many enough that no chord strays more
// than a quarter pixel from the curve.
int SegmentsFor(double sweep, double radius) {
    constexpr int kMaxPerTurn = 4096;
    double step = std::numbers::pi / 2.0;
    if (radius > 0.25) step = std::min(step, 2.0 * std::acos(1.0 - 0.25 / radius));
    const double cap = std::ceil(kMaxPerTurn * sweep / kTwoPi);
    const double n = std::min(std::ceil(sweep / step), cap);
    return std::max(1, static_cast<int>(n));
}

void AppendUnique(std::vector<Point>& out, Point p) {
    if (out.empty() || out.back() != p) out.push_back(p);
}

}  // namespace

// --- mapping -------------------------------------------------------------------

void Canvas::SetMapMode(MapMode mode) {
    state_.mapMode = mode;
    // Back to one pixel per unit, so that a later switch starts from a known scale.
    if (mode == MapMode::Text) {
        state_.windowExt = {1, 1};
        state_.viewportExt = {1, 1};
    }
}

void Canvas::SetWindowOrg(int x, int y) {
    state_.windowOrg = {x, y};
}

void Canvas::SetWindowExt(int cx, int cy) {
    // Extents have no meaning at one pixel per unit, and a zero extent would
    // make the scale undefined.
    if (state_.mapMode == MapMode::Text || cx == 0 || cy == 0) return;
    state_.windowExt = {cx, cy};
}

void Canvas::SetViewportOrg(int x, int y) {
    state_.viewportOrg = {x, y};
}

void Canvas::SetViewportExt(int cx, int cy) {
    if (state_.mapMode == MapMode::Text || cx == 0 || cy == 0) return;
    state_.viewportExt = {cx, cy};
}

// Isotropic: the smaller of the two scales applies to both axes; each axis
// keeps the sign of its own ratio, so a negative extent flips that axis.
double Canvas::ScaleX() const {
    if (state_.mapMode == MapMode::Text) return 1.0;
    const double sx = static_cast<double>(state_.viewportExt.cx) / state_.windowExt.cx;
    const double sy = static_cast<double>(state_.viewportExt.cy) / state_.windowExt.cy;
    return std::copysign(std::min(std::abs(sx), std::abs(sy)), sx);
}

double Canvas::ScaleY() const {
    if (state_.mapMode == MapMode::Text) return 1.0;
    const double sx = static_cast<double>(state_.viewportExt.cx) / state_.windowExt.cx;
    const double sy = static_cast<double>(state_.viewportExt.cy) / state_.windowExt.cy;
    return std::copysign(std::min(std::abs(sx), std::abs(sy)), sy);
}

Point Canvas::ToDeviceExact(double x, double y) const {
    return {RoundToInt((x - state_.windowOrg.x) * ScaleX() + state_.viewportOrg.x),
            RoundToInt((y - state_.windowOrg.y) * ScaleY() + state_.viewportOrg.y)};
}

Point Canvas::ToDevice(Point logical) const {
    return ToDeviceExact(logical.x, logical.y);
}

int Canvas::ToDeviceX(int dx) const {
    return RoundToInt(dx * ScaleX());
}

int Canvas::ToDeviceY(int dy) const {
    return RoundToInt(dy * ScaleY());
}

// --- state ---------------------------------------------------------------------

void Canvas::Save() {
    saved_.push_back(state_);
}

void Canvas::Restore() {
    if (saved_.empty()) return;
    state_ = std::move(saved_.back());
    saved_.pop_back();
}

Pen Canvas::DevicePen() const {
    Pen pen = state_.pen;
    pen.width = std::max(1, std::abs(ToDeviceX(std::abs(pen.width))));
    return pen;
}

Font Canvas::DeviceFont() const {
    Font font = state_.font;
    if (font.height == 0) {
        font.height = DefaultFontHeight();
    } else {
        font.height = std::max(1, std::abs(ToDeviceY(std::abs(font.height))));
    }
    return font;
}

int Canvas::DeviceAverageCharWidth(const Font& font) {
    return std::max(1, DeviceTextExtent("x", font).cx);
}

// --- lines and figures -----------------------------------------------------------

void Canvas::MoveTo(int x, int y) {
    state_.position = {x, y};
}

void Canvas::LineTo(int x, int y) {
    const Point from = state_.position;
    state_.position = {x, y};
    if (state_.pen.style == PenStyle::Null) return;
    const Point device[] = {ToDevice(from), ToDevice({x, y})};
    DevicePolyline(device, DevicePen());
}

void Canvas::Polyline(std::span<const Point> points) {
    if (state_.pen.style == PenStyle::Null || points.size() < 2) return;
    std::vector<Point> device;
    device.reserve(points.size());
    for (Point p : points) device.push_back(ToDevice(p));
    DevicePolyline(device, DevicePen());
}

void Canvas::DrawPolygons(std::span<const std::vector<Point>> devicePolygons) {
    if (state_.pen.style == PenStyle::Null && state_.brush.null) return;
    if (devicePolygons.empty()) return;
    DevicePolygons(devicePolygons, DevicePen(), state_.brush, state_.winding);
}

void Canvas::Polygon(std::span<const Point> points) {
    if (points.size() < 2) return;
    std::vector<std::vector<Point>> device(1);
    device[0].reserve(points.size());
    for (Point p : points) device[0].push_back(ToDevice(p));
    DrawPolygons(device);
}

void Canvas::PolyPolygon(std::span<const std::vector<Point>> polygons) {
    std::vector<std::vector<Point>> device;
    for (const auto& polygon : polygons) {
        if (polygon.size() < 2) continue;
        auto& out = device.emplace_back();
        out.reserve(polygon.size());
        for (Point p : polygon) out.push_back(ToDevice(p));
    }
    DrawPolygons(device);
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    if (state_.pen.style == PenStyle::Null && state_.brush.null) return;
    DeviceRectangle(ToDevice({left, top}), ToDevice({right, bottom}), DevicePen(), state_.brush);
}

void Canvas::DeviceRectangle(Point from, Point to, const Pen& pen, const Brush& brush) {
    const std::vector<std::vector<Point>> device{{from, {to.x, from.y}, to, {from.x, to.y}}};
    DevicePolygons(device, pen, brush, state_.winding);
}

void Canvas::RoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                       int ellipseHeight) {
    const double l = std::min(left, right), r = std::max(left, right);
    const double t = std::min(top, bottom), b = std::max(top, bottom);
    const double rw = std::min<double>(std::abs(ellipseWidth), r - l) / 2.0;
    const double rh = std::min<double>(std::abs(ellipseHeight), b - t) / 2.0;
    if (rw <= 0 || rh <= 0) {
        Rectangle(left, top, right, bottom);
        return;
    }
    const double radius = std::max(rw * std::abs(ScaleX()), rh * std::abs(ScaleY()));
    const int n = SegmentsFor(std::numbers::pi / 2.0, radius);
    // Corner centres in the order the outline passes them (counter-clockwise
    // as seen with y downwards), each with the angle its quarter starts at.
    const struct {
        double cx, cy;
    } corners[] = {{r - rw, t + rh}, {l + rw, t + rh}, {l + rw, b - rh}, {r - rw, b - rh}};
    std::vector<std::vector<Point>> device(1);
    for (int q = 0; q < 4; ++q) {
        for (int i = 0; i <= n; ++i) {
            const double angle = (q + static_cast<double>(i) / n) * std::numbers::pi / 2.0;
            AppendUnique(device[0], ToDeviceExact(corners[q].cx + rw * std::cos(angle),
                                                  corners[q].cy - rh * std::sin(angle)));
        }
    }
    DrawPolygons(device);
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
    if (state_.pen.style == PenStyle::Null && state_.brush.null) return;
    const Point a = ToDevice({left, top});
    const Point b = ToDevice({right, bottom});
    const Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    DeviceEllipse(box, DevicePen(), state_.brush);
}

// The angles are those of the logical plane seen with y downwards, so that at
// one pixel per unit an arc runs counter-clockwise on the screen; a mapping
// that flips an axis mirrors the device points and with them the direction.
void Canvas::ArcPoints(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                       int yEnd, std::vector<Point>& out) const {
    const double cx = (static_cast<double>(left) + right) / 2.0;
    const double cy = (static_cast<double>(top) + bottom) / 2.0;
    const double a = std::abs(static_cast<double>(right) - left) / 2.0;
    const double b = std::abs(static_cast<double>(bottom) - top) / 2.0;
    // Parametric angle of the point where the ray meets the ellipse.
    auto angleOf = [&](int x, int y) { return std::atan2((cy - y) * a, (x - cx) * b); };
    const double start = angleOf(xStart, yStart);
    double sweep = angleOf(xEnd, yEnd) - start;
    while (sweep <= 1e-12) sweep += kTwoPi;  // equal rays: the whole ellipse
    const double radius = std::max(a * std::abs(ScaleX()), b * std::abs(ScaleY()));
    const int n = SegmentsFor(sweep, radius);
    for (int i = 0; i <= n; ++i) {
        const double angle = start + sweep * i / n;
        AppendUnique(out, ToDeviceExact(cx + a * std::cos(angle), cy - b * std::sin(angle)));
    }
}

void Canvas::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                 int yEnd) {
    if (state_.pen.style == PenStyle::Null) return;
    std::vector<Point> device;
    ArcPoints(left, top, right, bottom, xStart, yStart, xEnd, yEnd, device);
    if (device.size() < 2) device.push_back(device.front());
    DevicePolyline(device, DevicePen());
}

void Canvas::Pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                 int yEnd) {
    std::vector<std::vector<Point>> device(1);
    device[0].push_back(ToDeviceExact((static_cast<double>(left) + right) / 2.0,
                                      (static_cast<double>(top) + bottom) / 2.0));
    ArcPoints(left, top, right, bottom, xStart, yStart, xEnd, yEnd, device[0]);
    DrawPolygons(device);
}

void Canvas::Chord(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                   int yEnd) {
    std::vector<std::vector<Point>> device(1);
    ArcPoints(left, top, right, bottom, xStart, yStart, xEnd, yEnd, device[0]);
    DrawPolygons(device);
}

void Canvas::FillRect(const Rect& r, const Brush& brush) {
    if (brush.null) return;
    std::vector<std::vector<Point>> device{{ToDevice({r.left, r.top}), ToDevice({r.right, r.top}),
                                            ToDevice({r.right, r.bottom}),
                                            ToDevice({r.left, r.bottom})}};
    DevicePolygons(device, NullPen(), brush, false);
}

// --- text ------------------------------------------------------------------------

namespace {

int AlignShift(TextAlign align, int width) {
    switch (align) {
        case TextAlign::Left:
            return 0;
        case TextAlign::Center:
            return -(width / 2);
        case TextAlign::Right:
            return -width;
    }
    return 0;
}

}  // namespace

void Canvas::TextOut(int x, int y, std::string_view utf8) {
    if (utf8.empty()) return;
    const Font font = DeviceFont();
    Point origin = ToDevice({x, y});
    origin.x += AlignShift(state_.textAlign, DeviceTextExtent(utf8, font).cx);
    DeviceText(origin, utf8, font, state_.textColor, state_.bkMode, state_.bkColor);
}

int Canvas::LayoutTabs(std::string_view utf8, std::span<const int> tabStops, int originOffset,
                       const Font& deviceFont,
                       std::vector<std::pair<std::string_view, int>>* runs) {
    const double scale = std::abs(ScaleX());
    int x = 0;  // device pixels from the start of the text
    std::size_t begin = 0;
    while (true) {
        const std::size_t tab = utf8.find('\t', begin);
        const std::string_view run = utf8.substr(
            begin, tab == std::string_view::npos ? std::string_view::npos : tab - begin);
        if (!run.empty()) {
            if (runs) runs->emplace_back(run, x);
            x += DeviceTextExtent(run, deviceFont).cx;
        }
        if (tab == std::string_view::npos) break;
        begin = tab + 1;

        // Positions are measured from the tab origin.
        const int position = originOffset + x;
        // No stops: one every eight average characters; one stop: its distance
        // repeats, as tabbed text has always been laid out.
        if (tabStops.size() <= 1) {
            const int step = tabStops.empty() ? 8 * DeviceAverageCharWidth(deviceFont)
                                              : std::max(1, RoundToInt(tabStops[0] * scale));
            const int floorDiv = position >= 0 ? position / step : -((-position + step - 1) / step);
            x = (floorDiv + 1) * step - originOffset;
            continue;
        }
        // The nearest stop beyond the position, whatever order the stops come in.
        int next = std::numeric_limits<int>::max();
        for (int stop : tabStops) {
            const int device = RoundToInt(stop * scale);
            if (device > position) next = std::min(next, device);
        }
        // Past the last stop the tabs go on every eight average characters from
        // the tab origin, as a list box steps on (platform/qt/list_rows.h).
        if (next == std::numeric_limits<int>::max()) {
            const int step = 8 * DeviceAverageCharWidth(deviceFont);
            const int floorDiv = position >= 0 ? position / step : -((-position + step - 1) / step);
            next = (floorDiv + 1) * step;
        }
        x = next - originOffset;
    }
    return x;
}

void Canvas::TabbedTextOut(int x, int y, std::string_view utf8, std::span<const int> tabStops,
                           int tabOrigin) {
    const Font font = DeviceFont();
    const int originOffset = RoundToInt((static_cast<double>(x) - tabOrigin) * std::abs(ScaleX()));
    std::vector<std::pair<std::string_view, int>> runs;
    const int width = LayoutTabs(utf8, tabStops, originOffset, font, &runs);
    Point origin = ToDevice({x, y});
    origin.x += AlignShift(state_.textAlign, width);
    for (const auto& [run, offset] : runs) {
        DeviceText({origin.x + offset, origin.y}, run, font, state_.textColor, state_.bkMode,
                   state_.bkColor);
    }
}

Size Canvas::TextExtent(std::string_view utf8) {
    const Font font = DeviceFont();
    const Size device = DeviceTextExtent(utf8, font);
    return {RoundToInt(device.cx / std::abs(ScaleX())), RoundToInt(device.cy / std::abs(ScaleY()))};
}

Size Canvas::TabbedTextExtent(std::string_view utf8, std::span<const int> tabStops) {
    const Font font = DeviceFont();
    const int width = LayoutTabs(utf8, tabStops, 0, font, nullptr);
    const int height = DeviceTextExtent(utf8, font).cy;
    return {RoundToInt(width / std::abs(ScaleX())), RoundToInt(height / std::abs(ScaleY()))};
}

int Canvas::AverageCharWidth() {
    return RoundToInt(DeviceAverageCharWidth(DeviceFont()) / std::abs(ScaleX()));
}

bool Canvas::DrawPrepared(const PreparedPicture& picture, const Rect& area) {
    const Point a = ToDevice({area.left, area.top});
    const Point b = ToDevice({area.right, area.bottom});
    return DeviceDrawPrepared(
        picture, {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
}

bool Canvas::DeviceDrawPrepared(const PreparedPicture& picture, const Rect& device) {
    (void)picture;
    (void)device;
    return false;
}

// A backend that prepares nothing: every picture is drawn when it is painted.
std::shared_ptr<const PreparedPicture> Services::PreparePicture(Window& window,
                                                                std::function<void(Canvas&)> draw) {
    (void)window;
    (void)draw;
    return nullptr;
}

}  // namespace platform
