// The third-placed teams of the six groups with three status lines. The heads
// of number columns are centred over the numbers.

#include "resources/dialogs/wmuu15_drittplazierte.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu15;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                text                   x    y   cx  cy  style
    {Static,     id::kHeading,     "",                    7,   6, 252, 10},
    {Static,     -1,               "Falls feststehend",  68,  20,  68,  8, kCentered},
    {Static,     -1,               "Falls offen",       138,  20,  56,  8, kCentered},
    {Static,     -1,               "Gr",                  9,  29,  10,  8},
    {Static,     -1,               "Mannschaft",         21,  29,  50,  8},
    {Static,     -1,               "Tore",               76,  29,  24,  8, kCentered},
    {Static,     -1,               "Punkte",            104,  29,  24,  8, kCentered},
    {Static,     -1,               "max Pkt",           138,  29,  28,  8, kCentered},
    {Static,     -1,               "min Pkt",           166,  29,  28,  8, kCentered},
    {Static,     -1,               "Qualifizierung",    198,  29,  58,  8},
    {ListBox,    id::kThirds,      "",                    7,  38, 252, 50, kSortedRows},
    {Static,     id::kStatusLine1, "",                    7,  94, 252, 10},
    {Static,     id::kStatusLine2, "",                    7, 105, 252, 10},
    {Static,     id::kStatusLine3, "",                    7, 116, 252, 10},
    {PushButton, id::kLots,        "&Losen",              7, 133,  50, 14, kButton},
    {PushButton, id::kHelp,        "&Hilfe",            108, 133,  50, 14, kButton},
    {PushButton, id::kClose,       "&Schließen",        209, 133,  50, 14, kButton},
};

// Each upper head is centred over its pair of columns. "Falls feststehend" has its middle at 68 +
// 34 = 102, halfway between "Tore" at 88 and "Punkte" at 116; "Falls offen" has its middle at 166,
// where "max Pkt" ends and "min Pkt" begins. Shifting a column without its upper head breaks that
// grouping. The three buttons are spread over the list's width, 7 to 259, with equal gaps of 51.
// The status lines step by 11 and end at 126, leaving 7 units before the buttons at 133, so a
// fourth line would have to push the buttons and the height 154 down.
constexpr DialogTemplate kDialog{
    id::kName,
    "Mögliche drittplazierte Mannschaften",
    0, 0, 266, 154, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
