// The analysis of a group: its matches and its table with the possible places
// and the qualification of each team.

#include "resources/dialogs/wmuu12_prognose_in_gruppe.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu12;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                 text                     x    y   cx  cy  style
    {Static,     id::kMatchesTitle, "",                      7,   6, 200, 10},
    {ListBox,    id::kMatches,      "",                      7,  18, 236, 50, kSortedRows},
    {Static,     id::kTableTitle,   "",                      7,  74, 200, 10},
    {Static,     -1,                "mögliche Plazierung", 162,  86,  76,  8, kCentered},
    {Static,     -1,                "Pl",                    9,  95,  16,  8},
    {Static,     -1,                "Mannschaft",           29,  95,  50,  8},
    {Static,     -1,                "Sp",                   84,  95,  12,  8},
    {Static,     -1,                "Tore",                109,  95,  24,  8},
    {Static,     -1,                "Punkte",              146,  95,  26,  8},
    {Static,     -1,                "max",                 172,  95,  16,  8, kCentered},
    {Static,     -1,                "aeK",                 192,  95,  16,  8, kCentered},
    {Static,     -1,                "min",                 212,  95,  16,  8, kCentered},
    {Static,     -1,                "Qualifizierung",      241,  95,  58,  8},
    {ListBox,    id::kTable,        "",                      7, 104, 292, 34, kSortedRows},
    {Static,     id::kStatusLine,   "",                      7, 144, 292, 10},
    {Static,     id::kThirdLine,    "",                      7, 155, 292, 10},
    {PushButton, id::kFinalTables,  "&Endtabellen",          7, 172,  56, 14, kButton},
    {PushButton, id::kHelp,         "&Hilfe",              183, 172,  56, 14, kButton},
    {PushButton, id::kClose,        "&Schließen",          243, 172,  56, 14, kButton},
};

// Three heads stand under "mögliche Plazierung" and must stay centred on it: that head spans 162
// to 238 with its middle at 200, while "max", "aeK" and "min" have their middles at 180, 200 and
// 220. Moving one place column means moving the group. "Punkte" ends at 146 + 26 = 172, exactly
// where "max" begins, so it cannot grow to the right. The table sets the width, 7 + 292 + 7 = 306,
// and "Qualifizierung" and the close button both end at its right edge, 299. The button row sets
// the height, 172 + 14 + 7 = 193. The accelerator letters E, H and S are taken.
constexpr DialogTemplate kDialog{
    id::kName,
    "Analyse",
    0, 0, 306, 193, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
