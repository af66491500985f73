/*
 * Turns a document file into plain text and shows it in one reusable read-only window. Open gets
 * the text from DocumentText, which sends a ".wri" path to the ".txt" beside it and through
 * PlainManual, and reads other files as they are. The window's state changes only once there is
 * text, so a failed Open leaves the previous document on show. Closing merely hides the window;
 * hideEvent then hands the keyboard to the window noted in returnTo_.
 */
#include "platform/qt/document_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "platform/qt/fonts.h"
#include "platform/qt/modal_windows.h"

namespace platform::qt {
namespace {

// Our documents are UTF-8; an older copy may still be in the Windows code page.
std::optional<QString> ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // Stateless makes a sequence cut off at the end of the file count as an error instead of being
    // held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // One bad sequence has the whole file decoded again, a character per byte, so the text does
    // not mix two encodings.
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    // PlainManual splits at "\n" alone; a "\r" left here would stay at the end of the lines it
    // copies unchanged.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString Underlined(const QString& heading, QChar mark) {
    return heading + QLatin1Char('\n') + QString(heading.size(), mark);
}

}  // namespace

QString PlainManual(const QString& source) {
    QStringList out;
    bool fixed = false;
    // A fence line flips fixed and is dropped itself; a fence that is not closed keeps the rest of
    // the text fixed.
    for (const QString& line : source.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed == QLatin1String("```")) {
            fixed = !fixed;
            continue;
        }
        if (fixed) {
            // The untrimmed line is taken, so code keeps its own indentation, and "**" or "%%"
            // inside a fence stays as text.
            out << QStringLiteral("    ") + line;
            continue;
        }
        if (trimmed.startsWith(QLatin1String("%%"))) continue;
        QString text = line;
        // Removed before the markers are tested, so "**== Keys**" still counts as a heading.
        text.remove(QStringLiteral("**"));
        // The blank is part of each marker and keeps the levels apart: "=== Keys" does not start
        // with "== ". It comes out as "Keys" above "----".
        if (text.startsWith(QLatin1String("=== "))) {
            out << Underlined(text.mid(4).trimmed(), QLatin1Char('-'));
        } else if (text.startsWith(QLatin1String("== "))) {
            out << Underlined(text.mid(3).trimmed(), QLatin1Char('='));
        } else if (text.startsWith(QLatin1String("= "))) {
            const QString title = text.mid(2).trimmed();
            out << QString(title.size(), QLatin1Char('=')) << title
                << QString(title.size(), QLatin1Char('='));
        } else if (text.startsWith(QLatin1String(":: "))) {
            out << QStringLiteral("    ") + text.mid(3).trimmed();
        } else if (text.startsWith(QLatin1String("- "))) {
            out << QString::fromUtf8("  • ") + text.mid(2).trimmed();
        } else {
            out << text;
        }
    }
    // The comments at the head leave nothing but blank lines.
    while (!out.isEmpty() && out.front().trimmed().isEmpty()) out.removeFirst();
    return out.join(QLatin1Char('\n'));
}

std::optional<QString> DocumentText(const QString& path) {
    const QFileInfo info(path);
    if (info.suffix().compare(QLatin1String("wri"), Qt::CaseInsensitive) == 0) {
        // completeBaseName drops the last suffix only: "a.b.wri" leads to "a.b.txt". The ".wri"
        // file itself need not exist.
        const QString source =
            info.dir().filePath(info.completeBaseName() + QStringLiteral(".txt"));
        if (const auto text = ReadText(source)) return PlainManual(*text);
        return std::nullopt;
    }
    if (!info.isFile()) return std::nullopt;
    return ReadText(path);
}

DocumentViewer::DocumentViewer() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("documentViewer"));
    setWindowModality(Qt::NonModal);
    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setFont(FontOf(FaceKind::Fixed));
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    // Room for a line of 80 characters of the fixed face.
    const QFontMetrics metrics(text_->font());
    resize(metrics.horizontalAdvance(QString(82, QLatin1Char('M'))) + 40, 36 * metrics.height());
}

bool DocumentViewer::Open(const QString& path, QWidget* owner) {
    const std::optional<QString> text = DocumentText(path);
    if (!text) return false;
    path_ = path;
    setWindowTitle(QDir::toNativeSeparators(path));
    text_->setPlainText(*text);
    text_->moveCursor(QTextCursor::Start);
    // The keyboard goes back to the owner when this closes.
    QWidget* back = owner != nullptr ? owner->window() : QApplication::activeWindow();
    // When the viewer itself is the active window, the earlier returnTo_ is kept.
    if (back != nullptr && back != this) returnTo_ = back;
    // Has to be read before show(), after which the window counts as visible.
    const bool opening = !isVisible();
    if (!placed_) {
        move(PlaceBeside(size(), owner));
        placed_ = true;
    }
    show();
    if (opening) FitOnScreenWhenShown(this, owner);
    raise();
    activateWindow();
    return true;
}

void DocumentViewer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Closed from the keyboard, the keyboard goes back where it came from.
    if (returnTo_ && returnTo_->isVisible()) returnTo_->activateWindow();
}

void DocumentViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace platform::qt
