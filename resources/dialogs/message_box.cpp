// A message with up to three of its four buttons; the backend shows the ones
// the message asks for, the icon when it warns, and sizes the box to the text.
// The buttons stand in the order they are shown in, each as wide as the widest.

#include "resources/dialogs/message_box.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::message_box;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id            text          x    y   cx  cy  style
    {Static,     id::kIcon,    "",           6,   6,  16, 16, kHiddenStatic},
    {Static,     id::kText,    "%s",        28,   6, 180,  8, style::kNone},
    {PushButton, id::kOk,      "&OK",        4,  30,  48, 14, kButton},
    {PushButton, id::kYes,     "&Ja",       56,  30,  48, 14, kButton},
    {PushButton, id::kNo,      "&Nein",    108,  30,  48, 14, kButton},
    {PushButton, id::kCancel,  "&Abbrechen", 160, 30, 48, 14, kButton},
};

constexpr DialogTemplate kDialog{
    id::kName,
    "%s",
    0, 0, 212, 50, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
