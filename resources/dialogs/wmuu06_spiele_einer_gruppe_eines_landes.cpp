// The three group matches of one team, opened from the groups overview.

#include "resources/dialogs/wmuu06_spiele_einer_gruppe_eines_landes.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu06;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id             text               x   y   cx  cy  style
    {Static,     id::kZoneLine, "Zeitzonentext",   7,  6, 256,  9},
    {ListBox,    id::kMatches,  "",                7, 19, 256, 50, kSortedRows},
    {PushButton, id::kEdit,     "&Bearbeiten",   270, 19,  50, 14, kButton},
    {PushButton, id::kHelp,     "&Hilfe",        270, 37,  50, 14, kButton},
    {PushButton, id::kClose,    "&Schließen",    270, 55,  50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Information und Übersicht über die Gruppenspiele einer Mannschaft",
    0, 0, 327, 76, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
