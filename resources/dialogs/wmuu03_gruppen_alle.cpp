// The overview of the six groups: per group a frame with a button that opens
// the selected row and a list of "Alle", a separator and the four teams.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// The lists are short enough to need no scroll bar.
constexpr std::uint32_t kList = style::kBorder | style::kNotify | style::kTabStop;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind        id  text             x    y  cx  cy  style
    {GroupBox,     -1, "Gruppe A",      7,   5, 84, 84},
    {PushButton, 1301, "",             13,  16, 72, 14, kButton},
    {ListBox,    1311, "",             13,  34, 72, 50, kList},
    {GroupBox,     -1, "Gruppe B",     96,   5, 84, 84},
    {PushButton, 1302, "",            102,  16, 72, 14, kButton},
    {ListBox,    1312, "",            102,  34, 72, 50, kList},
    {GroupBox,     -1, "Gruppe C",    185,   5, 84, 84},
    {PushButton, 1303, "",            191,  16, 72, 14, kButton},
    {ListBox,    1313, "",            191,  34, 72, 50, kList},
    {GroupBox,     -1, "Gruppe D",      7,  94, 84, 84},
    {PushButton, 1304, "",             13, 105, 72, 14, kButton},
    {ListBox,    1314, "",             13, 123, 72, 50, kList},
    {GroupBox,     -1, "Gruppe E",     96,  94, 84, 84},
    {PushButton, 1305, "",            102, 105, 72, 14, kButton},
    {ListBox,    1315, "",            102, 123, 72, 50, kList},
    {GroupBox,     -1, "Gruppe F",    185,  94, 84, 84},
    {PushButton, 1306, "",            191, 105, 72, 14, kButton},
    {ListBox,    1316, "",            191, 123, 72, 50, kList},
    {PushButton,    1, "&Bearbeiten",   7, 184, 50, 14, kButton},
    {PushButton, 1321, "&Hilfe",      113, 184, 50, 14, kButton},
    {PushButton,    2, "&Schließen",  219, 184, 50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU03_GRUPPEN_ALLE",
    "Information und Übersicht über alle Gruppen",
    0, 0, 276, 205, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
