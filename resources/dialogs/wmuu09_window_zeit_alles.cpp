// The clock: the time at the reference place on top, the nine venues with their
// local times on the map, each time label under its city.

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind        id  text            x    y   cx  cy  style
    {Static,     1908, "",            15,   6, 124, 10},
    {Static,     1909, "",           141,   6,  72, 10},
    {Static,     1910, "",           216,   6,  26, 10, style::kRight},
    {Static,     1911, "",           244,   6,  10, 10},
    {Static,     1912, "",           256,   6,  14, 10},
    {Static,     1921, "",            30, 126,  53,  8},
    {Static,     1931, "",            30, 134,  53,  8},
    {Static,     1922, "",            14, 101,  53,  8},
    {Static,     1932, "",            14, 109,  53,  8},
    {Static,     1923, "",           166,  59,  53,  8},
    {Static,     1933, "",           166,  67,  53,  8},
    {Static,     1924, "",           109,  75,  53,  8},
    {Static,     1934, "",           109,  83,  53,  8},
    {Static,     1925, "",           244,  50,  53,  8},
    {Static,     1935, "",           244,  58,  53,  8},
    {Static,     1926, "",           135, 135,  53,  8},
    {Static,     1936, "",           135, 143,  53,  8},
    {Static,     1927, "",           244,  70,  53,  8},
    {Static,     1937, "",           244,  78,  53,  8},
    {Static,     1928, "",           227, 145,  53,  8},
    {Static,     1938, "",           227, 153,  53,  8},
    {Static,     1929, "",           239,  90,  58,  8},
    {Static,     1939, "",           239,  98,  58,  8},
    {PushButton,    2, "&Schließen", 241, 177,  50, 15, kButton},
    {PushButton, 1991, "&Hilfe",     241, 197,  50, 15, kButton},
};

constexpr DialogTemplate kDialog{
    "WMUU09_WINDOW_ZEIT_ALLES",
    "Zeitanzeige",
    0, 0, 300, 220, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
