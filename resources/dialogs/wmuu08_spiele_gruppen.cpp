// The 36 group matches.

#include "resources/dialogs/wmuu08_spiele_gruppen.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu08;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id             text               x    y   cx   cy  style
    {Static,     id::kZoneLine, "Zeitzonentext",   7,   6, 256,   9},
    {ListBox,    id::kMatches,  "",                7,  19, 256, 130, kSortedRows},
    {PushButton, id::kEdit,     "&Bearbeiten",   270,  19,  50,  14, kButton},
    {PushButton, id::kPrint,    "&Drucken",      270,  39,  50,  14, kButton},
    {PushButton, id::kHelp,     "&Hilfe",        270, 115,  50,  14, kButton},
    {PushButton, id::kClose,    "&Schließen",    270, 135,  50,  14, kButton},
};

// At 8 units to a line of the dialog font, 36 matches would need 288 units against the list's 130,
// so the list has to scroll. Its lower edge, 19 + 130 = 149, is also that of the last button, 135
// + 14; change both together, then the height 156.
constexpr DialogTemplate kDialog{
    id::kName,
    "Information und Übersicht über alle Gruppenspiele",
    0, 0, 327, 156, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
