// All 52 matches in number order (unsorted: the rows are added in that order).

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind         id    text             x    y   cx   cy  style
    {Static,        1221, "Zeitzonentext",  7,   6, 256,  9},
    {Static,        1222, "Zeitzonentext",  7,  16, 256,  9},
    {ListBox,       1201, "",               7,  29, 256, 130, kRows},
    {PushButton,       1, "&Bearbeiten",  270,  29,  50,  14, kButton},
    {PushButton,    1301, "&Drucken",     270,  49,  50,  14, kButton},
    {PushButton,    1211, "&Hilfe",       270, 125,  50,  14, kButton},
    {PushButton,       2, "&Schließen",   270, 145,  50,  14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU02_SPIELE_ALLE",
    "Information und Übersicht über alle Spiele der WM",
    0, 0, 327, 166, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
