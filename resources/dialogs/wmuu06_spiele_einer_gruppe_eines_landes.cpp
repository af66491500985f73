// The three group matches of one team, opened from the groups overview.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind         id    text             x    y   cx   cy  style
    {Static,        1621, "Zeitzonentext",  7,   6, 256,  9},
    {ListBox,       1601, "",               7,  19, 256,  50, kSortedRows},
    {PushButton,       1, "&Bearbeiten",  270,  19,  50,  14, kButton},
    {PushButton,    1611, "&Hilfe",       270,  37,  50,  14, kButton},
    {PushButton,       2, "&Schließen",   270,  55,  50,  14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU06_SPIELE_EINER_GRUPPE_EINES_LANDES",
    "Information und Übersicht über die Gruppenspiele einer Mannschaft",
    0, 0, 327, 76, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
