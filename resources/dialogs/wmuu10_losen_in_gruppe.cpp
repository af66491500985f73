// Lots in a group: the table, the contested place and its candidates.

#include "resources/dialogs/wmuu10_losen_in_gruppe.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu10;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                text              x   y   cx  cy  style
    {Static,     id::kTableTitle,  "",               7,  6, 180, 10},
    {ListBox,    id::kTable,       "",               7, 18, 180, 34, kSortedRows},
    {Static,     id::kContestLine, "",               7, 60, 240, 10},
    {Static,     id::kChoiceLabel, "",               7, 76,  60, 10},
    {ListBox,    id::kCandidates,  "",              70, 74, 100, 34, kRows},
    {PushButton, id::kDraw,        "&Los",         254, 18,  50, 14, kButton},
    {PushButton, id::kAnnul,       "A&nnullieren", 254, 38,  50, 14, kButton},
    {PushButton, id::kFinish,      "&Beenden",     254, 58,  50, 14, kButton},
    {PushButton, id::kCancel,      "&Abbrechen",   254, 78,  50, 14, kButton},
    {PushButton, id::kHelp,        "&Hilfe",       254, 98,  50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Losverfahren",
    0, 0, 311, 119, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
