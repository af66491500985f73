// The final-rounds bracket. Everything but the three buttons is painted; the
// frame can be resized and the bracket is drawn to fit.

#include "resources/dialogs/wmhauptr_hauptrunde_baum.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmhauptr;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id          text            x   y  cx  cy  style
    {PushButton, id::kPrint, "&Drucken",   184,  3, 50, 15, kButton},
    {PushButton, id::kClose, "&Schließen", 242,  3, 50, 15, kButton},
    {PushButton, id::kHelp,  "&Hilfe",     242, 21, 50, 15, kButton},
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Finalrunden",
    0, 0, 295, 197, "System", 10, kControls, true};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
