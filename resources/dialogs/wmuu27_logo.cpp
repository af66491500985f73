// The logo shown at start-up: the picture fills the dialog, the three buttons
// stand in one row along the bottom edge.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind       id    text                 x    y    cx  cy  style
    {PushButton, 3702, "&Lies mich",         7, 189,  60, 14, kButton},
    {PushButton, 3701, "&Antwortformular",  75, 189,  60, 14, kButton},
    {PushButton,    2, "Zum &Programm",    143, 189,  60, 14, kButton},
};

constexpr DialogTemplate kLogo{
    "WMUU27_LOGO",
    "Turnierwart  von  Velmora Software",
    0, 0, 210, 210, "System", 10, kControls};
// clang-format on
const Registration registerLogo(kLogo);

}  // namespace
}  // namespace resources::dialogs
