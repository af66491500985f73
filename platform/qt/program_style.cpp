#include "platform/qt/program_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

namespace platform::qt {
namespace {

// An icon that asks for the real one the first time anything about it is
// wanted, and then answers as that one does.
class DeferredIconEngine final : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Real().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Real().availableSizes(mode, state);
    }
    // Asked when the icon is set; the style always has this one.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    const QIcon& Real() {
        if (!real_) real_ = make_();
        return *real_;
    }

    std::function<QIcon()> make_;
    std::optional<QIcon> real_;
};

}  // namespace

ProgramStyle::ProgramStyle(QStyle* base) : QProxyStyle(base) {}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    // The menu bar asks with no option, for the widget it belongs to; the icon
    // depends on nothing else but the layout direction.
    if (icon != SP_ToolBarHorizontalExtensionButton || option != nullptr)
        return QProxyStyle::standardIcon(icon, option, widget);
    QPointer<QWidget> owner(const_cast<QWidget*>(widget));
    QPointer<QStyle> style(baseStyle());
    return QIcon(new DeferredIconEngine([icon, owner, style] {
        return style ? style->standardIcon(icon, nullptr, owner.data()) : QIcon();
    }));
}

}  // namespace platform::qt
