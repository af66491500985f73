// The round of 16, matches 37 to 44.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind         id    text             x    y   cx   cy  style
    {Static,        1721, "Zeitzonentext",  7,   6, 256,  9},
    {Static,        1722, "Zeitzonentext",  7,  16, 256,  9},
    {ListBox,       1701, "",               7,  29, 256,  68, kSortedRows},
    {PushButton,       1, "&Bearbeiten",  270,  29,  50,  14, kButton},
    {PushButton,    1731, "&Drucken",     270,  47,  50,  14, kButton},
    {PushButton,    1711, "&Hilfe",       270,  65,  50,  14, kButton},
    {PushButton,       2, "&Schließen",   270,  83,  50,  14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU07_SPIELE_ACHTELFINALE",
    "Information und Übersicht über alle Achtelfinalspiele",
    0, 0, 327, 104, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
