// The final-rounds bracket. Everything but the three buttons is painted.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind       id    text          x    y  cx  cy  style
    {PushButton, 1301, "&Drucken",   184,  3, 50, 15, kButton},
    {PushButton,    2, "&Schließen", 242,  3, 50, 15, kButton},
    {PushButton, 1811, "&Hilfe",     242, 21, 50, 15, kButton},
};

constexpr DialogTemplate kDialog{
    "WMHAUPTR_HAUPTRUNDE_BAUM",
    "Finalrunden",
    0, 0, 295, 197, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
