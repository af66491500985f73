// One group: its matches, its table with column heads over the table's tab
// stops, and two status lines.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind        id  text             x    y   cx  cy  style
    {Static,     1531, "",              7,  14, 170, 10},
    {ListBox,    1501, "",              7,  26, 232, 58, kSortedRows},
    {Static,     1532, "",              7,  95, 170, 10},
    {Static,       -1, "Pl",            9, 107,  16,  8},
    {Static,       -1, "Mannschaft",   29, 107,  50,  8},
    {Static,       -1, "Sp",           84, 107,  12,  8},
    {Static,       -1, "g",           107, 107,   8,  8},
    {Static,       -1, "u",           117, 107,   8,  8},
    {Static,       -1, "v",           127, 107,   8,  8},
    {Static,       -1, "Tore",        157, 107,  22,  8},
    {Static,       -1, "Punkte",      201, 107,  28,  8},
    {ListBox,    1502, "",              7, 116, 204, 34, kSortedRows},
    {Static,     1533, "",              7, 159, 170, 10},
    {Static,     1534, "",              7, 172, 170, 10},
    {PushButton,    1, "&Bearbeiten", 247,  14,  50, 14, kButton},
    {PushButton, 1514, "&Analyse",    247,  34,  50, 14, kButton},
    {PushButton, 1513, "&Losen",      247,  54,  50, 14, kButton},
    {PushButton, 1515, "&Vorherige",  247,  74,  50, 14, kButton},
    {PushButton, 1516, "&Nächste",    247,  94,  50, 14, kButton},
    {PushButton, 1517, "&Drucken",    247, 114,  50, 14, kButton},
    {PushButton, 1511, "&Hilfe",      247, 134,  50, 14, kButton},
    {PushButton,    2, "&Schließen",  247, 154,  50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU05_SPIELE_EINER_GRUPPE",
    "Information und Übersicht über alle Spiele einer Gruppe",
    0, 0, 304, 189, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
