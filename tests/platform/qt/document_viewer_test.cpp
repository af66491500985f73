// Documents no application could show: the program's own window shows them,
// and only what it cannot show either comes back as a failed start.

#include "platform/qt/document_viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <cstdlib>
#include <optional>

#include "test_support.h"

namespace platform::qt::testing {
namespace {

// Checks how documents reach the user when a desktop opener works, fails or is absent. One test
// covers the conversion of the manual's markup to plain text. The parameterised one puts a small
// shell script named xdg-open on the PATH, calls Launch, and compares three outcomes: the value
// returned at once, the failure reported later through the callback, and the program's own viewer
// window. The PATH and open windows are shared by the whole process, so the fixture resets both
// around each case.
TEST(QtDocumentTextTest, TheManualReadsAsPlainLines) {
    const QString source = QString::fromUtf8(
        "%% Kommentar\n= Turnierwart 2.0\n\n:: Handbuch\n\n== 1 Willkommen\n\nText mit "
        "**fett** und mehr.\n- ein Punkt\n```\n  fest  gesetzt\n```\n=== Abschnitt\n");
    const QString plain = PlainManual(source);
    // Comment lines and fence markers vanish. The title is framed and headings are underlined to
    // the length of their text: 15 signs for Turnierwart 2.0, 12 for 1 Willkommen, 9 for
    // Abschnitt. Fenced lines keep their inner spacing and gain four spaces, so the two in front
    // of fest become six.
    EXPECT_EQ(plain.toStdString(),
              "===============\nTurnierwart 2.0\n===============\n\n    Handbuch\n\n"
              "1 Willkommen\n============\n\nText mit fett und mehr.\n  • ein Punkt\n"
              "      fest  gesetzt\nAbschnitt\n---------\n");
}

// The viewer is recognised by its object name. A closed one counts as absent even if its widget
// still exists, and the result is then null.
QWidget* ShownViewer() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("documentViewer") && w->isVisible()) return w;
    }
    return nullptr;
}

// The last two fields describe alternatives: no case expects both a viewer and a late failure.
// Where neither is expected, either the opener succeeded or Launch itself returned the failure.
struct OpenerCase {
    const char* name;
    int exitCode;      // of the stand-in opener; -1: no opener on the machine
    const char* file;  // the document asked for
    bool withSource;   // HANDBUCH.txt beside it
    bool viewerShows;  // our own window shows the document
    int failedWith;    // the late failure reported, 0 for none
};

class QtOpenerOutcomeTest : public ::testing::TestWithParam<OpenerCase> {
  protected:
    void SetUp() override {
        Sys();
        const char* path = std::getenv("PATH");
        // The value is copied because setenv may invalidate the pointer that getenv returned.
        oldPath_ = path != nullptr ? path : "";
        // A viewer left open by an earlier test would be taken for this case's result.
        if (QWidget* w = ShownViewer()) w->close();
    }
    void TearDown() override {
        ::setenv("PATH", oldPath_.c_str(), 1);
        if (QWidget* w = ShownViewer()) w->close();
    }
    std::string oldPath_;
};

TEST_P(QtOpenerOutcomeTest, OurOwnWindowOrALateFailure) {
    const OpenerCase& c = GetParam();
    QTemporaryDir bin;
    QTemporaryDir docs;
    ASSERT_TRUE(bin.isValid() && docs.isValid());
    const QString finished = bin.filePath(QStringLiteral("finished"));
    // Without an opener the PATH is just the documents' directory, which holds no program, so an
    // xdg-open installed on the machine is not found either.
    if (c.exitCode >= 0) {
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write(QStringLiteral("#!/bin/sh\ntouch '%1'\nexit %2\n")
                         .arg(finished)
                         .arg(c.exitCode)
                         .toUtf8());
        // Closing flushes the script, and Linux refuses to execute a file that is still open for
        // writing.
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ::setenv("PATH", (bin.path() + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit().constData(),
                 1);
    } else {
        ::setenv("PATH", docs.path().toLocal8Bit().constData(), 1);
    }
    auto write = [&](const char* name, const char* text) {
        QFile file(docs.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(c.file, "Lies mich zuerst.\nZweite Zeile.\n");
    if (c.withSource) write("HANDBUCH.txt", "== Start\nDas Handbuch.\n");
    const QString path = docs.filePath(QString::fromUtf8(c.file));

    std::optional<int> failed;
    const bool write_ = QString::fromUtf8(c.file).endsWith(QLatin1String(".WRI"));
    // The callback writes to a local variable, and the waits below keep the event loop running
    // while that variable is alive.
    const int result =
        Sys().Launch(write_ ? "WRITE" : "NOTEPAD", path.toStdString(), [&](int r) { failed = r; });
    if (c.exitCode < 0 && !c.viewerShows) {
        EXPECT_EQ(result, kLaunchFileNotFound);  // known at once
    } else {
        // The opener's exit status is not known yet, so even the cases that fail later return 33
        // here.
        EXPECT_EQ(result, 33);
    }
    // Without an opener there is nothing to wait for: the viewer must be visible as soon as Launch
    // returns.
    if (c.exitCode >= 0) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(finished); }, 10000));
        // The exit status comes through the event loop, soon after.
        const bool something = c.viewerShows || c.failedWith != 0;
        (void)QTest::qWaitFor([&] { return failed.has_value() || ShownViewer() != nullptr; },
                              something ? 3000 : 300);
        // Gives a second, unexpected outcome time to appear, such as a failure reported in
        // addition to the viewer.
        QTest::qWait(50);
    }
    EXPECT_EQ(failed.value_or(0), c.failedWith);
    auto* viewer = static_cast<DocumentViewer*>(ShownViewer());
    ASSERT_EQ(viewer != nullptr, c.viewerShows);
    if (viewer != nullptr) {
        // For the manual the viewer reports the path of the .WRI file although its text comes from
        // HANDBUCH.txt beside it.
        EXPECT_EQ(viewer->ShownPath(), path);
        EXPECT_TRUE(viewer->ShownText().contains(write_ ? QStringLiteral("Das Handbuch.")
                                                        : QStringLiteral("Zweite Zeile.")))
            << viewer->ShownText().toStdString();
    }
}

// An exit status is reported only when the viewer has nothing to show: 3 is passed on as it is,
// while 127, the shell's code for a command not found, becomes kLaunchFileNotFound.
INSTANTIATE_TEST_SUITE_P(
    Openers, QtOpenerOutcomeTest,
    ::testing::Values(OpenerCase{"OpenerShowsIt", 0, "README.TXT", false, false, 0},
                      OpenerCase{"OpenerFailsOnText", 3, "README.TXT", false, true, 0},
                      OpenerCase{"OpenerFailsOnTheManual", 4, "HANDBUCH.WRI", true, true, 0},
                      OpenerCase{"OpenerFailsAndNoSource", 3, "HANDBUCH.WRI", false, false, 3},
                      OpenerCase{"OpenerDiesOddly", 127, "HANDBUCH.WRI", false, false,
                                 kLaunchFileNotFound},
                      OpenerCase{"NoOpenerText", -1, "response.txt", false, true, 0},
                      OpenerCase{"NoOpenerNoSource", -1, "HANDBUCH.WRI", false, false, 0}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace platform::qt::testing
