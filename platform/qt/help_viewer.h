#pragma once
// The program's own help viewer: a window beside the program (not modal, so it
// stays usable while a dialog is open) that shows one topic of a help file at a
// time, with links to other topics, the contents topic and a way back. Show is
// the one entry point; it takes the commands the program sends to help.

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "platform/helpfile.h"
#include "platform/services.h"

class QPushButton;

namespace platform::qt {

class HelpViewer final : public QWidget {
  public:
    HelpViewer();

    // owner: the window the help is for; the viewer first opens beside it and
    // keeps its place for the rest of the run.
    void Show(const std::string& path, HelpCommand command, int context, QWidget* owner = nullptr);

    // What is shown: the context number of the topic (0 for a message) and the text.
    int CurrentContext() const { return current_; }
    QString ShownText() const { return browser_->toPlainText(); }
    QTextBrowser* Browser() const { return browser_; }
    void Follow(int context);
    void Back();
    void Contents();

  protected:
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool Load(const std::string& path);
    void ShowTopic(const HelpTopic* topic, bool remember);
    void ShowMessage(const QString& message);

    QTextBrowser* browser_;
    QPushButton* back_;
    QPushButton* contents_;
    std::optional<HelpFile> file_;
    std::string path_;
    std::vector<int> history_;
    int current_ = 0;
    std::optional<QPoint> place_;
    QPointer<QWidget> returnTo_;  // the window that had the keyboard before
};

}  // namespace platform::qt
