// The round of 16, matches 37 to 44.

#include "resources/dialogs/wmuu07_spiele_achtelfinale.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu07;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                text               x   y   cx  cy  style
    {Static,     id::kKickoffNote, "Zeitzonentext",   7,  6, 256,  9},
    {Static,     id::kZoneLine,    "Zeitzonentext",   7, 16, 256,  9},
    {ListBox,    id::kMatches,     "",                7, 29, 256, 68, kSortedRows},
    {PushButton, id::kEdit,        "&Bearbeiten",   270, 29,  50, 14, kButton},
    {PushButton, id::kPrint,       "&Drucken",      270, 47,  50, 14, kButton},
    {PushButton, id::kHelp,        "&Hilfe",        270, 65,  50, 14, kButton},
    {PushButton, id::kClose,       "&Schließen",    270, 83,  50, 14, kButton},
};

// List and button column share both edges: the list runs from 29 to 29 + 68 = 97, and the fourth
// button ends at 83 + 14 = 97. A margin of 7 below gives the height 104. Another button at the
// same step of 18 would start at 101 and needs a taller dialog.
constexpr DialogTemplate kDialog{
    id::kName,
    "Information und Übersicht über alle Achtelfinalspiele",
    0, 0, 327, 104, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
