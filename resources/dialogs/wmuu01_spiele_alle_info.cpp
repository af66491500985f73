// The match information and result entry dialog. The two hidden statics mark
// where the flags are painted; the shoot-out fields are shown for knockout
// matches only.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id    text                     x    y   cx  cy  style
    {Static,     1135, "Spielinfo",             61,   3, 188,  9, kCentered},
    {Static,       -1, "",                      61,  23,  74, 48, kHiddenStatic},
    {Static,       -1, "",                     175,  23,  74, 48, kHiddenStatic},
    {Static,     1101, "",                      61,  77,  74, 10, kCentered},
    {Static,     1102, "",                     175,  77,  74, 10, kCentered},
    {Static,     1103, "",                      78,  94,  40, 10, kCentered},
    {Static,       -1, ":",                    137,  94,  38, 10, kCentered},
    {Static,     1104, "",                     192,  94,  40, 10, kCentered},
    {Edit,       1111, "",                      92, 111,  12, 12, kEdit},
    {Edit,       1112, "",                     206, 111,  12, 12, kEdit},
    {Edit,       1113, "",                      92, 127,  12, 12, kEdit | style::kHidden},
    {Static,     1115, "",                     125, 129,  60,  8, kCentered},
    {Edit,       1114, "",                     206, 127,  12, 12, kEdit | style::kHidden},
    {Static,       -1, "Anstoßzeit:",           12, 149,  60,  9},
    {Static,     1105, "30.06.",               107, 149,  25,  9, kCentered},
    {Static,     1106, "01:30 Uhr",            139, 149,  37,  9, kCentered},
    {Static,       -1, "Ihrer Zeit",           188, 149,  45,  9},
    {Static,     1136, "29.06.",               107, 164,  25,  9, kCentered | style::kHidden},
    {Static,     1107, "22:30 Uhr",            139, 164,  37,  9, kCentered},
    {Static,       -1, "Ortszeit",             188, 164,  45,  9},
    {Static,       -1, "Austragungsort:",       12, 186,  90,  8},
    {Static,       -1, "Stadion:",              12, 199,  90,  8},
    {Static,       -1, "Max. Zuschaueranzahl:", 12, 212,  90,  8},
    {Static,     1131, "",                     107, 186, 119,  8},
    {Static,     1132, "",                     107, 199, 119,  8},
    {Static,     1133, "",                     107, 212, 119,  8},
    {PushButton,    1, "&OK",                  250, 149,  50, 15, kButton},
    {PushButton,    2, "&Abbrechen",           250, 172,  50, 15, kButton},
    {PushButton,  998, "&Hilfe",               251, 204,  50, 15, kButton},
};

constexpr DialogTemplate kMatchInfo{
    "WMUU01_SPIELE_ALLE_INFO",
    "Spielinformationen",
    0, 0, 314, 227, "System", 10, kControls};
// clang-format on
const Registration registerMatchInfo(kMatchInfo);

}  // namespace
}  // namespace resources::dialogs
