#pragma once
// The Qt window of a modal dialog: paints the client area through the
// window, turns Return, Escape, F1 and the close box into commands.

#include <QDialog>

#include "platform/window.h"

namespace platform::qt {

class QtWindowHost;

class DialogWidget final : public QDialog {
  public:
    DialogWidget(Window& window, QWidget* parent);
    void SetHost(QtWindowHost* host) { host_ = host; }
    QtWindowHost* Host() const { return host_; }
    Window& Owner() const { return window_; }
    // What the client area is filled with before the window paints on it.
    QColor Background() const;

    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // Return, Escape and F1 as a dialog treats them; true when consumed.
    bool DialogKey(QKeyEvent* event, QObject* target);

    Window& window_;
    QtWindowHost* host_ = nullptr;
};

}  // namespace platform::qt
