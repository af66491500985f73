// The semi-finals, matches 49 and 50.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind         id    text             x    y   cx   cy  style
    {Static,        2321, "Zeitzonentext",  7,   6, 256,  9},
    {ListBox,       2301, "",               7,  19, 256,  68, kSortedRows},
    {PushButton,       1, "&Bearbeiten",  270,  19,  50,  14, kButton},
    {PushButton,    1301, "&Drucken",     270,  37,  50,  14, kButton},
    {PushButton,     998, "&Hilfe",       270,  55,  50,  14, kButton},
    {PushButton,       2, "&Schließen",   270,  73,  50,  14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU23_SPIELE_HALBFINALE",
    "Information und Übersicht über die Halbfinalspiele",
    0, 0, 327, 94, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
