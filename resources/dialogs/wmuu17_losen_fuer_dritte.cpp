// Lots among the third-placed teams: the open thirds to choose from.

#include "resources/dialogs/wmuu17_losen_fuer_dritte.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu17;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                   text              x   y   cx  cy  style
    {Static,     id::kQualifiedLine,  "",               7,  6, 180, 10},
    {Static,     id::kEliminatedLine, "",               7, 17, 180, 10},
    {Static,     id::kChoiceLine,     "",               7, 32, 180, 10},
    {ListBox,    id::kCandidates,     "",               7, 44, 100, 50, kRows},
    {PushButton, id::kDraw,           "&Los",         194,  6,  50, 14, kButton},
    {PushButton, id::kAnnul,          "A&nnullieren", 194, 24,  50, 14, kButton},
    {PushButton, id::kFinish,         "&Beenden",     194, 42,  50, 14, kButton},
    {PushButton, id::kCancel,         "&Abbrechen",   194, 60,  50, 14, kButton},
    {PushButton, id::kHelp,           "&Hilfe",       194, 78,  50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Losverfahren für die drittplazierten Mannschaften",
    0, 0, 251, 101, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
