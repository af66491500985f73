// Converting a time of day between two places. The from-time is shown in
// disabled edit fields and set with the two scroll bars; the from-place sits
// in the upper area left in the dialog colour, the to-place and the result in
// the lower one.

#include "resources/dialogs/wmuu091_window_zeit_umrechnung.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu091;

constexpr std::uint32_t kPlaces =
    style::kBorder | style::kNotify | style::kVScroll | style::kTabStop;
// Shown, not typed into.
constexpr std::uint32_t kShown = style::kBorder | style::kDisabled;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                 text                 x    y   cx  cy  style
    {Static,     -1,                "von",              22,  13,  20,  8},
    {ListBox,    id::kFromPlaces,   "",                 22,  22, 100, 42, kPlaces},
    {Edit,       id::kFromHour,     "22",              126,  28,  14, 12, kShown},
    {Edit,       -1,                ":",               141,  28,   7, 12, kShown},
    {Edit,       id::kFromMinute,   "22",              149,  28,  14, 12, kShown},
    {Edit,       id::kFromSuffix,   " Uhr",            164,  28,  22, 12, kShown},
    {ScrollBar,  id::kHourScroll,   "",                128,  42,  10, 20, kButton},
    {ScrollBar,  id::kMinuteScroll, "",                151,  42,  10, 20, kButton},
    {Static,     -1,                "nach",             22,  74,  20,  8},
    {ListBox,    id::kToPlaces,     "",                 22,  83, 100, 50, kPlaces},
    {Static,     id::kResultTime,   "22 : 22 ",        127,  92,  37, 10, style::kRight},
    {Static,     id::kResultSuffix, "Uhr",             166,  92,  20, 10},
    {Static,     id::kDayChange,    "am nächsten Tag", 126, 108,  60, 10, kCentered},
    {PushButton, id::kHelp,         "&Hilfe",          168, 145,  50, 14, kButton},
    {PushButton, id::kClose,        "&Schließen",      223, 145,  50, 14, kButton},
};

constexpr AreaTemplate kAreas[] = {
    //  x    y   cx   cy
    {  20,  11, 100,  55},  // kFromGround
    {   0,  72, 280,  67},  // kToGround: the whole width
    { 190,  15,  85,  55},  // kFromFlag
    { 190,  80,  85,  55},  // kToFlag
    { 125,  80,  63,  55},  // kResult
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Umrechnen zwischen Zeitzonen",
    0, 0, 280, 166, "System", 10, kControls, false, kAreas};
// clang-format on
static_assert(id::kResult.index < std::size(kAreas));
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
