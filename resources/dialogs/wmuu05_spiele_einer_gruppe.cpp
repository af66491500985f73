// One group: its matches, its table with column heads over the table's tab
// stops, and two status lines.

#include "resources/dialogs/wmuu05_spiele_einer_gruppe.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu05;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                 text             x    y   cx  cy  style
    {Static,     id::kMatchesTitle, "",              7,  14, 170, 10},
    {ListBox,    id::kMatches,      "",              7,  26, 232, 58, kSortedRows},
    {Static,     id::kTableTitle,   "",              7,  95, 170, 10},
    {Static,     -1,                "Pl",            9, 107,  16,  8},
    {Static,     -1,                "Mannschaft",   29, 107,  50,  8},
    {Static,     -1,                "Sp",           84, 107,  12,  8},
    {Static,     -1,                "g",           107, 107,   8,  8},
    {Static,     -1,                "u",           117, 107,   8,  8},
    {Static,     -1,                "v",           127, 107,   8,  8},
    {Static,     -1,                "Tore",        157, 107,  22,  8},
    {Static,     -1,                "Punkte",      201, 107,  28,  8},
    {ListBox,    id::kTable,        "",              7, 116, 232, 34, kSortedRows},
    {Static,     id::kStatusLine1,  "",              7, 159, 170, 10},
    {Static,     id::kStatusLine2,  "",              7, 172, 170, 10},
    {PushButton, id::kEdit,         "&Bearbeiten", 247,  14,  50, 14, kButton},
    {PushButton, id::kAnalysis,     "&Analyse",    247,  34,  50, 14, kButton},
    {PushButton, id::kLots,         "&Losen",      247,  54,  50, 14, kButton},
    {PushButton, id::kPrevious,     "&Vorherige",  247,  74,  50, 14, kButton},
    {PushButton, id::kNext,         "&Nächste",    247,  94,  50, 14, kButton},
    {PushButton, id::kPrint,        "&Drucken",    247, 114,  50, 14, kButton},
    {PushButton, id::kHelp,         "&Hilfe",      247, 134,  50, 14, kButton},
    {PushButton, id::kClose,        "&Schließen",  247, 154,  50, 14, kButton},
};

// The size follows from the controls, with 7 units left free at the right and bottom: the buttons
// end at 247 + 50 = 297 of 304, the second status line at 172 + 10 = 182 of 189. Widening a button
// or adding a line below therefore means enlarging these figures too. Column heads are placed from
// the dialog's edge, not the table's, so "Sp" at 84 stands 77 units into the list that starts at
// 7; move the table and its heads together. All units scale with the font, so changing "System" 10
// resizes the whole layout. Being constexpr, the template is complete before registerDialog is
// built from it.
constexpr DialogTemplate kDialog{
    id::kName,
    "Information und Übersicht über alle Spiele einer Gruppe",
    0, 0, 304, 189, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
