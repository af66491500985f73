// The help viewer: topics by context, links, back, the contents, messages for
// a missing file or topic, quitting; and that it works while a dialog is open.

#include "platform/qt/help_viewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "platform/qt/viewer_texts.h"
#include "resources/dialog_registry.h"
#include "test_support.h"

namespace platform::qt::testing {
namespace {

// Each test writes a small four-topic help file to a temporary directory and drives the viewer
// through Sys().Help, which takes the path, a command and a context number. That call hands back
// no window, so the tests find the viewer among the application's top-level widgets and read its
// CurrentContext and ShownText. The last test opens help from a button inside a modal dialog and
// then clicks in the viewer while the dialog is still running. Quit after each test hides the
// viewer again.
constexpr const char* kHelp =
    "@index 1\n"
    "@helponhelp 2\n"
    "@topic 1 Inhalt\n"
    "Siehe {Gruppen|700} oder {Spiele|600}.\n"
    "@topic 2 Hilfe benutzen\n"
    "Ein Klick auf einen Verweis zeigt sein Thema.\n"
    "@topic 600 Spiele\n"
    "Alle Spiele der WM.\n"
    "@topic 700 Gruppen\n"
    "== Die sechs Gruppen\n"
    "Zurück zum {Inhalt|1}.\n";

class QtHelpViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Sys();
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("wm.hlp")).toStdString();
        QFile file(QString::fromStdString(path_));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The local QFile closes when SetUp returns, which flushes the text to disk before a test
        // asks for the path.
        file.write(kHelp);
    }
    // Quit hides the viewer without destroying it, so a later test may meet the same object. The
    // temporary directory still exists here, because members are destroyed after TearDown.
    void TearDown() override { Sys().Help(path_, HelpCommand::Quit, 0); }
    // Hidden windows are top-level widgets too, so this also finds a viewer that has been quit.
    // The result is null while no viewer exists.
    static HelpViewer* Viewer() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* viewer = dynamic_cast<HelpViewer*>(w)) return viewer;
        }
        return nullptr;
    }
    QTemporaryDir dir_;
    std::string path_;
};

TEST_F(QtHelpViewerTest, OpensAtContextFollowsLinksAndGoesBack) {
    Sys().Help(path_, HelpCommand::Context, 700);
    HelpViewer* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle(), QString::fromUtf8(texts::kHelpTitle));
    EXPECT_EQ(viewer->CurrentContext(), 700);
    EXPECT_TRUE(viewer->ShownText().contains(QStringLiteral("Gruppen")));
    EXPECT_TRUE(viewer->ShownText().contains(QStringLiteral("Die sechs Gruppen")));

    // The link as the user clicks it.
    emit viewer->Browser()->anchorClicked(QUrl(QStringLiteral("topic:1")));
    EXPECT_EQ(viewer->CurrentContext(), 1);
    viewer->Follow(600);
    EXPECT_EQ(viewer->CurrentContext(), 600);
    EXPECT_TRUE(viewer->ShownText().contains(QStringLiteral("Alle Spiele der WM.")));
    // The way here was 700, 1, 600, so two steps back show 1 and then 700.
    viewer->Back();
    EXPECT_EQ(viewer->CurrentContext(), 1);
    viewer->Back();
    EXPECT_EQ(viewer->CurrentContext(), 700);
    viewer->Back();  // nothing further back
    EXPECT_EQ(viewer->CurrentContext(), 700);
}

TEST_F(QtHelpViewerTest, IndexHelpOnHelpAndQuit) {
    struct Case {
        HelpCommand command;
        int context;
        int shown;
    };
    // The numbers for Index and HelpOnHelp come from the @index and @helponhelp lines of the file,
    // so their context argument stays 0. The viewer is not closed between the cases.
    for (const Case& c : {Case{HelpCommand::Index, 0, 1}, Case{HelpCommand::HelpOnHelp, 0, 2},
                          Case{HelpCommand::Context, 600, 600}}) {
        Sys().Help(path_, c.command, c.context);
        ASSERT_NE(Viewer(), nullptr);
        EXPECT_EQ(Viewer()->CurrentContext(), c.shown);
    }
    Sys().Help(path_, HelpCommand::Quit, 0);
    EXPECT_FALSE(Viewer()->isVisible());
}

TEST_F(QtHelpViewerTest, MissingTopicAndMissingFileShowAPlainMessage) {
    // No @topic line has 4711. The viewer still opens, and a current context of 0 stands for no
    // topic shown.
    Sys().Help(path_, HelpCommand::Context, 4711);
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_EQ(Viewer()->CurrentContext(), 0);
    EXPECT_TRUE(Viewer()->ShownText().startsWith(QString::fromUtf8(texts::kHelpNoTopic)));

    const std::string missing = dir_.filePath(QStringLiteral("fehlt.hlp")).toStdString();
    // The viewer is still open on the other path, so a new path has to replace the loaded file as
    // well as the topic.
    Sys().Help(missing, HelpCommand::Index, 0);
    const QString text = Viewer()->ShownText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Hilfedatei ") +
                                QString::fromStdString(missing) +
                                QStringLiteral(" konnte nicht gelesen werden.")))
        << text.toStdString();
    // Once the file is there, it is read.
    Sys().Help(path_, HelpCommand::Index, 0);
    EXPECT_EQ(Viewer()->CurrentContext(), 1);
}

constexpr resources::ControlTemplate kControls[] = {
    {resources::Control::PushButton, 998, "&Hilfe", 4, 4, 40, 14, resources::style::kTabStop},
};
constexpr resources::DialogTemplate kDialog{"TEST_HELPFUL", "Mit Hilfe", 0,        0, 60, 30,
                                            "System",       10,          kControls};
// Built during static initialisation, so the template can be found by its name when the test opens
// the dialog.
const resources::Registration registerHelpful(kDialog);

TEST_F(QtHelpViewerTest, StaysUsableWhileAModalDialogIsOpen) {
    ScriptedDialog dialog(Sys(), "TEST_HELPFUL", [&](ScriptedDialog& d) {
        QTest::mouseClick(ControlOf(d, 998), Qt::LeftButton);
        HelpViewer* viewer = Viewer();
        // A failed ASSERT in a lambda returns from the lambda only, not from the test.
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(viewer->CurrentContext(), 700);
        EXPECT_TRUE(viewer->isVisible());
        // A real click on the viewer's own button, through the window system, so
        // that a blocking modal dialog would swallow it.
        QPushButton* contents = nullptr;
        for (auto* button : viewer->findChildren<QPushButton*>()) {
            if (button->text() == QString::fromUtf8(texts::kHelpContents)) contents = button;
        }
        ASSERT_NE(contents, nullptr);
        // The click goes to the native window, so the button's centre is first mapped to the
        // viewer's coordinates.
        QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {},
                          contents->mapTo(viewer, contents->rect().center()));
        EXPECT_EQ(viewer->CurrentContext(), 1);
        d.EndDialog(1);
    });
    // Set before Execute, because the script that clicks 998 runs inside it. The handler opens
    // topic 700 during that click, so the script can look for the viewer right afterwards.
    dialog.onCommand = [&](int id, int) {
        if (id == 998) Sys().Help(path_, HelpCommand::Context, 700);
    };
    EXPECT_EQ(dialog.Execute(), 1);
}

}  // namespace
}  // namespace platform::qt::testing
