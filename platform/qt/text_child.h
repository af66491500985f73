#pragma once
// A child window of one static text over a window's client area, as
// WindowHost::OpenTextChild makes it: its background and its text coloured
// as the child window answers, its mouse moves passed to that window.

#include <QLabel>
#include <QWidget>

#include "platform/window.h"

namespace platform::qt {

class TextChildWidget final : public QWidget {
  public:
    TextChildWidget(Window& child, QWidget* parent, const QRect& rect, const QRect& textRect,
                    const QString& text);
    Window& Child() const { return child_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    Window& child_;
    QLabel* label_;
};

}  // namespace platform::qt
