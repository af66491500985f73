// The teams with the flag of the selected one. The hidden static marks the
// flag area and is never shown.

#include "resources/dialogs/wmuu04_teilnehmer_laender.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu04;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id          text                                                      x    y   cx   cy  style
    {ListBox,    id::kTeams, "",                                                     157,   4, 140,  63, kRows},
    {Static,     -1,         "An der Fußball-Weltmeisterschaft 1994",                 12,  20, 144,   8, kCentered},
    {Static,     -1,         "nehmen die Mannschaften der folgen- den Länder teil:",  12,  28, 132,  17},
    {Static,     -1,         "Flagge",                                                 7,  76, 236, 145, kHiddenStatic},
    {PushButton, id::kClose, "&Schließen",                                           257, 151,  50,  15, kButton},
    {PushButton, id::kInfo,  "&Info",                                                257, 177,  50,  15, kButton},
    {PushButton, id::kHelp,  "&Hilfe",                                               257, 199,  50,  15, kButton},
};

static_assert(IsPlaceholder(kControls[id::kFlag.index]));

constexpr DialogTemplate kDialog{
    id::kName,
    "Mannschaften",
    0, 0, 315, 227, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
