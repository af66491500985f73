// The overview of the six groups: per group a frame with a button that opens
// the selected row and a list of "Alle", a separator and the four teams.

#include "resources/dialogs/wmuu03_gruppen_alle.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu03;

// The lists are short enough to need no scroll bar.
constexpr std::uint32_t kList = style::kBorder | style::kNotify | style::kTabStop;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                  text             x    y  cx  cy  style
    {GroupBox,   -1,                 "Gruppe A",      7,   5, 84, 84},
    {PushButton, id::GroupButton(1), "",             13,  16, 72, 14, kButton},
    {ListBox,    id::GroupList(1),   "",             13,  34, 72, 50, kList},
    {GroupBox,   -1,                 "Gruppe B",     96,   5, 84, 84},
    {PushButton, id::GroupButton(2), "",            102,  16, 72, 14, kButton},
    {ListBox,    id::GroupList(2),   "",            102,  34, 72, 50, kList},
    {GroupBox,   -1,                 "Gruppe C",    185,   5, 84, 84},
    {PushButton, id::GroupButton(3), "",            191,  16, 72, 14, kButton},
    {ListBox,    id::GroupList(3),   "",            191,  34, 72, 50, kList},
    {GroupBox,   -1,                 "Gruppe D",      7,  94, 84, 84},
    {PushButton, id::GroupButton(4), "",             13, 105, 72, 14, kButton},
    {ListBox,    id::GroupList(4),   "",             13, 123, 72, 50, kList},
    {GroupBox,   -1,                 "Gruppe E",     96,  94, 84, 84},
    {PushButton, id::GroupButton(5), "",            102, 105, 72, 14, kButton},
    {ListBox,    id::GroupList(5),   "",            102, 123, 72, 50, kList},
    {GroupBox,   -1,                 "Gruppe F",    185,  94, 84, 84},
    {PushButton, id::GroupButton(6), "",            191, 105, 72, 14, kButton},
    {ListBox,    id::GroupList(6),   "",            191, 123, 72, 50, kList},
    {PushButton, id::kEdit,          "&Bearbeiten",   7, 184, 50, 14, kButton},
    {PushButton, id::kHelp,          "&Hilfe",      113, 184, 50, 14, kButton},
    {PushButton, id::kClose,         "&Schließen",  219, 184, 50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Information und Übersicht über alle Gruppen",
    0, 0, 276, 205, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
