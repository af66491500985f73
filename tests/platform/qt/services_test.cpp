// The services around the windows: file dialogs, starting the editor, the
// wait cursor, the clock.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest/QTest>
#include <cstdlib>

#include "test_support.h"

namespace platform::qt::testing {
namespace {

// One row of the dialog table: what gets typed into the name field and which name must come back.
// The expected name has no folder because each run makes its own temporary one.
struct FileCase {
    const char* name;
    FileDialogKind kind;
    const char* typed;     // nullptr: cancel
    const char* expected;  // file name within the folder; nullptr: nothing chosen
};

class QtFileDialogTest : public ::testing::TestWithParam<FileCase> {};

// FileDialog blocks in its own event loop, so the script is queued first and runs inside that
// call. It stores what it sees in locals, which are checked once the dialog has closed.
TEST_P(QtFileDialogTest, ReturnsTheFullPathOrNothing) {
    const FileCase& c = GetParam();
    // The first call builds the application object, which the timer and the dialog both need.
    Sys();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The save case that types "alt" must meet this file, and the open case needs something to
    // open.
    QFile existing(dir.filePath(QStringLiteral("alt.dat")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    // Folder and pattern travel in one string. The dialog must split it again: the folder becomes
    // its directory, "*.dat" its filter.
    const std::string spec = (dir.path() + QStringLiteral("/*.dat")).toStdString();

    QString folder;
    QStringList filters;
    QString title;
    QString acceptText;
    WhenShown([&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        folder = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        title = dialog->windowTitle();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QPushButton* accept = buttons->button(
            c.kind == FileDialogKind::Save ? QDialogButtonBox::Save : QDialogButtonBox::Open);
        // Without such a button the text stays empty, and the comparison at the end fails instead
        // of the script crashing.
        if (accept != nullptr) acceptText = accept->text();
        if (c.typed == nullptr) {
            dialog->reject();
            return;
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromUtf8(c.typed));
        // QFileDialog makes accept() protected, so the call goes through the base class; being
        // virtual, it still runs the file dialog's own checks.
        static_cast<QDialog*>(dialog)->accept();    // as the accept button does
        if (dialog->isVisible()) dialog->reject();  // not accepted: do not hang
    });
    const auto chosen = Sys().FileDialog(nullptr, c.kind, "Ergebnisdatei öffnen", spec);
    if (c.expected == nullptr) {
        EXPECT_EQ(chosen, std::nullopt);
    } else {
        EXPECT_EQ(chosen, dir.filePath(QString::fromUtf8(c.expected)).toStdString());
    }
    // Both sides go through absolutePath(), so only the folder counts, not how its path is
    // spelled.
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(filters, QStringList{QStringLiteral("*.dat")});
    EXPECT_EQ(title, QString::fromUtf8("Ergebnisdatei öffnen"));
    // Qt's own words come in German.
    EXPECT_EQ(acceptText.remove(QLatin1Char('&')), c.kind == FileDialogKind::Save
                                                       ? QStringLiteral("Speichern")
                                                       : QString::fromUtf8("Öffnen"));
}

// "ergebnis" has no extension and takes ".dat" from the filter; "ergebnis.bak" has one and keeps
// it. The lambda turns each row's name into the test name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, QtFileDialogTest,
    ::testing::Values(
        FileCase{"SaveAppendsTheExtension", FileDialogKind::Save, "ergebnis", "ergebnis.dat"},
        FileCase{"SaveKeepsATypedExtension", FileDialogKind::Save, "ergebnis.bak", "ergebnis.bak"},
        FileCase{"SaveOverAnExistingFileWithoutAsking", FileDialogKind::Save, "alt", "alt.dat"},
        FileCase{"OpenAnExistingFile", FileDialogKind::Open, "alt.dat", "alt.dat"},
        FileCase{"CancelledSave", FileDialogKind::Save, nullptr, nullptr},
        FileCase{"CancelledOpen", FileDialogKind::Open, nullptr, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

// The save dialog offers a name; the dialog's own texts are German: file
// types and month names, and the columns have room for what they show.
TEST(QtFileDialogLookTest, OffersTheNameAndSpeaksGerman) {
    Sys();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile existing(dir.filePath(QStringLiteral("ergebnisse_vom_finaltag.dat")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // Gives the size column a text of several characters, so the width check below has something
    // to measure.
    existing.write(QByteArray(123456, 'x'));
    // December, so that the month differs between the languages.
    existing.setFileTime(QDateTime(QDate(2026, 12, 18), QTime(10, 0)),
                         QFileDevice::FileModificationTime);
    existing.close();
    QString offered;
    QStringList cells;
    bool sizeFits = false;
    WhenShown([&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // Read before the script changes anything, so this is the name the caller passed in.
        offered = name->text();
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        // The folder is read in the background.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return tree->model()->rowCount(tree->rootIndex()) > 0; }, 5000));
        // The folder holds a single file, so row 0 is that file.
        const QModelIndex row = tree->model()->index(0, 0, tree->rootIndex());
        // The columns of Qt's file model are name, size, type and date modified, in this order.
        for (int column = 0; column < 4; ++column) {
            cells << tree->model()->index(row.row(), column, tree->rootIndex()).data().toString();
        }
        const QString size = cells.value(1);
        sizeFits = tree->header()->sectionSize(1) >= tree->fontMetrics().horizontalAdvance(size);
        // Saves a picture of the dialog only when the environment names a folder for it.
        if (const char* out = std::getenv("TW_SCREENSHOT_DIR")) {
            dialog->grab().save(QString::fromUtf8(out) + QStringLiteral("/save_dialog.png"));
        }
        dialog->reject();
    });
    Sys().FileDialog(nullptr, FileDialogKind::Save, "Ergebnisdatei speichern unter",
                     (dir.path() + QStringLiteral("/*.dat")).toStdString(), "wm94.dat");
    EXPECT_EQ(offered, QStringLiteral("wm94.dat"));
    // Stops here if the script left early, since the lines below index into the list.
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[0], QStringLiteral("ergebnisse_vom_finaltag.dat"));
    EXPECT_FALSE(cells[2].contains(QStringLiteral("unknown"), Qt::CaseInsensitive))
        << cells[2].toStdString();
    if (QLocale::system().language() == QLocale::C) {
        // No regional format stated: German, as everything else.
        EXPECT_FALSE(cells[3].contains(QStringLiteral("Dec"))) << cells[3].toStdString();
    }
    EXPECT_TRUE(sizeFits) << cells[1].toStdString();
}

// A stand-in for the desktop's opener that writes down how it was called.
class QtLaunchTest : public ::testing::Test {
  protected:
    // Writes a small shell script named xdg-open into a folder of its own. The tests put that
    // folder on PATH, so a launch ends in the script and no real program starts.
    void SetUp() override {
        Sys();
        ASSERT_TRUE(bin_.isValid());
        ASSERT_TRUE(docs_.isValid());
        const char* path = std::getenv("PATH");
        oldPath_ = path != nullptr ? path : "";
        record_ = bin_.filePath(QStringLiteral("called"));
        QFile opener(bin_.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        // The script records its argument count and first argument. It writes to a temporary name
        // and renames it, so once the record exists it is complete and waiting for its existence
        // is enough.
        opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '%1.tmp'\n"
                                    "mv '%1.tmp' '%1'\n")
                         .arg(record_)
                         .toUtf8());
        opener.close();
        // A search along PATH only finds files that may be executed.
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // PATH belongs to the whole process, so later tests would inherit the changed one.
    void TearDown() override { ::setenv("PATH", oldPath_.c_str(), 1); }
    // The system folders stay on the path because the script calls mv by name. The documents
    // folder serves as the path without an opener, as no xdg-open is ever put there.
    void UseOpener(bool present) {
        // Ours comes first; without it no opener at all.
        const QString dir = present ? bin_.path() + QStringLiteral(":/usr/bin:/bin") : docs_.path();
        ::setenv("PATH", dir.toLocal8Bit().constData(), 1);
    }
    // Creates an empty file, which closes when the function returns, and gives its full path.
    std::string Document(const char* name) {
        const QString path = docs_.filePath(QString::fromUtf8(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        return path.toStdString();
    }
    QTemporaryDir bin_;
    QTemporaryDir docs_;
    QString record_;
    std::string oldPath_;
};

TEST_F(QtLaunchTest, OpensTheDocumentAsOneArgumentNeverThroughAShell) {
    UseOpener(true);
    // Spaces, a semicolon, command substitutions and quotes: a shell would split or expand this
    // name, so it survives unchanged only if passed directly.
    const std::string doc = Document("Lies mich; echo $(id) `id` & 'x'.TXT");
    EXPECT_EQ(Sys().Launch("NOTEPAD", doc), 33);
    // Launch may return before the script has run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record_); }, 10000));
    QFile record(record_);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    // The record ends with a newline, so the split yields an empty last part after the two lines.
    const QStringList lines = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("1"));
    EXPECT_EQ(lines[1].toStdString(), doc);
}

TEST_F(QtLaunchTest, ReportsFileNotFound) {
    UseOpener(true);
    const std::string doc = Document("HANDBUCH.WRI");
    EXPECT_EQ(Sys().Launch("write", doc), 33);  // the program names are not case-sensitive
    // Also lets the script finish before the temporary folders are removed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record_); }, 10000));
    // From here each call spoils one thing: a missing document, an unknown program, a folder
    // instead of a file, and finally no opener on the path.
    EXPECT_EQ(Sys().Launch("WRITE", doc + ".fehlt"), kLaunchFileNotFound);
    EXPECT_EQ(Sys().Launch("WINWORD", doc), kLaunchFileNotFound);
    EXPECT_EQ(Sys().Launch("NOTEPAD", docs_.path().toStdString()), kLaunchFileNotFound);
    UseOpener(false);
    EXPECT_EQ(Sys().Launch("NOTEPAD", doc), kLaunchFileNotFound);
}

// Qt keeps override cursors on a stack. If each call pushed another one, a single Normal would
// uncover the previous cursor instead of leaving none.
TEST(QtServicesTest, WaitCursorComesAndGoes) {
    Sys().SetCursor(Cursor::Wait);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Sys().SetCursor(Cursor::Wait);  // twice is still one
    Sys().SetCursor(Cursor::Help);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    Sys().SetCursor(Cursor::Normal);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Normal with no override set must change nothing.
    Sys().SetCursor(Cursor::Normal);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Takes Qt's clock before and after the call; the service's time must lie between the two.
TEST(QtServicesTest, NowIsTheLocalClock) {
    const QDateTime before = QDateTime::currentDateTime();
    const LocalDateTime now = Sys().Now();
    const QDateTime after = QDateTime::currentDateTime();
    const QDateTime got(QDate(now.year, now.month, now.day),
                        QTime(now.hour, now.minute, now.second));
    // The service gives whole seconds, so it can lie just under a second before the first reading:
    // 10:00:05.700 comes back as 10:00:05.
    EXPECT_GE(got, before.addSecs(-1));
    EXPECT_LE(got, after);
    // Qt counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0 and leaves the other
    // days alone.
    EXPECT_EQ(now.weekday, got.date().dayOfWeek() % 7);
    EXPECT_EQ(Sys().ProgramPath(), QCoreApplication::applicationFilePath().toStdString());
}

}  // namespace
}  // namespace platform::qt::testing
