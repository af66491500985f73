// An example completion: the title names the team and the outcome, the list
// the results of the open matches in match order and the lots it needs.

#include "resources/dialogs/wmuu32_beispiel_weiter.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu32;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id              text           x    y   cx   cy  style
    {Static,     id::kTitle,     "",            7,   6, 400,  10},
    {Static,     -1,             "Spiel",       9,  19,  24,   8},
    {Static,     -1,             "Mannschaften", 33, 19,  90,   8},
    {Static,     -1,             "Ergebnis",  161,  19,  40,   8},
    {ListBox,    id::kResults,   "",            7,  28, 400, 156, kRows},
    {PushButton, id::kHelp,      "&Hilfe",    297, 191,  50,  14, kButton},
    {PushButton, id::kClose,     "&Schließen", 357, 191,  50,  14, kButton},
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Beispiel",
    0, 0, 414, 212, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
