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
    {Static,     id::kTitle,     "",            7,   6, 290,  10},
    {Static,     -1,             "Spiel",       9,  19,  24,   8},
    {Static,     -1,             "Mannschaften", 33, 19,  90,   8},
    {Static,     -1,             "Ergebnis",  161,  19,  40,   8},
    {ListBox,    id::kResults,   "",            7,  28, 290, 156, kRows},
    {PushButton, id::kHelp,      "&Hilfe",    187, 191,  50,  14, kButton},
    {PushButton, id::kClose,     "&Schließen", 247, 191,  50,  14, kButton},
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Beispiel",
    0, 0, 304, 212, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
