// The logo shown at start-up: the picture fills the dialog, the three buttons
// stand in one row along the bottom edge.

#include "resources/dialogs/wmuu27_logo.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu27;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                 text                  x    y  cx  cy  style
    {PushButton, id::kReadMe,       "&Lies mich",         7, 189, 60, 14, kButton},
    {PushButton, id::kResponseForm, "&Antwortformular",  75, 189, 60, 14, kButton},
    {PushButton, id::kClose,        "Zum &Programm",    143, 189, 60, 14, kButton},
};

constexpr DialogTemplate kLogo{
    id::kName,
    "Turnierwart  von  Velmora Software",
    0, 0, 210, 210, "System", 10, kControls};
// clang-format on
const Registration registerLogo(kLogo);

}  // namespace
}  // namespace resources::dialogs
