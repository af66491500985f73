// One possible final table, with an example result of the open matches
// (team, goals, goals, team per line) under it.

#include "resources/dialogs/wmuu16_beispiel_fuer_musterer.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu16;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                 text                                           x    y   cx  cy  style
    {Static,     id::kTitle,        "",                                            7,   6, 233, 10},
    {Static,     -1,                "Platz",                                       9,  20,  33,  8, kCentered},
    {Static,     -1,                "neu",                                         7,  29,  13,  8},
    {Static,     -1,                "(akt.)",                                     21,  29,  19,  8},
    {Static,     -1,                "Mannschaft",                                 42,  29,  50,  8},
    {Static,     -1,                "Sp",                                         97,  29,  12,  8},
    {Static,     -1,                "Tore",                                      115,  29,  20,  8},
    {Static,     -1,                "Punkte",                                    150,  29,  26,  8},
    {ListBox,    id::kTable,        "",                                            7,  38, 176, 34, kSortedRows},
    {PushButton, id::kExample,      "Beispielergebnis(se) zu dieser Endtabelle",   7,  80, 176, 14, kButton},
    {Static,     id::kFirstTeam1,   "",                                            7, 100,  64,  9, kCentered},
    {Static,     id::kFirstGoals1,  "",                                           73, 100,  14,  9, kCentered},
    {Static,     id::kFirstGoals2,  "",                                           91, 100,  14,  9, kCentered},
    {Static,     id::kFirstTeam2,   "",                                          107, 100,  64,  9, kCentered},
    {Static,     id::kSecondTeam1,  "",                                            7, 111,  64,  9, kCentered},
    {Static,     id::kSecondGoals1, "",                                           73, 111,  14,  9, kCentered},
    {Static,     id::kSecondGoals2, "",                                           91, 111,  14,  9, kCentered},
    {Static,     id::kSecondTeam2,  "",                                          107, 111,  64,  9, kCentered},
    {PushButton, id::kPrevious,     "&Vorherige",                                190,  38,  50, 14, kButton},
    {PushButton, id::kNext,         "&Nächste",                                  190,  56,  50, 14, kButton},
    {PushButton, id::kHelp,         "&Hilfe",                                    190,  88,  50, 14, kButton},
    {PushButton, id::kClose,        "&Schließen",                                190, 106,  50, 14, kButton},
};

// Two columns share the height: the last button ends at 106 + 14 = 120 and the second example row
// at 111 + 9 = 120, which leaves 7 of the 127 units below both. A third example row, at the
// present step of 11, would end at 131 and need a taller dialog. The width is fixed by the title,
// 7 + 233 = 240, and by the buttons, 190 + 50 = 240, again 7 short of 247. "Platz" spans 9 to 42
// so that it covers both "neu" and "(akt.)" beneath it; shifting either of those means shifting it
// as well. The example rows' space is part of this fixed size, whether or not they hold text.
constexpr DialogTemplate kDialog{
    id::kName,
    "Eine mögliche Endtabelle",
    0, 0, 247, 127, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
