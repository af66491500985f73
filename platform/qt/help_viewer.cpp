/*
 * Shows one topic of a help file at a time as HTML in a window that is hidden and reused. Show
 * loads the file if needed, picks a topic by command and passes it to ShowTopic; links come back
 * as "topic:" addresses through Follow. current_ is the context on show, 0 for a message, and
 * history_ holds the contexts left behind, which Back takes from the end. Both belong to the
 * loaded file and are reset when Load reads another. After a failed load file_ is empty, and
 * Follow, Back and Contents do nothing.
 */
#include "platform/qt/help_viewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/modal_windows.h"
#include "platform/qt/viewer_texts.h"

namespace platform::qt {
namespace {

QString Escaped(const std::string& text) {
    // Escaping comes first; the other way round the "<br>" tags would be escaped as well.
    return QString::fromStdString(text).toHtmlEscaped().replace(QLatin1Char('\n'),
                                                                QStringLiteral("<br>"));
}

QString TopicHtml(const HelpTopic& topic) {
    QString html = QStringLiteral("<h2>%1</h2>").arg(Escaped(topic.title));
    for (const HelpParagraph& paragraph : topic.paragraphs) {
        QString body;
        for (const HelpSpan& span : paragraph.spans) {
            if (span.link != 0) {
                // The number is filled in before the text, so a "%1" within the text is not taken
                // for a placeholder.
                body += QStringLiteral("<a href=\"topic:%1\">%2</a>")
                            .arg(span.link)
                            .arg(Escaped(span.text));
            } else {
                body += Escaped(span.text);
            }
        }
        // A paragraph marked both heading and item is shown as a heading.
        if (paragraph.heading) {
            html += QStringLiteral("<h3>%1</h3>").arg(body);
        } else if (paragraph.item) {
            // List lines stand close together, indented.
            html += QStringLiteral(
                        "<p style=\"margin-top:0; margin-bottom:2px; margin-left:12px\">%1</p>")
                        .arg(body);
        } else {
            html += QStringLiteral("<p>%1</p>").arg(body);
        }
    }
    return html;
}

}  // namespace

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("helpViewer"));
    setWindowModality(Qt::NonModal);
    setWindowTitle(QString::fromUtf8(texts::kHelpTitle));
    contents_ = new QPushButton(QString::fromUtf8(texts::kHelpContents), this);
    back_ = new QPushButton(QString::fromUtf8(texts::kHelpBack), this);
    browser_ = new QTextBrowser(this);
    // Otherwise the browser would try to load "topic:12" as a document; anchorClicked is emitted
    // either way.
    browser_->setOpenLinks(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents_);
    buttons->addWidget(back_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(520, 600);

    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // "topic:12" has the scheme "topic" and the path "12", which becomes context 12. Links
        // with another scheme are ignored.
        if (url.scheme() == QLatin1String("topic")) Follow(url.path().toInt());
    });
    connect(back_, &QPushButton::clicked, this, [this] { Back(); });
    connect(contents_, &QPushButton::clicked, this, [this] { Contents(); });
    back_->setEnabled(false);
}

bool HelpViewer::Load(const std::string& path) {
    // Read afresh when another file is asked for or the last attempt failed.
    if (file_ && path == path_) return true;
    path_ = path;
    // Contexts of the old file mean nothing in the new one; with current_ at 0 as well, ShowTopic
    // will not put the old topic into the history.
    history_.clear();
    current_ = 0;
    std::string error;
    file_ = HelpFile::Load(path, &error);
    if (!file_) {
        QString message = QString::fromUtf8(texts::kHelpFileUnreadable)
                              .replace(QStringLiteral("%s"), QString::fromStdString(path));
        if (!error.empty()) message += QStringLiteral("\n\n") + QString::fromStdString(error);
        ShowMessage(message);
        return false;
    }
    return true;
}

void HelpViewer::Show(const std::string& path, HelpCommand command, int context, QWidget* owner) {
    // Handled before Load, so quitting reads no file; the Quit case further down just completes
    // the switch.
    if (command == HelpCommand::Quit) {
        hide();
        return;
    }
    // When loading fails, Load has already put its message in the browser, and the window is still
    // shown below so that it can be read.
    if (Load(path)) {
        const HelpTopic* topic = nullptr;
        switch (command) {
            case HelpCommand::Context:
                topic = file_->Find(context);
                break;
            case HelpCommand::Index:
                topic = file_->Index();
                break;
            case HelpCommand::HelpOnHelp:
                topic = file_->HelpOnHelp();
                break;
            case HelpCommand::Quit:
                break;
        }
        ShowTopic(topic, true);
    }
    // The keyboard goes back to the owner when this closes.
    QWidget* back = owner != nullptr ? owner->window() : QApplication::activeWindow();
    if (back != nullptr && back != this) returnTo_ = back;
    const bool opening = !isVisible();
    if (opening) {
        // PlaceBeside is asked on the first opening only. Later the remembered place is used, and
        // a viewer that is already visible is not moved here.
        if (!place_) place_ = PlaceBeside(frameGeometry().size(), owner);
        move(*place_);
    }
    show();
    if (opening) FitOnScreenWhenShown(this, owner);
    raise();
    activateWindow();
}

void HelpViewer::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // The move() that Show makes before show() is not recorded; moves made while the window is
    // visible are.
    if (isVisible()) place_ = pos();
}

void HelpViewer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    place_ = pos();
    if (returnTo_ && returnTo_->isVisible()) returnTo_->activateWindow();
}

// Escape closes the window, and the keyboard goes back to the program.
void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpViewer::ShowTopic(const HelpTopic* topic, bool remember) {
    // Going from topic 5 to 9 pushes 5; asking for 9 again pushes nothing. A missing topic also
    // pushes 5, so Back leads from the message to it. A message has context 0 and is not
    // remembered.
    if (remember && current_ != 0 && (topic == nullptr || topic->context != current_)) {
        history_.push_back(current_);
    }
    if (topic == nullptr) {
        ShowMessage(QString::fromUtf8(texts::kHelpNoTopic));
    } else {
        current_ = topic->context;
        browser_->setHtml(TopicHtml(*topic));
    }
    back_->setEnabled(!history_.empty());
}

void HelpViewer::ShowMessage(const QString& message) {
    current_ = 0;
    // Plain text, so that "<" in a path or an error is not read as markup.
    browser_->setPlainText(message);
    back_->setEnabled(!history_.empty());
}

void HelpViewer::Follow(int context) {
    if (!file_) return;
    ShowTopic(file_->Find(context), true);
}

void HelpViewer::Back() {
    if (!file_ || history_.empty()) return;
    const int context = history_.back();
    // Popped before ShowTopic, which sets the Back button by what is left. Passing false keeps the
    // topic being left out of the history; otherwise Back would swing between two topics.
    history_.pop_back();
    ShowTopic(file_->Find(context), false);
}

void HelpViewer::Contents() {
    if (!file_) return;
    ShowTopic(file_->Index(), true);
}

}  // namespace platform::qt
