// The current table and every final table still possible, one place per team
// under the team names.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind        id  text            x    y   cx  cy  style
    {Static,     2331, "",             7,   6, 190, 10},
    {ListBox,    2301, "",             7,  18, 184, 34, kSortedRows},
    {Static,     2332, "",             7,  60, 190, 10},
    {Static,     2341, "",             6,  72,  50,  9, kCentered},
    {Static,     2342, "",            56,  72,  50,  9, kCentered},
    {Static,     2343, "",           106,  72,  50,  9, kCentered},
    {Static,     2344, "",           156,  72,  50,  9, kCentered},
    {ListBox,    2302, "",             7,  82, 214, 90, kRows},
    {PushButton,    1, "An&zeigen",  228,  82,  50, 14, kButton},
    {PushButton, 2311, "&Hilfe",     228, 140,  50, 14, kButton},
    {PushButton,    2, "&Schließen", 228, 158,  50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU13_PROGNOSE_IN_GRUPPE_TAB",
    "Analyse - mögliche Endtabellen",
    0, 0, 285, 179, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
