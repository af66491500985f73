#pragma once
// A plain read-only window of the program's own for a document that no
// application on the machine could show: the read-me and the response form
// as they are, the manual from the text it is written from.

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

namespace platform::qt {

// The text that stands for a document: a Write document by the source text
// beside it (same name, ".txt"), its markup turned into plain lines; any other
// document by its own text. Nothing when neither can be read.
std::optional<QString> DocumentText(const QString& path);

// The plain text of the manual's markup: headings underlined, comments and
// markers left out.
QString PlainManual(const QString& source);

class DocumentViewer final : public QWidget {
  public:
    DocumentViewer();
    // Shows the document beside owner; false when there is nothing to show.
    bool Open(const QString& path, QWidget* owner);
    QString ShownText() const { return text_->toPlainText(); }
    QString ShownPath() const { return path_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QPlainTextEdit* text_;
    QString path_;
    bool placed_ = false;
    QPointer<QWidget> returnTo_;  // the window that had the keyboard before
};

}  // namespace platform::qt
