/*
 * Routes commands of windows and dialogs to the handlers registered for their ids. Command looks
 * an id up in handlers_ and passes an id without an entry to DefaultCommand, which a Dialog
 * overrides to end itself on OK or cancel. Closing goes through the attached host, so a backend
 * must call Attach before EndDialog or Close is used.
 */
#include "platform/window.h"

#include <cassert>

#include "platform/services.h"

namespace platform {

Window::Window(Services& services, Window* parent) : services_(services), parent_(parent) {}

Window::~Window() = default;

WindowHost& Window::Host() const {
    assert(host_ != nullptr && "window used before the backend realised it");
    return *host_;
}

void Window::Command(int id, int code) {
    auto it = handlers_.find(id);
    if (it != handlers_.end()) {
        it->second(code);
    } else {
        DefaultCommand(id, code);
    }
}

void Window::OnHelpButton(int id, const std::string& helpFile, int context) {
    helpButton_ = id;
    OnCommand(id,
              [this, &helpFile, context] { Sys().Help(helpFile, HelpCommand::Context, context); });
}

Dialog::Dialog(Window& parent, std::string templateName)
    : Window(parent.Sys(), &parent), templateName_(std::move(templateName)) {}

Dialog::Dialog(Services& services, std::string templateName)
    : Window(services, nullptr), templateName_(std::move(templateName)) {}

const resources::DialogTemplate* Dialog::Template() const {
    return resources::FindDialog(templateName_);
}

int Dialog::Execute() {
    return Sys().RunModal(*this);
}

void Dialog::DefaultCommand(int id, int code) {
    (void)code;
    // A handler registered for one of these two ids keeps Command from getting here, so it has to
    // ask CanClose and call EndDialog itself.
    if ((id == kIdOk || id == kIdCancel) && CanClose()) EndDialog(id);
}

FrameWindow::FrameWindow(Services& services, std::string title, int menuId, std::string iconName)
    : Window(services, nullptr),
      title_(std::move(title)),
      menuId_(menuId),
      iconName_(std::move(iconName)) {}

void FrameWindow::Close() {
    if (CanClose()) Host().Destroy();
}

}  // namespace platform
