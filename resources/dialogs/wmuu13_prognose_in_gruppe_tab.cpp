// The current table and every final table still possible, one place per team
// under the team names.

#include "resources/dialogs/wmuu13_prognose_in_gruppe_tab.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu13;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                   text            x    y   cx  cy  style
    {Static,     id::kTableTitle,     "",             7,   6, 190, 10},
    {ListBox,    id::kTable,          "",             7,  18, 184, 34, kSortedRows},
    {Static,     id::kPossibleTitle,  "",             7,  60, 190, 10},
    {Static,     id::TeamHeading(1),  "",             6,  72,  50,  9, kCentered},
    {Static,     id::TeamHeading(2),  "",            56,  72,  50,  9, kCentered},
    {Static,     id::TeamHeading(3),  "",           106,  72,  50,  9, kCentered},
    {Static,     id::TeamHeading(4),  "",           156,  72,  50,  9, kCentered},
    {ListBox,    id::kPossibleTables, "",             7,  82, 214, 90, kRows},
    {PushButton, id::kShow,           "An&zeigen",  228,  82,  50, 14, kButton},
    {PushButton, id::kHelp,           "&Hilfe",     228, 140,  50, 14, kButton},
    {PushButton, id::kClose,          "&Schließen", 228, 158,  50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Analyse - mögliche Endtabellen",
    0, 0, 285, 179, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
