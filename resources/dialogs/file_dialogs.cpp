// The file open and file save dialogs of the results file. The desktop uses
// the system's own file dialog with these captions.

#include "resources/dialogs/file_dialogs.h"

#include "resources/dialog_registry.h"

namespace resources {
namespace {

namespace id = ids::file_dialogs;

// clang-format off
constexpr ControlTemplate kFileControls[] = {
    {Control::Static,        -1,            "Datei&name:",       6,  6,  40,  9},
    {Control::Edit,          id::kFileName, "",                 50,  5, 120, 12, style::kBorder | style::kTabStop},
    {Control::Static,        -1,            "Pfad:",             6, 22,  40,  9},
    {Control::Static,        id::kPath,     "",                 50, 22, 170,  9},
    {Control::Static,        -1,            "&Dateien:",         6, 36,  70,  9},
    {Control::ListBox,       id::kFiles,    "",                  6, 46, 100, 82, style::kSort | style::kVScroll | style::kBorder | style::kNotify | style::kTabStop},
    {Control::Static,        -1,            "&Verzeichnisse:", 114, 36,  70,  9},
    {Control::ListBox,       id::kFolders,  "",                114, 46, 100, 82, style::kSort | style::kVScroll | style::kBorder | style::kNotify | style::kTabStop},
    {Control::DefPushButton, id::kOk,       "&OK",             226,  5,  50, 14, style::kTabStop},
    {Control::PushButton,    id::kCancel,   "&Abbrechen",      226, 24,  50, 14, style::kTabStop},
};
// clang-format on

constexpr DialogTemplate kOpen{id::kOpenName, "Ergebnisdatei öffnen", 0, 0, 282, 134, "System", 10,
                               kFileControls};
// Both templates point at the same kFileControls, so moving or adding a control changes both
// dialogs, while the size is written out in each. The buttons end at 226 + 50 = 276 and the lists
// at 46 + 82 = 128, which leaves 6 units to the right and below in 282 × 134. A control that grows
// past that needs the new size in both.
constexpr DialogTemplate kSave{
    id::kSaveName, "Ergebnisdatei speichern unter", 0, 0, 282, 134, "System", 10, kFileControls};

// The registry keeps the address of the template, which stays valid because kOpen has static
// storage.
const Registration registerOpen(kOpen);
// The names are digits but are stored and looked up as text.
const Registration registerSave(kSave);

}  // namespace
}  // namespace resources
