// The quarter-finals, matches 45 to 48.

#include "resources/dialogs/wmuu22_spiele_viertelfinale.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu22;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id             text               x   y   cx  cy  style
    {Static,     id::kZoneLine, "Zeitzonentext",   7,  6, 256,  9},
    {ListBox,    id::kMatches,  "",                7, 19, 256, 68, kSortedRows},
    {PushButton, id::kEdit,     "&Bearbeiten",   270, 19,  50, 14, kButton},
    {PushButton, id::kPrint,    "&Drucken",      270, 37,  50, 14, kButton},
    {PushButton, id::kHelp,     "&Hilfe",        270, 55,  50, 14, kButton},
    {PushButton, id::kClose,    "&Schließen",    270, 73,  50, 14, kButton},
};

// The size follows from the controls: the buttons end at 270 + 50 = 320 across and the list at 19
// + 68 = 87 down, and a margin of 7 units gives 327 by 94. The template holds kControls only as a
// span, so the array needs its static storage.
constexpr DialogTemplate kDialog{
    id::kName,
    "Information und Übersicht über alle Viertelfinalspiele",
    0, 0, 327, 94, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
