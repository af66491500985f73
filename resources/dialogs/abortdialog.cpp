// Shown while a printout is being printed; the three lines are filled with the
// document title, the printer and its port.

#include "resources/dialogs/abortdialog.h"

#include "resources/dialogs/template_styles.h"

namespace resources::dialogs {
namespace {

namespace id = ids::abortdialog;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id             text                 x   y   cx  cy  style
    {Static,     id::kDocument, "%s",                5,  8, 150,  9, kCentered},
    {Static,     id::kPrinter,  "auf dem %s",        5, 19, 150,  9, kCentered},
    {Static,     id::kPort,     "verbunden mit %s",  5, 30, 150,  9, kCentered},
    {PushButton, id::kCancel,   "Abbrechen",        55, 48,  50, 14, kButton},
};

constexpr DialogTemplate kDialog{
    id::kName,
    "Drucken",
    0, 0, 160, 69, "System", 10, kControls};
// clang-format on
const Registration registerDialog(kDialog);

}  // namespace
}  // namespace resources::dialogs
