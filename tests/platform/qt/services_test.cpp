// The services around the windows: file dialogs, starting the editor, the
// wait cursor, the clock.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <cstdlib>

#include "test_support.h"

namespace platform::qt::testing {
namespace {

struct FileCase {
    const char* name;
    FileDialogKind kind;
    const char* typed;     // nullptr: cancel
    const char* expected;  // file name within the folder; nullptr: nothing chosen
};

class QtFileDialogTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(QtFileDialogTest, ReturnsTheFullPathOrNothing) {
    const FileCase& c = GetParam();
    Sys();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile existing(dir.filePath(QStringLiteral("alt.dat")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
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
        if (accept != nullptr) acceptText = accept->text();
        if (c.typed == nullptr) {
            dialog->reject();
            return;
        }
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromUtf8(c.typed));
        static_cast<QDialog*>(dialog)->accept();    // as the accept button does
        if (dialog->isVisible()) dialog->reject();  // not accepted: do not hang
    });
    const auto chosen = Sys().FileDialog(nullptr, c.kind, "Ergebnisdatei öffnen", spec);
    if (c.expected == nullptr) {
        EXPECT_EQ(chosen, std::nullopt);
    } else {
        EXPECT_EQ(chosen, dir.filePath(QString::fromUtf8(c.expected)).toStdString());
    }
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(filters, QStringList{QStringLiteral("*.dat")});
    EXPECT_EQ(title, QString::fromUtf8("Ergebnisdatei öffnen"));
    // Qt's own words come in German.
    EXPECT_EQ(acceptText.remove(QLatin1Char('&')), c.kind == FileDialogKind::Save
                                                       ? QStringLiteral("Speichern")
                                                       : QString::fromUtf8("Öffnen"));
}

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

// A stand-in for the desktop's opener that writes down how it was called.
class QtLaunchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Sys();
        ASSERT_TRUE(bin_.isValid());
        ASSERT_TRUE(docs_.isValid());
        const char* path = std::getenv("PATH");
        oldPath_ = path != nullptr ? path : "";
        record_ = bin_.filePath(QStringLiteral("called"));
        QFile opener(bin_.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '%1.tmp'\n"
                                    "mv '%1.tmp' '%1'\n")
                         .arg(record_)
                         .toUtf8());
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override { ::setenv("PATH", oldPath_.c_str(), 1); }
    void UseOpener(bool present) {
        // Ours comes first; without it no opener at all.
        const QString dir = present ? bin_.path() + QStringLiteral(":/usr/bin:/bin") : docs_.path();
        ::setenv("PATH", dir.toLocal8Bit().constData(), 1);
    }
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
    const std::string doc = Document("Lies mich; echo $(id) `id` & 'x'.TXT");
    EXPECT_EQ(Sys().Launch("NOTEPAD", doc), 33);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record_); }, 10000));
    QFile record(record_);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("1"));
    EXPECT_EQ(lines[1].toStdString(), doc);
}

TEST_F(QtLaunchTest, ReportsFileNotFound) {
    UseOpener(true);
    const std::string doc = Document("HANDBUCH.WRI");
    EXPECT_EQ(Sys().Launch("write", doc), 33);  // the program names are not case-sensitive
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record_); }, 10000));
    EXPECT_EQ(Sys().Launch("WRITE", doc + ".fehlt"), kLaunchFileNotFound);
    EXPECT_EQ(Sys().Launch("WINWORD", doc), kLaunchFileNotFound);
    EXPECT_EQ(Sys().Launch("NOTEPAD", docs_.path().toStdString()), kLaunchFileNotFound);
    UseOpener(false);
    EXPECT_EQ(Sys().Launch("NOTEPAD", doc), kLaunchFileNotFound);
}

TEST(QtServicesTest, WaitCursorComesAndGoes) {
    Sys().SetCursor(Cursor::Wait);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Sys().SetCursor(Cursor::Wait);  // twice is still one
    Sys().SetCursor(Cursor::Help);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    Sys().SetCursor(Cursor::Normal);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Sys().SetCursor(Cursor::Normal);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtServicesTest, NowIsTheLocalClock) {
    const QDateTime before = QDateTime::currentDateTime();
    const LocalDateTime now = Sys().Now();
    const QDateTime after = QDateTime::currentDateTime();
    const QDateTime got(QDate(now.year, now.month, now.day),
                        QTime(now.hour, now.minute, now.second));
    EXPECT_GE(got, before.addSecs(-1));
    EXPECT_LE(got, after);
    EXPECT_EQ(now.weekday, got.date().dayOfWeek() % 7);
    EXPECT_EQ(Sys().ProgramPath(), QCoreApplication::applicationFilePath().toStdString());
}

}  // namespace
}  // namespace platform::qt::testing
