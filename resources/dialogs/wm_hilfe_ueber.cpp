// The About box. The maker and its contact data are made up: a town that does
// not exist and numbers of zeros.

#include "resources/dialogs/wm_hilfe_ueber.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::wm_hilfe_ueber;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind         id      text                                  x    y   cx  cy  style
    {Static,        -1,      "Turnierwart 2.0",                    5,   6, 161, 10, kCentered},
    {Static,        -1,      "Turnierverwaltungs- und Analyseprogramm zur Fußball - WM 1994",
                                                                  5,  19, 161, 18, kCentered},
    {DefPushButton, id::kOk, "OK",                                60,  45,  50, 14, kButton},
    {Static,        -1,      "Copyright © 1994",                   5,  68, 161,  9, kCentered},
    {Static,        -1,      "Velmora Software",                   5,  78, 161,  9, kCentered},
    {Static,        -1,      "",                                   7,  95, 157,  1, style::kSunken},
    {Static,        -1,      "Postanschrift:",                     7, 102,  52,  9},
    {Static,        -1,      "Velmora Software",                  62, 102, 102,  9},
    {Static,        -1,      "Erfundener Weg 1",                  62, 111, 102,  9},
    {Static,        -1,      "00000 Nirgendheim",                 62, 120, 102,  9},
    {Static,        -1,      "Telefax:",                           7, 133,  52,  9},
    {Static,        -1,      "0000 / 00 00 00",                   62, 133, 102,  9},
    {Static,        -1,      "CompuServe:",                        7, 146,  52,  9},
    {Static,        -1,      "00000,0000",                        62, 146, 102,  9},
};

constexpr DialogTemplate kAbout{
    id::kName,
    "Info",
    0, 0, 171, 171, "System", 10, kControls};
// clang-format on
const Registration registerAbout(kAbout);

}  // namespace
}  // namespace resources::dialogs
