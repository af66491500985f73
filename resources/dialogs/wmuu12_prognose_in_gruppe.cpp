// The analysis of a group: its matches and its table with the possible places
// and the qualification of each team.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind        id  text                     x    y   cx  cy  style
    {Static,     2231, "",                      7,   6, 200, 10},
    {ListBox,    2201, "",                      7,  18, 236, 50, kSortedRows},
    {Static,     2232, "",                      7,  74, 200, 10},
    {Static,       -1, "mögliche Plazierung", 162,  86,  76,  8, kCentered},
    {Static,       -1, "Pl",                    9,  95,  16,  8},
    {Static,       -1, "Mannschaft",           29,  95,  50,  8},
    {Static,       -1, "Sp",                   84,  95,  12,  8},
    {Static,       -1, "Tore",                109,  95,  24,  8},
    {Static,       -1, "Punkte",              146,  95,  26,  8},
    {Static,       -1, "max",                 172,  95,  16,  8, kCentered},
    {Static,       -1, "aeK",                 192,  95,  16,  8, kCentered},
    {Static,       -1, "min",                 212,  95,  16,  8, kCentered},
    {Static,       -1, "Qualifizierung",      241,  95,  58,  8},
    {ListBox,    2202, "",                      7, 104, 292, 34, kSortedRows},
    {Static,     2233, "",                      7, 144, 292, 10},
    {PushButton,    1, "&Endtabellen",          7, 161,  56, 14, kButton},
    {PushButton, 2211, "&Hilfe",              183, 161,  56, 14, kButton},
    {PushButton,    2, "&Schließen",          243, 161,  56, 14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU12_PROGNOSE_IN_GRUPPE",
    "Analyse",
    0, 0, 306, 182, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
