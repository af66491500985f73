// All 52 matches in number order (unsorted: the rows are added in that order).

#include "resources/dialogs/wmuu02_spiele_alle.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu02;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                text               x    y   cx   cy  style
    {Static,     id::kKickoffNote, "Zeitzonentext",   7,   6, 256,   9},
    {Static,     id::kZoneLine,    "Zeitzonentext",   7,  16, 256,   9},
    {ListBox,    id::kMatches,     "",                7,  29, 256, 130, kRows},
    {PushButton, id::kEdit,        "&Bearbeiten",   270,  29,  50,  14, kButton},
    {PushButton, id::kPrint,       "&Drucken",      270,  49,  50,  14, kButton},
    {PushButton, id::kHelp,        "&Hilfe",        270, 125,  50,  14, kButton},
    {PushButton, id::kClose,       "&Schließen",    270, 145,  50,  14, kButton},
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Information und Übersicht über alle Spiele der WM",
    0, 0, 327, 166, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
