#pragma once
// Shared pieces of the Qt backend tests: one services object for the whole
// test program, and a dialog that runs a script once it is on screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_services.h"
#include "platform/window.h"
#include "resources/dialogs/message_box.h"

namespace platform::qt::testing {

QtServices& Sys();

inline QtWindowHost& HostOf(const Window& window) {
    return dynamic_cast<QtWindowHost&>(window.Host());
}

template <class W = QWidget>
W* ControlOf(const Window& window, int id) {
    const ControlEntry* entry = HostOf(window).Find(id);
    return entry != nullptr ? qobject_cast<W*>(entry->widget) : nullptr;
}

// What a message box on screen shows: its text, the warning sign when it is
// shown, the buttons shown in their order.
struct ShownBox {
    QWidget* box = nullptr;
    QLabel* text = nullptr;
    QLabel* icon = nullptr;  // nullptr unless shown
    std::vector<QPushButton*> buttons;
};

inline ShownBox ShownMessageBox() {
    namespace id = resources::ids::message_box;
    auto control = [](QWidget* box, int idOfControl) {
        return box->findChild<QWidget*>(QStringLiteral("control_%1").arg(idOfControl));
    };
    ShownBox shown;
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || control(box, id::kText) == nullptr) return shown;
    shown.box = box;
    shown.text = qobject_cast<QLabel*>(control(box, id::kText));
    auto* icon = qobject_cast<QLabel*>(control(box, id::kIcon));
    if (icon != nullptr && !icon->isHidden()) shown.icon = icon;
    for (int button : {id::kOk, id::kYes, id::kNo, id::kCancel}) {
        auto* push = qobject_cast<QPushButton*>(control(box, button));
        if (push != nullptr && !push->isHidden()) shown.buttons.push_back(push);
    }
    return shown;
}

// Runs fn once the event loop that is about to start has shown its window.
inline void WhenShown(std::function<void()> fn) {
    QTimer::singleShot(0, [fn = std::move(fn)] { QTimer::singleShot(0, fn); });
}

// Clicks as the window system delivers them (press, release; for a double click
// press, release, press, double click, release), at a point of a widget.
void Click(QWidget* widget, QPoint pos);
void DoubleClick(QWidget* widget, QPoint pos);

class ScriptedDialog : public Dialog {
  public:
    using Script = std::function<void(ScriptedDialog&)>;
    ScriptedDialog(Services& services, std::string templateName, Script script)
        : Dialog(services, std::move(templateName)), script_(std::move(script)) {}
    ScriptedDialog(Window& parent, std::string templateName, Script script)
        : Dialog(parent, std::move(templateName)), script_(std::move(script)) {}

    void SetupWindow() override {
        ++setups;
        if (onSetup) onSetup(*this);
        WhenShown([this] {
            script_(*this);
            // A failed assertion leaves the script early; the dialog must still end.
            const bool end = endAfterScript || ::testing::Test::HasFailure();
            if (end && IsRealised() && !HostOf(*this).ended) EndDialog(-99);
        });
    }
    void Command(int id, int code) override {
        commands.emplace_back(id, code);
        if (onCommand) onCommand(id, code);
        Dialog::Command(id, code);
    }
    bool CanClose() override { return canClose; }
    void OnDestroy() override { ++destroys; }
    void Paint(Canvas& dc) override {
        if (onPaint) onPaint(dc);
    }
    ControlColors OnCtlColor(ControlKind kind, int id) override {
        return colors ? colors(kind, id) : ControlColors{};
    }
    void OnTimer(int timerId) override {
        if (onTimer) onTimer(timerId);
    }

    std::vector<std::pair<int, int>> commands;
    std::function<void(ScriptedDialog&)> onSetup;
    std::function<void(int, int)> onCommand;
    std::function<void(Canvas&)> onPaint;
    std::function<ControlColors(ControlKind, int)> colors;
    std::function<void(int)> onTimer;
    bool canClose = true;
    bool endAfterScript = true;  // false: something else ends the dialog
    int setups = 0;
    int destroys = 0;

  private:
    Script script_;
};

}  // namespace platform::qt::testing
