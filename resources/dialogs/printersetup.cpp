// The printer selection shown before every printout, with the choice whether
// the logo is printed.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

constexpr std::uint32_t kCombo = style::kVScroll | style::kTabStop;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind       id  text                                                                            x   y   cx  cy  style
    {Static,      -1, "&Drucker und Anschluß",                                                        7,  6, 150,  8},
    {ComboBox,   100, "",                                                                             7, 16, 160, 60, kCombo},
    {CheckBox,   102, "Ausdruck mit &Logo",                                                           7, 82, 120, 10, kButton},
    {Static,      -1, "(Durch einen Verzicht auf das Logo können Sie den Ausdruck beschleunigen.)",   7, 96, 160, 26},
    {PushButton,   1, "&OK",                                                                        174, 16,  50, 14, kButton},
    {PushButton, 101, "&Setup...",                                                                  174, 34,  50, 14, kButton},
    {PushButton,   2, "&Abbruch",                                                                   174, 52,  50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    "PRINTERSETUP",
    "Drucker wählen",
    0, 0, 231, 129, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
