#pragma once
// BuildDialog turns a dialog template into a DialogWidget with its controls
// and their QtWindowHost; the controls report back through Window::Command.

#include <QWidget>
#include <memory>

#include "platform/qt/dialog_widget.h"
#include "platform/qt/qt_host.h"
#include "platform/window.h"
#include "resources/resources.h"

namespace platform::qt {

// The host is created alongside and owned by the returned pair.
struct BuiltDialog {
    std::unique_ptr<DialogWidget> widget;
    std::unique_ptr<QtWindowHost> host;
};
BuiltDialog BuildDialog(Window& window, const resources::DialogTemplate& t, QWidget* parent);

}  // namespace platform::qt
