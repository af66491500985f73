#pragma once
// The Qt windows of the main window: the frame with its menu bar, and the
// client area it paints and hands keys and the mouse to.

#include <QMainWindow>
#include <QWidget>

#include "platform/window.h"

namespace platform::qt {

class ClientWidget final : public QWidget {
  public:
    explicit ClientWidget(Window& window, QWidget* parent);
    Window& Owner() const { return window_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    Window& window_;
};

class FrameWidget final : public QMainWindow {
  public:
    explicit FrameWidget(FrameWindow& window);
    ClientWidget* Client() const { return client_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    FrameWindow& window_;
    ClientWidget* client_;
};

}  // namespace platform::qt
