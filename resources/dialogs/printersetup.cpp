// The printer selection shown before every printout, with the choice whether
// the logo is printed.

#include "resources/dialogs/printersetup.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::printersetup;

// Without the sort style the printers stay in the order they are added, and the scroll bar serves
// a list longer than the box.
constexpr std::uint32_t kCombo = style::kVScroll | style::kTabStop;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id             text                                                                            x   y   cx  cy  style
    {Static,     -1,            "&Drucker und Anschluß",                                                        7,  6, 150,  8},
    {ComboBox,   id::kPrinters, "",                                                                             7, 16, 160, 60, kCombo},
    {CheckBox,   id::kWithLogo, "Ausdruck mit &Logo",                                                           7, 82, 120, 10, kButton},
    {Static,     -1,            "(Durch einen Verzicht auf das Logo können Sie den Ausdruck beschleunigen.)",   7, 96, 160, 26},
    {PushButton, id::kOk,       "&OK",                                                                        174, 16,  50, 14, kButton},
    {PushButton, id::kSetup,    "&Setup...",                                                                  174, 34,  50, 14, kButton},
    {PushButton, id::kCancel,   "&Abbruch",                                                                   174, 52,  50, 14, kButton},
};

// The buttons end at 174 + 50 = 224 and the hint text at 96 + 26 = 122, so the size of 231 × 129
// leaves the same margin of 7 units that the controls keep on the left. The access letters D, L,
// O, S and A are all different, and a further control should take a letter not yet used. Its id
// must differ from those in the header, as FindControl returns the first match.
constexpr DialogTemplate kDialog{
    id::kName,
    "Drucker wählen",
    0, 0, 231, 129, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
