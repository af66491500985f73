// Converting a time of day between two places. The from-time is shown in
// disabled edit fields and set with the two scroll bars; the from-place sits
// in the upper area left in the dialog colour, the to-place and the result in
// the lower one.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

constexpr std::uint32_t kPlaces =
    style::kBorder | style::kNotify | style::kVScroll | style::kTabStop;
// Shown, not typed into.
constexpr std::uint32_t kShown = style::kBorder | style::kDisabled;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind        id  text                 x    y   cx  cy  style
    {Static,       -1, "von",              22,  13,  20,  8},
    {ListBox,    1961, "",                 22,  22, 100, 42, kPlaces},
    {Edit,       1950, "22",              126,  28,  14, 12, kShown},
    {Edit,         -1, ":",               141,  28,   7, 12, kShown},
    {Edit,       1951, "22",              149,  28,  14, 12, kShown},
    {Edit,       1965, " Uhr",            164,  28,  22, 12, kShown},
    {ScrollBar,  1955, "",                128,  42,  10, 20, kButton},
    {ScrollBar,  1956, "",                151,  42,  10, 20, kButton},
    {Static,       -1, "nach",             22,  74,  20,  8},
    {ListBox,    1960, "",                 22,  83, 100, 50, kPlaces},
    {Static,     1971, "22 : 22 ",        127,  92,  37, 10, style::kRight},
    {Static,     1966, "Uhr",             166,  92,  20, 10},
    {Static,     1972, "am nächsten Tag", 126, 108,  60, 10, kCentered},
    {PushButton,  998, "&Hilfe",          168, 145,  50, 14, kButton},
    {PushButton,    2, "&Schließen",      223, 145,  50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU091_WINDOW_ZEIT_UMRECHNUNG",
    "Umrechnen zwischen Zeitzonen",
    0, 0, 280, 166, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
