#pragma once
// The control ids of the file open and file save dialogs (templates 32512 and
// 32513), which share one set of controls. The desktop shows the system's own
// file dialog with the templates' captions instead.

#include "resources/resources.h"

namespace resources::ids::file_dialogs {

inline constexpr char kOpenName[] = "32512";
inline constexpr char kSaveName[] = "32513";

inline constexpr int kFileName = 100;  // the typed name
inline constexpr int kPath = 101;      // the current folder
inline constexpr int kFiles = 102;
inline constexpr int kFolders = 103;  // to change to
inline constexpr int kOk = ids::kOk;
inline constexpr int kCancel = ids::kCancel;

}  // namespace resources::ids::file_dialogs
