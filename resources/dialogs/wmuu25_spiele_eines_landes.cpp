// All matches of one team: the team list on top, the matches below.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind         id    text                            x    y   cx   cy  style
    {Static,          -1, "Wählen sie eine Mannschaft:",    7,   8, 110,   9},
    {ListBox,       2502, "",                             122,   6, 104,  58, kRows},
    {Static,        2521, "Zeitzonentext",                  7,  70, 256,   9},
    {Static,          -1, "Spiele dieser Mannschaft :",     7,  82, 256,   9},
    {ListBox,       2501, "",                               7,  93, 256,  68, kRows},
    {PushButton,       1, "&Bearbeiten",                  270,  93,  50,  14, kButton},
    {PushButton,     998, "&Hilfe",                       270, 129,  50,  14, kButton},
    {PushButton,       2, "&Schließen",                   270, 147,  50,  14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU25_SPIELE_EINES_LANDES",
    "Information und Übersicht über alle Spiele einer Mannschaft",
    0, 0, 327, 168, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
