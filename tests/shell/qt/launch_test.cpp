// The document buttons on the desktop backend with a stand-in opener that
// fails: the program's own window shows what it can, and what it cannot show
// ends in the launch error box, although the opener had started.

#include "shell/launch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdlib>
#include <string>

#include "platform/qt/qt_services.h"
#include "platform/window.h"
#include "resources/dialogs/message_box.h"

namespace {

platform::qt::QtServices& Services() {
    static int argc = 1;
    static char name[] = "shell_launch_test";
    static char* argv[] = {name, nullptr};
    static platform::qt::QtServices* services = new platform::qt::QtServices(argc, argv);
    return *services;
}

QWidget* ShownViewer() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("documentViewer") && w->isVisible()) return w;
    }
    return nullptr;
}

class DesktopLaunchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Services();
        ASSERT_TRUE(bin_.isValid() && docs_.isValid());
        const char* path = std::getenv("PATH");
        oldPath_ = path != nullptr ? path : "";
        QFile opener(bin_.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        // What a desktop without a viewer for the document answers.
        opener.write(
            "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\n"
            "exit 3\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ::setenv("PATH", (bin_.path() + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit().constData(),
                 1);
    }
    void TearDown() override {
        ::setenv("PATH", oldPath_.c_str(), 1);
        if (QWidget* w = ShownViewer()) w->close();
    }
    std::string Document(const char* name, const char* text) {
        const QString path = docs_.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path.toStdString();
    }
    QTemporaryDir bin_;
    QTemporaryDir docs_;
    std::string oldPath_;
};

struct SeenBox {
    bool seen = false;
    QString caption;
    QString text;
};

// Watches for a message box, notes it, keeps a picture and closes it.
void WatchForBox(QTimer& poll, SeenBox& box) {
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&box] {
        QDialog* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (shown == nullptr || !shown->isVisible() || box.seen) return;
        auto* text = shown->findChild<QLabel*>(
            QStringLiteral("control_%1").arg(resources::ids::message_box::kText));
        if (text == nullptr) return;
        box.seen = true;
        box.caption = shown->windowTitle();
        box.text = text->text();
        if (const char* dir = std::getenv("TW_SCREENSHOT_DIR")) {
            shown->grab().save(QString::fromUtf8(dir) + QStringLiteral("/launch_error.png"));
        }
        shown->reject();
    });
    poll.start();
}

TEST_F(DesktopLaunchTest, AManualNothingCanShowEndsInTheErrorBox) {
    platform::FrameWindow frame(Services(), "Test", 0, "");
    const std::string path = Document("HANDBUCH.WRI", "\x31\xbe");  // and no text source beside it
    SeenBox box;
    QTimer poll;
    WatchForBox(poll, box);
    shell::LaunchDocument(frame, "WRITE", path);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.seen; }, 10000));
    EXPECT_EQ(box.caption.toStdString(), path);
    EXPECT_TRUE(box.text.startsWith(
        QString::fromUtf8("Fehler beim Ausführen von WRITE.EXE (DOS-Fehler 3).")))
        << box.text.toStdString();
    EXPECT_EQ(ShownViewer(), nullptr);
}

TEST_F(DesktopLaunchTest, TheReadMeShowsInTheProgramsOwnWindow) {
    platform::FrameWindow frame(Services(), "Test", 0, "");
    const std::string path = Document("README.TXT", "Turnierwart 2.0\nLies mich.\n");
    SeenBox box;
    QTimer poll;
    WatchForBox(poll, box);
    shell::LaunchDocument(frame, "NOTEPAD", path);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownViewer() != nullptr; }, 10000));
    QTest::qWait(100);
    EXPECT_FALSE(box.seen);
    if (QWidget* viewer = ShownViewer()) {
        EXPECT_EQ(viewer->windowTitle().toStdString(), path);
        if (const char* dir = std::getenv("TW_SCREENSHOT_DIR")) {
            viewer->grab().save(QString::fromUtf8(dir) + QStringLiteral("/document_viewer.png"));
        }
    }
}

}  // namespace

// The font library keeps a little memory to the end of the program on purpose;
// the leak checker of the sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
