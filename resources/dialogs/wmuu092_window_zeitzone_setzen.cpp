// Choosing the reference place. The hidden static marks where the place's flag
// is painted.

#include "resources/dialogs/wmuu092_window_zeitzone_setzen.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu092;

constexpr std::uint32_t kCombo = style::kVScroll | style::kTabStop;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id           text                                                                        x    y   cx   cy  style
    {Static,     -1,          "Bitte geben Sie Ihren Aufenthaltsort für die Zeitzoneneinstellung  an:",   7,   5, 100,  34},
    {Static,     -1,          "Flagge",                                                                 113,   5,  63,  42, kHiddenStatic},
    {ComboBox,   id::kPlaces, "",                                                                         7,  48, 114, 100, kCombo},
    {PushButton, id::kOk,     "&OK",                                                                    127,  48,  48,  14, kButton},
    {PushButton, id::kCancel, "&Abbrechen",                                                             127,  66,  48,  14, kButton},
    {PushButton, id::kHelp,   "&Hilfe",                                                                 127, 134,  48,  14, kButton},
};

static_assert(IsPlaceholder(kControls[id::kFlag.index]));

constexpr DialogTemplate kDialog{
    id::kName,
    "Einstellen der Zeitzone",
    0, 0, 182, 155, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
