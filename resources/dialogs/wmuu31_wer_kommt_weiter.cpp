// Who goes through: group, team, status and the ways still open, one row per
// team, with the two example buttons for the selected team.

#include "resources/dialogs/wmuu31_wer_kommt_weiter.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu31;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                   text                 x    y   cx   cy  style
    {Static,     -1,                  "Gr",                9,   6,  10,   8},
    {Static,     -1,                  "Mannschaft",       21,   6,  50,   8},
    {Static,     -1,                  "Status",           89,   6,  50,   8},
    {Static,     -1,                  "Weiter als",      141,   6,  80,   8},
    {ListBox,    id::kTeams,          "",                  7,  15, 220, 196, kRows},
    {PushButton, id::kThroughExample, "Beispiel &weiter", 234,  15,  66,  14, kButton},
    {PushButton, id::kOutExample,     "Beispiel &aus",    234,  33,  66,  14, kButton},
    {PushButton, id::kHelp,           "&Hilfe",           234, 179,  66,  14, kButton},
    {PushButton, id::kClose,          "&Schließen",       234, 197,  66,  14, kButton},
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Wer kommt weiter?",
    0, 0, 307, 218, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
