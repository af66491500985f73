// Lots among the third-placed teams: the open thirds to choose from.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind        id  text              x   y   cx  cy  style
    {Static,     2731, "",               7,  6, 180, 10},
    {Static,     2732, "",               7, 17, 180, 10},
    {Static,     2733, "",               7, 32, 180, 10},
    {ListBox,    2702, "",               7, 44, 100, 50, kRows},
    {PushButton,    1, "&Los",         194,  6,  50, 14, kButton},
    {PushButton, 2713, "A&nnullieren", 194, 24,  50, 14, kButton},
    {PushButton, 2712, "&Beenden",     194, 42,  50, 14, kButton},
    {PushButton,    2, "&Abbrechen",   194, 60,  50, 14, kButton},
    {PushButton, 2711, "&Hilfe",       194, 78,  50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU17_LOSEN_FUER_DRITTE",
    "Losverfahren für die drittplazierten Mannschaften",
    0, 0, 251, 101, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
