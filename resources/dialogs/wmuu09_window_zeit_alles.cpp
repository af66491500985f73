// The clock: the time at the reference place on top, the nine venues with their
// local times on the map, each time label under its city. The venue labels are
// as wide as "12:59pm (30.12.)", a 12-hour time with its date; the dialog is 12
// units wider than the map needs so that Boston's and New York's still fit
// beside their dots at the right edge, and Chicago's pair stands left of its dot.
// Hour and minute end where the seconds begin, so that the time reads as one.

#include "resources/dialogs/wmuu09_window_zeit_alles.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu09;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                text            x    y   cx  cy  style
    {Static,     id::kPlaceLine,   "",            15,   6, 124, 10},
    {Static,     id::kDate,        "",           141,   6,  72, 10},
    {Static,     id::kHourMinute,  "",           216,   6,  28, 10, style::kRight},
    {Static,     id::kSecond,      "",           244,   6,  10, 10},
    {Static,     id::kSuffix,      "",           256,   6,  14, 10},
    {Static,     id::VenueCity(1), "",            30, 126,  60,  8},
    {Static,     id::VenueTime(1), "",            30, 134,  60,  8},
    {Static,     id::VenueCity(2), "",            14, 101,  60,  8},
    {Static,     id::VenueTime(2), "",            14, 109,  60,  8},
    {Static,     id::VenueCity(3), "",           166,  59,  60,  8},
    {Static,     id::VenueTime(3), "",           166,  67,  60,  8},
    {Static,     id::VenueCity(4), "",           102,  75,  60,  8},
    {Static,     id::VenueTime(4), "",           102,  83,  60,  8},
    {Static,     id::VenueCity(5), "",           244,  50,  60,  8},
    {Static,     id::VenueTime(5), "",           244,  58,  60,  8},
    {Static,     id::VenueCity(6), "",           135, 135,  60,  8},
    {Static,     id::VenueTime(6), "",           135, 143,  60,  8},
    {Static,     id::VenueCity(7), "",           244,  70,  60,  8},
    {Static,     id::VenueTime(7), "",           244,  78,  60,  8},
    {Static,     id::VenueCity(8), "",           227, 145,  60,  8},
    {Static,     id::VenueTime(8), "",           227, 153,  60,  8},
    {Static,     id::VenueCity(9), "",           239,  90,  60,  8},
    {Static,     id::VenueTime(9), "",           239,  98,  60,  8},
    {PushButton, id::kClose,       "&Schließen", 241, 177,  50, 15, kButton},
    {PushButton, id::kHelp,        "&Hilfe",     241, 197,  50, 15, kButton},
};

// The map's corner in dialog units and its size in scale units: 50 less wide
// than the 300 the labels were laid out on, whatever room the dialog gives
// right of it.
constexpr AreaTemplate kAreas[] = {
    //  x    y   cx   cy
    {   2,  30, 250, 200},  // kMap
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Zeitanzeige",
    0, 0, 312, 220, "System", 10, kControls, false, kAreas};
// clang-format on
static_assert(id::kMap.index < std::size(kAreas));
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
