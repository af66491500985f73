/*
 * Runs a message box as a dialog whose layout follows from its text. The constructor turns the
 * style into buttons_, an ordered list of ids that the rest depends on: SetupWindow shows those
 * buttons and focuses the first, Answer checks commands against them, and ArrangeMessageBox places
 * them in that order. ArrangeMessageBox works on a dialog already built and takes just margins and
 * smallest button sizes from the template. It also reads the window title for the width, so the
 * caption must be set before it runs.
 */
#include "platform/qt/message_box.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "platform/qt/conversions.h"
#include "platform/services.h"
#include "resources/dialogs/message_box.h"

namespace platform::qt {
namespace {

namespace id = resources::ids::message_box;

// The order has meaning: the first button is the default, and the last answers Escape when there
// is no Cancel. The list is never empty, as an unknown style gives OK alone, so front() and back()
// can be used freely.
std::vector<int> ButtonsOf(unsigned style) {
    switch (style & kMbButtonMask) {
        case kMbOkCancel:
            return {id::kOk, id::kCancel};
        case kMbYesNoCancel:
            return {id::kYes, id::kNo, id::kCancel};
        case kMbYesNo:
            return {id::kYes, id::kNo};
        default:
            return {id::kOk};
    }
}

// A letter without Alt presses the shown button it is the mnemonic of.
class PlainMnemonics final : public QObject {
  public:
    // The box is the QObject parent and deletes the filter with itself.
    PlainMnemonics(QWidget* box, std::vector<QPushButton*> buttons)
        : QObject(box), buttons_(std::move(buttons)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Shift is let through, because the comparison below is made in lower case.
        if ((key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) ||
            key->text().size() != 1 || !key->text()[0].isLetter()) {
            return QObject::eventFilter(watched, event);
        }
        const QChar letter = key->text()[0].toLower();
        for (QPushButton* button : buttons_) {
            const QString text = button->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            // For "&Yes" the ampersand is at 0 and the mnemonic is "y". The bounds test covers a
            // text that ends in an ampersand.
            if (amp >= 0 && amp + 1 < text.size() && text[amp + 1].toLower() == letter) {
                // Leads to the button's clicked signal as a mouse click would; returning true
                // keeps the key from being handled a second time.
                button->animateClick();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::vector<QPushButton*> buttons_;
};

}  // namespace

MessageBoxDialog::MessageBoxDialog(Services& services, std::string text, std::string caption,
                                   unsigned style)
    : Dialog(services, id::kName),
      text_(std::move(text)),
      caption_(std::move(caption)),
      style_(style),
      buttons_(ButtonsOf(style)) {
    // Handlers are set for buttons that may be hidden as well, since Return and Escape can send OK
    // or Cancel to a box without them; Answer sorts that out.
    for (int button : {id::kOk, id::kYes, id::kNo}) {
        OnCommand(button, [this, button] { Answer(button); });
    }
    OnCommand(id::kCancel, [this] { Answer(id::kCancel); });
}

bool MessageBoxDialog::Warns() const {
    // Compares with the whole value, so a style that shares just some of its bits does not count
    // as a warning.
    return (style_ & kMbIconExclamation) == kMbIconExclamation;
}

void MessageBoxDialog::SetupWindow() {
    Host().SetCaption(caption_);
    Host().Show(id::kIcon, Warns());
    for (int button : {id::kOk, id::kYes, id::kNo, id::kCancel}) {
        Host().Show(button, std::find(buttons_.begin(), buttons_.end(), button) != buttons_.end());
    }
    Host().SetFocus(buttons_.front());
}

// In a Yes/No box, Cancel ends the dialog with No and OK ends it with Yes; in a box with OK alone,
// Cancel gives OK. Yes or No sent to a box without that button is ignored.
void MessageBoxDialog::Answer(int button) {
    if (std::find(buttons_.begin(), buttons_.end(), button) != buttons_.end()) {
        EndDialog(button);
    } else if (button == id::kCancel) {
        EndDialog(buttons_.back());  // Escape or the close box
    } else if (button == id::kOk) {
        EndDialog(buttons_.front());  // Return where no button has the focus
    }
}

void ArrangeMessageBox(const MessageBoxDialog& box, const BuiltDialog& built) {
    DialogWidget& widget = *built.widget;
    const QtWindowHost& host = *built.host;
    const DialogBase& base = host.Base();
    const resources::DialogTemplate& t = *box.Template();
    // Both lookups are dereferenced unchecked, so the template must contain the icon and the OK
    // button. Their x positions serve as measures here: the icon's as the margin, OK's as the gap
    // between buttons.
    const resources::ControlTemplate& iconPlace = *resources::FindControl(t, id::kIcon);
    const resources::ControlTemplate& buttonPlace = *resources::FindControl(t, id::kOk);
    const int margin = base.X(iconPlace.x);
    const int gap = base.X(buttonPlace.x);

    int textLeft = margin;
    int contentBottom = margin;
    if (box.Warns()) {
        auto* icon = qobject_cast<QLabel*>(host.Find(id::kIcon)->widget);
        const int size =
            widget.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &widget);
        icon->setPixmap(widget.style()
                            ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &widget)
                            .pixmap(size, size));
        icon->setGeometry(margin, margin, size, size);
        // With a margin of 10 and an icon of 32, the text starts at 52; without an icon it starts
        // at 10.
        textLeft = margin + size + margin;
        contentBottom = margin + size;
    }

