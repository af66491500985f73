/*
 * Shows one text in a QLabel laid over a widget that paints its own background. The child window
 * decides both colours through OnCtlColor: the text colour is asked for once, during construction,
 * the background at each paint. Mouse moves go back to that window, which is held by reference and
 * so must outlive the widget.
 */
#include "platform/qt/text_child.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/conversions.h"

namespace platform::qt {

TextChildWidget::TextChildWidget(Window& child, QWidget* parent, const QRect& rect,
                                 const QRect& textRect, const QString& text)
    : QWidget(parent), child_(child), label_(new QLabel(this)) {
    setGeometry(rect);
    setMouseTracking(true);
    // Plain text keeps Qt from reading markup-like characters in the text as rich text.
    label_->setTextFormat(Qt::PlainText);
    label_->setText(text);
    label_->setGeometry(textRect);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label lies on the window's own background; the window takes its mouse.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setAutoFillBackground(false);
    const ControlColors colors = child_.OnCtlColor(ControlKind::Static, -1);
    if (colors.handled && colors.textColor) {
        QPalette palette = label_->palette();
        palette.setColor(QPalette::WindowText, ToQColor(*colors.textColor));
        label_->setPalette(palette);
    }
}

void TextChildWidget::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    const ControlColors colors = child_.OnCtlColor(ControlKind::Dialog, 0);
    // The palette colour stays when the child does not handle the request or answers with a null
    // brush.
    QColor background = palette().color(QPalette::Window);
    if (colors.handled && !colors.brush.null) background = ToQColor(colors.brush.color);
    painter.fillRect(rect(), background);
}

void TextChildWidget::mouseMoveEvent(QMouseEvent* event) {
    child_.OnMouseMove({event->pos().x(), event->pos().y()});
}

}  // namespace platform::qt
