// One possible final table, with an example result of the open matches
// (team, goals, goals, team per line) under it.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind        id  text                                           x    y   cx  cy  style
    {Static,     2631, "",                                            7,   6, 233, 10},
    {Static,       -1, "Platz",                                       9,  20,  33,  8, kCentered},
    {Static,       -1, "neu",                                         9,  29,  14,  8},
    {Static,       -1, "(akt.)",                                     24,  29,  18,  8},
    {Static,       -1, "Mannschaft",                                 42,  29,  50,  8},
    {Static,       -1, "Sp",                                         97,  29,  12,  8},
    {Static,       -1, "Tore",                                      115,  29,  20,  8},
    {Static,       -1, "Punkte",                                    150,  29,  26,  8},
    {ListBox,    2601, "",                                            7,  38, 176, 34, kSortedRows},
    {PushButton, 2618, "Beispielergebnis(se) zu dieser Endtabelle",   7,  80, 176, 14, kButton},
    {Static,     2641, "",                                            7, 100,  64,  9, kCentered},
    {Static,     2651, "",                                           73, 100,  14,  9, kCentered},
    {Static,     2652, "",                                           91, 100,  14,  9, kCentered},
    {Static,     2642, "",                                          107, 100,  64,  9, kCentered},
    {Static,     2643, "",                                            7, 111,  64,  9, kCentered},
    {Static,     2653, "",                                           73, 111,  14,  9, kCentered},
    {Static,     2654, "",                                           91, 111,  14,  9, kCentered},
    {Static,     2644, "",                                          107, 111,  64,  9, kCentered},
    {PushButton, 2615, "&Vorherige",                                190,  38,  50, 14, kButton},
    {PushButton, 2616, "&Nächste",                                  190,  56,  50, 14, kButton},
    {PushButton, 2611, "&Hilfe",                                    190,  88,  50, 14, kButton},
    {PushButton,    2, "&Schließen",                                190, 106,  50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU16_BEISPIEL_FUER_MUSTERER",
    "Eine mögliche Endtabelle",
    0, 0, 247, 127, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