    // The text as it is, ampersands included: it has no control to lead to.
    auto* label = qobject_cast<QLabel*>(host.Find(id::kText)->widget);
    const QString text = FromUtf8(box.Message());
    label->setText(text);
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const QWidget* owner = widget.parentWidget();
    // The owner's screen decides, so a box on a second monitor is measured for that one; 640
    // applies when no screen is known.
    const QScreen* screen = owner != nullptr ? owner->screen() : QApplication::primaryScreen();
    const int room = screen != nullptr ? screen->availableGeometry().width() * 2 / 3 : 640;
    const int textWidth = std::min(widest + 2, room);
    // At least one line high, so an empty message still takes up a line.
    const int textHeight = std::max(label->heightForWidth(textWidth), metrics.height());
    label->setGeometry(textLeft, margin, textWidth, textHeight);
    // The buttons go below whichever reaches lower, icon or text.
    contentBottom = std::max(contentBottom, margin + textHeight);

    std::vector<QPushButton*> buttons;
    int buttonWidth = base.X(buttonPlace.cx);
    int buttonHeight = base.Y(buttonPlace.cy);
    for (int button : box.Buttons()) {
        auto* push = qobject_cast<QPushButton*>(host.Find(button)->widget);
        buttons.push_back(push);
        // The buttons share one size, grown to fit the longest label; the template's size is the
        // minimum.
        buttonWidth = std::max(buttonWidth, push->sizeHint().width());
        buttonHeight = std::max(buttonHeight, push->sizeHint().height());
    }
    // Three buttons of 80 with a gap of 8 take 3 * 88 - 8 = 256: no gap follows the last.
    const int row = static_cast<int>(buttons.size()) * (buttonWidth + gap) - gap;

    // At least as wide as the caption with the title bar's buttons beside it.
    QFont titleFont = widget.font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int captionWidth = title.horizontalAdvance(widget.windowTitle()) + 6 * title.height();
    const int width =
        std::max({textLeft + textWidth + margin, margin + row + margin, captionWidth});
    const int buttonTop = contentBottom + margin;
    // Aligned to the right: with width 400, margin 10 and row 256 the first button starts at 134,
    // and the third ends at 390.
    int x = width - margin - row;
    for (QPushButton* push : buttons) {
        push->setGeometry(x, buttonTop, buttonWidth, buttonHeight);
        push->setDefault(push == buttons.front());
        x += buttonWidth + gap;
    }
    // Comes after the widths of text, buttons and caption are settled; the user cannot resize the
    // box.
    widget.setFixedSize(width, buttonTop + buttonHeight + margin);

    auto* mnemonics = new PlainMnemonics(&widget, buttons);
    widget.installEventFilter(mnemonics);
    // The focused button receives a key before the dialog does, so the filter is installed on the
    // buttons too.
    for (QPushButton* push : buttons) push->installEventFilter(mnemonics);
}

}  // namespace platform::qt
