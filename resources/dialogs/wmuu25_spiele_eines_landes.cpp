// All matches of one team: the team list on top, the matches below.

#include "resources/dialogs/wmuu25_spiele_eines_landes.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu25;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id             text                             x    y   cx  cy  style
    {Static,     -1,            "Wählen sie eine Mannschaft:",   7,   8, 110,  9},
    {ListBox,    id::kTeams,    "",                            122,   6, 104, 58, kRows},
    {Static,     id::kZoneLine, "Zeitzonentext",                 7,  70, 256,  9},
    {Static,     -1,            "Spiele dieser Mannschaft :",    7,  82, 256,  9},
    {ListBox,    id::kMatches,  "",                              7,  93, 256, 68, kRows},
    {PushButton, id::kEdit,     "&Bearbeiten",                 270,  93,  50, 14, kButton},
    {PushButton, id::kHelp,     "&Hilfe",                      270, 129,  50, 14, kButton},
    {PushButton, id::kClose,    "&Schließen",                  270, 147,  50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Information und Übersicht über alle Spiele einer Mannschaft",
    0, 0, 327, 168, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
