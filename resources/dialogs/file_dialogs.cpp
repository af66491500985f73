// The file open and file save dialogs of the results file. The desktop uses
// the system's own file dialog with these captions.

#include "resources/dialog_registry.h"

namespace resources {
namespace {

// clang-format off
constexpr ControlTemplate kFileControls[] = {
    {Control::Static,        -1,  "Datei&name:",     6,   6,  40,  9},
    {Control::Edit,          100, "",               50,   5, 120, 12, style::kBorder | style::kTabStop},
    {Control::Static,        -1,  "Pfad:",           6,  22,  40,  9},
    {Control::Static,        101, "",               50,  22, 170,  9},
    {Control::Static,        -1,  "&Dateien:",       6,  36,  70,  9},
    {Control::ListBox,       102, "",                6,  46, 100,  82, style::kSort | style::kVScroll | style::kBorder | style::kNotify | style::kTabStop},
    {Control::Static,        -1,  "&Verzeichnisse:", 114, 36,  70,  9},
    {Control::ListBox,       103, "",              114,  46, 100,  82, style::kSort | style::kVScroll | style::kBorder | style::kNotify | style::kTabStop},
    {Control::DefPushButton, 1,   "&OK",           226,   5,  50,  14, style::kTabStop},
    {Control::PushButton,    2,   "&Abbrechen",    226,  24,  50,  14, style::kTabStop},
};
// clang-format on

constexpr DialogTemplate kOpen{"32512", "Ergebnisdatei öffnen", 0, 0, 282, 134, "System", 10,
                               kFileControls};
constexpr DialogTemplate kSave{"32513", "Ergebnisdatei speichern unter", 0, 0, 282, 134, "System",
                               10, kFileControls};

const Registration registerOpen(kOpen);
const Registration registerSave(kSave);

}  // namespace
}  // namespace resources
