// The match for third place and the final, each with its label: 51 above
// the list, 52 below it.

#include "resources/dialogs/wmuu24_spiele_finale.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu24;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id             text                                   x   y   cx  cy  style
    {Static,     id::kZoneLine, "Zeitzonentext",                       7,  6, 256,  9},
    {Static,     -1,            "51: Spiel um Platz 3",                7, 20, 256,  9},
    {ListBox,    id::kMatches,  "",                                    7, 31, 256, 28, kSortedRows},
    {Static,     -1,            "52: Spiel um den Weltmeistertitel",   7, 61, 256,  9},
    {PushButton, id::kEdit,     "&Bearbeiten",                       270, 20,  50, 14, kButton},
    {PushButton, id::kPrint,    "&Drucken",                          270, 38,  50, 14, kButton},
    {PushButton, id::kHelp,     "&Hilfe",                            270, 56,  50, 14, kButton},
    {PushButton, id::kClose,    "&Schließen",                        270, 74,  50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Information und Übersicht : Finale und Spiel um Platz 3",
    0, 0, 327, 95, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
