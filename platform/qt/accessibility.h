#pragma once
// What the Qt backend tells a screen reader beyond Qt's own: the names of the
// controls by the platform's label rule (platform/accessibility.h), list rows
// without their tab characters, and the parts a window paints itself as
// elements of its window (Window::AccessibleAreas).

#include <vector>

#include "platform/qt/qt_host.h"

class QListWidget;

namespace platform::qt {

// Names the fields, lists, combo boxes and scroll bars of a built dialog by
// the text before them; buttons and texts keep Qt's names from their text.
void NameControls(const std::vector<ControlEntry>& controls);
// The rows of a list are read as SpokenRow says them, from now on.
void SpeakRows(QListWidget* list);
// Makes the Qt windows of our dialogs and of the main window's client area
// tell of their painted parts; once per process.
void InstallAccessibleAreas();

}  // namespace platform::qt
