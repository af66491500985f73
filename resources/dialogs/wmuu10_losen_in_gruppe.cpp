// Lots in a group: the table, the contested place and its candidates.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind        id  text              x   y   cx  cy  style
    {Static,     2031, "",               7,  6, 180, 10},
    {ListBox,    2001, "",               7, 18, 180, 34, kSortedRows},
    {Static,     2033, "",               7, 60, 240, 10},
    {Static,     2034, "",               7, 76,  60, 10},
    {ListBox,    2002, "",              70, 74, 100, 34, kRows},
    {PushButton,    1, "&Los",         254, 18,  50, 14, kButton},
    {PushButton, 2013, "A&nnullieren", 254, 38,  50, 14, kButton},
    {PushButton, 2012, "&Beenden",     254, 58,  50, 14, kButton},
    {PushButton,    2, "&Abbrechen",   254, 78,  50, 14, kButton},
    {PushButton, 2011, "&Hilfe",       254, 98,  50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU10_LOSEN_IN_GRUPPE",
    "Losverfahren",
    0, 0, 311, 119, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
