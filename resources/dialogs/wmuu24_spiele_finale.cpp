// The match for third place and the final, each with its label: 51 above
// the list, 52 below it.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind         id    text                                 x    y   cx   cy  style
    {Static,        2421, "Zeitzonentext",                      7,   6, 256,  9},
    {Static,          -1, "51: Spiel um Platz 3",               7,  20, 256,  9},
    {ListBox,       2401, "",                                   7,  31, 256,  28, kSortedRows},
    {Static,          -1, "52: Spiel um den Weltmeistertitel",  7,  61, 256,  9},
    {PushButton,       1, "&Bearbeiten",                      270,  20,  50,  14, kButton},
    {PushButton,    1301, "&Drucken",                         270,  38,  50,  14, kButton},
    {PushButton,     998, "&Hilfe",                           270,  56,  50,  14, kButton},
    {PushButton,       2, "&Schließen",                       270,  74,  50,  14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU24_SPIELE_FINALE",
    "Information und Übersicht : Finale und Spiel um Platz 3",
    0, 0, 327, 95, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
