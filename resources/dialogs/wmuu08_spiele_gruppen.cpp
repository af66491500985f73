// The 36 group matches.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind         id    text             x    y   cx   cy  style
    {Static,        1821, "Zeitzonentext",  7,   6, 256,  9},
    {ListBox,       1801, "",               7,  19, 256, 130, kSortedRows},
    {PushButton,       1, "&Bearbeiten",  270,  19,  50,  14, kButton},
    {PushButton,    1301, "&Drucken",     270,  39,  50,  14, kButton},
    {PushButton,    1811, "&Hilfe",       270, 115,  50,  14, kButton},
    {PushButton,       2, "&Schließen",   270, 135,  50,  14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU08_SPIELE_GRUPPEN",
    "Information und Übersicht über alle Gruppenspiele",
    0, 0, 327, 156, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
