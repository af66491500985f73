// The match information and result entry dialog. The two hidden statics mark
// where the flags are painted; the shoot-out fields are shown for knockout
// matches only.

#include "resources/dialogs/wmuu01_spiele_alle_info.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wmuu01;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id                  text                       x    y   cx  cy  style
    {Static,     id::kHeading,       "Spielinfo",              61,   3, 188,  9, kCentered},
    {Static,     -1,                 "",                       61,  23,  74, 48, kHiddenStatic},
    {Static,     -1,                 "",                      175,  23,  74, 48, kHiddenStatic},
    {Static,     id::kTeam1,         "",                       61,  77,  74, 10, kCentered},
    {Static,     id::kTeam2,         "",                      175,  77,  74, 10, kCentered},
    {Static,     id::kCode1,         "",                       78,  94,  40, 10, kCentered},
    {Static,     -1,                 ":",                     137,  94,  38, 10, kCentered},
    {Static,     id::kCode2,         "",                      192,  94,  40, 10, kCentered},
    {Edit,       id::kGoals1,        "",                       92, 111,  12, 12, kEdit},
    {Edit,       id::kGoals2,        "",                      206, 111,  12, 12, kEdit},
    {Edit,       id::kPenalties1,    "",                       92, 127,  12, 12, kEdit | style::kHidden},
    {Static,     id::kShootOutLabel, "",                      125, 129,  60,  8, kCentered},
    {Edit,       id::kPenalties2,    "",                      206, 127,  12, 12, kEdit | style::kHidden},
    {Static,     -1,                 "Anstoßzeit:",            12, 149,  60,  9},
    {Static,     id::kReferenceDate, "30.06.",                107, 149,  25,  9, kCentered},
    {Static,     id::kReferenceTime, "01:30 Uhr",             139, 149,  37,  9, kCentered},
    {Static,     -1,                 "Ihrer Zeit",            188, 149,  45,  9},
    {Static,     id::kLocalDate,     "29.06.",                107, 164,  25,  9, kCentered | style::kHidden},
    {Static,     id::kLocalTime,     "22:30 Uhr",             139, 164,  37,  9, kCentered},
    {Static,     -1,                 "Ortszeit",              188, 164,  45,  9},
    {Static,     -1,                 "Austragungsort:",        12, 186,  90,  8},
    {Static,     -1,                 "Stadion:",               12, 199,  90,  8},
    {Static,     -1,                 "Max. Zuschaueranzahl:",  12, 212,  90,  8},
    {Static,     id::kCity,          "",                      107, 186, 119,  8},
    {Static,     id::kStadium,       "",                      107, 199, 119,  8},
    {Static,     id::kCapacity,      "",                      107, 212, 119,  8},
    {PushButton, id::kOk,            "&OK",                   250, 149,  50, 15, kButton},
    {PushButton, id::kCancel,        "&Abbrechen",            250, 172,  50, 15, kButton},
    {PushButton, id::kHelp,          "&Hilfe",                250, 204,  50, 15, kButton},
};

// The flag places have the id -1, for which FindControl returns null, so they are reached by their
// index in kControls, counted from 0: the heading is entry 0 and the flags are entries 1 and 2.
// This applies the same test as FindPlaceholder, so a row moved into their place that is no
// placeholder stops the build. The order of the two matters as well and is not tested here: entry
// 1 is the left place at x 61, for team 1, and entry 2 the right one at x 175.
static_assert(IsPlaceholder(kControls[id::kTeam1Flag.index]) &&
              IsPlaceholder(kControls[id::kTeam2Flag.index]));
// The colon is found by its index too: after the heading, two flags, two team names and the first
// code it is entry 6. Adding or removing a row above it shifts it, and kColon in the header has to
// move along.
static_assert(kControls[id::kColon].text == ":");

// The controls of a team share one centre line, which a change of position or width should keep.
// For team 1 it is x 98: the name gives 61 + 74 / 2, the code 78 + 40 / 2 and the goals 92 + 12 /
// 2. For team 2 it is x 212, from 175 + 37, 192 + 20 and 206 + 6.
constexpr DialogTemplate kMatchInfo{
    id::kName,
    "Spielinformationen",
    0, 0, 314, 227, "System", 10, kControls};
// clang-format on
const Registration registerMatchInfo(kMatchInfo);

}  // namespace
}  // namespace resources::dialogs
