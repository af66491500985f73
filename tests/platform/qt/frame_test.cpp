// The main window: menu from the resources, commands, keys, F1 on a menu item,
// painting of the client area, the icon, closing and the end of the loop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QToolButton>
#include <QtTest/QTest>
#include <string>

#include "platform/qt/frame_widget.h"
#include "test_support.h"

namespace platform::qt::testing {
namespace {

// Main window that records what the platform reports to it and runs a script once it is on screen.
// Sys().Run(frame) returns after the window has closed, so a script has to set allowClose and
// close the frame before it finishes; the recorded counts are then compared after Run.
class TestFrame : public FrameWindow {
  public:
    TestFrame(Services& services, std::string icon, std::function<void(TestFrame&)> script)
        : FrameWindow(services, " WM 1994", 100, std::move(icon)), script_(std::move(script)) {}

    void SetupWindow() override {
        ++setups;
        if (onSetup) onSetup(*this);
        // The script is queued after onSetup has returned. A dialog run from onSetup has its own
        // event loop, and this order keeps the script from starting inside it.
        WhenShown([this] {
            script_(*this);
            // A failed ASSERT leaves the script before it reaches its own Close, and Run would
            // then wait forever. The check for IsRealised avoids closing a window that is already
            // gone.
            if (::testing::Test::HasFailure() && IsRealised()) {
                allowClose = true;
                Close();
            }
        });
    }
    void Command(int id, int code) override { commands.emplace_back(id, code); }
    // Refuses by default and counts each question, so a test can tell a refused attempt from one
    // that did not ask at all.
    bool CanClose() override {
        ++closeQueries;
        return allowClose;
    }
    void OnDestroy() override { ++destroys; }
    void OnKeyDown(Key key, bool shift) override { keys.emplace_back(key, shift); }
    void OnMenuIdle(bool f1Down) override {
        if (f1Down) ++f1InMenu;
    }
    void Paint(Canvas& dc) override {
        const Rect r = ClientRect();
        dc.SelectBrush(SolidBrush(kGreen));
        // The polygon follows the client rectangle, so the whole area turns green at whatever size
        // the window has, and the test can read a pixel from the middle.
        const Point corners[] = {
            {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
        dc.Polygon(corners);
    }

    // The cast gives null if the top widget is of another type, which is what the ASSERTs in the
    // scripts catch.
    FrameWidget* Widget() const { return dynamic_cast<FrameWidget*>(HostOf(*this).Top()); }

    std::vector<std::pair<int, int>> commands;
    std::vector<std::pair<Key, bool>> keys;
    std::function<void(TestFrame&)> onSetup;  // runs inside the set-up itself
    bool allowClose = false;
    int setups = 0;
    int closeQueries = 0;
    int destroys = 0;
    int f1InMenu = 0;

  private:
    std::function<void(TestFrame&)> script_;
};

// The text must match exactly, including the ampersand and a shortcut after a tab, as in
// "Inde&x\tF1". Null means that there is no such item.
QAction* ItemOf(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

// Null has two causes: no entry with this title, or an entry without a popup, such as
// &Mannschaften.
QMenu* MenuOf(QMenuBar* bar, const QString& title) {
    for (QAction* action : bar->actions()) {
        if (action->text() == title) return action->menu();
    }
    return nullptr;
}

TEST(QtFrameTest, MenuCommandsKeysPaintingAndClosing) {
    TestFrame frame(Sys(), "no_such_icon", [](TestFrame& f) {
        FrameWidget* widget = f.Widget();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->windowTitle(), QStringLiteral(" WM 1994"));
        // An icon name without a file leaves the window without an icon; it does not keep it from
        // opening.
        EXPECT_TRUE(widget->windowIcon().isNull());
        QMenuBar* bar = widget->menuBar();
        QStringList titles;
        for (QAction* action : bar->actions()) titles << action->text();
        EXPECT_EQ(titles, (QStringList{"&Datei", "&Spiele", "&Gruppen", "&Mannschaften", "&Uhr",
                                       "&Hilfe"}));

        QMenu* datei = MenuOf(bar, QStringLiteral("&Datei"));
        ASSERT_NE(datei, nullptr);
        int separators = 0;
        // isSeparator gives a bool, which adds 0 or 1 to the count.
        for (QAction* action : datei->actions()) separators += action->isSeparator();
        EXPECT_EQ(separators, 2);
        ASSERT_NE(ItemOf(datei, QString::fromUtf8("&Öffnen...")), nullptr);
        ItemOf(datei, QString::fromUtf8("&Öffnen..."))->trigger();
        // A top-level item without a popup is a command of its own.
        for (QAction* action : bar->actions()) {
            if (action->text() == QStringLiteral("&Mannschaften")) action->trigger();
        }
        QMenu* hilfe = MenuOf(bar, QStringLiteral("&Hilfe"));
        ASSERT_NE(hilfe, nullptr);
        EXPECT_NE(ItemOf(hilfe, QStringLiteral("Inde&x\tF1")), nullptr);

        // F1 on a highlighted item: help mode, then the item is chosen.
        hilfe->popup(widget->mapToGlobal(QPoint(0, 0)));
        // popup() returns at once, unlike exec(), so the test can go on to highlight an item.
        // Making it active does not choose it; the command comes from the F1 below.
        hilfe->setActiveAction(ItemOf(hilfe, QStringLiteral("&Hilfe verwenden")));
        QTest::keyClick(hilfe, Qt::Key_F1);
        EXPECT_EQ(f.f1InMenu, 1);
        EXPECT_FALSE(hilfe->isVisible());

        QWidget* client = widget->Client();
        QTest::keyClick(client, Qt::Key_F1, Qt::ShiftModifier);
        QTest::keyClick(client, Qt::Key_F1);
        QTest::keyClick(client, Qt::Key_Escape);
        // A key without a value of its own in Key still reaches OnKeyDown, as Key::Other.
        QTest::keyClick(client, Qt::Key_X);

        const QImage image = client->grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0, 255, 0));
        EXPECT_EQ(f.ClientRect(), (Rect{0, 0, client->width(), client->height()}));

        widget->close();  // refused by CanClose
        EXPECT_TRUE(widget->isVisible());
        EXPECT_EQ(f.destroys, 0);
        f.allowClose = true;
        widget->close();
    });
    EXPECT_EQ(Sys().Run(frame), 0);
    EXPECT_EQ(frame.setups, 1);
    // Two questions for two attempts: the refused close and the accepted one. An accepted close
    // must not ask a second time on its way to OnDestroy.
    EXPECT_EQ(frame.closeQueries, 2);
    EXPECT_EQ(frame.destroys, 1);
    EXPECT_FALSE(frame.IsRealised());
    // In order: the triggered &Öffnen... item, the top-level &Mannschaften, and &Hilfe verwenden,
    // which was chosen by F1 and not by a click.
    const std::vector<std::pair<int, int>> commands = {{102, 0}, {241, 0}, {905, 0}};
    EXPECT_EQ(frame.commands, commands);
    // The F1 pressed in the open menu is absent here. It goes to OnMenuIdle, so the first entry is
    // the Shift+F1 sent to the client area.
    const std::vector<std::pair<Key, bool>> keys = {
        {Key::F1, true}, {Key::F1, false}, {Key::Escape, false}, {Key::Other, false}};
    EXPECT_EQ(frame.keys, keys);
}

TEST(QtFrameTest, MenusThatDoNotFitGoBehindTheOverflowButtonWithTheStylesIcon) {
    TestFrame frame(Sys(), "", [](TestFrame& f) {
        FrameWidget* widget = f.Widget();
        ASSERT_NE(widget, nullptr);
        QMenuBar* bar = widget->menuBar();
        // This is the object name Qt itself gives to the button behind which a menu bar puts
        // entries that do not fit. It exists from the start but stays hidden while there is room.
        auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        ASSERT_NE(overflow, nullptr);
        EXPECT_FALSE(overflow->isVisible());
        widget->resize(120, widget->height());
        // The menu bar rearranges its entries when the resize is handled, so pending events have
        // to run before the button can be expected to show.
        QApplication::processEvents();
        EXPECT_TRUE(overflow->isVisible());

        // The icon it draws is the one of the style the program's style wraps.
        auto* style = dynamic_cast<QProxyStyle*>(QApplication::style());
        ASSERT_NE(style, nullptr);
        const QIcon own = style->baseStyle()->standardIcon(
            QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, bar);
        // Without this check two empty icons would compare equal below and the test would prove
        // nothing.
        ASSERT_FALSE(own.isNull());
        const QSize size = overflow->iconSize();
        const QImage expected = own.pixmap(size).toImage();
        EXPECT_EQ(overflow->icon().pixmap(size).toImage(), expected);
        EXPECT_EQ(overflow->icon().availableSizes(), own.availableSizes());
        EXPECT_EQ(overflow->icon().actualSize(size), own.actualSize(size));
        // Painting an icon is a different route from asking it for a pixmap, so both are compared.
        // The image is filled first because a new QImage has undefined contents.
        const auto drawn = [size](const QIcon& icon) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            icon.paint(&painter, image.rect());
            return image;
        };
        EXPECT_EQ(drawn(overflow->icon()), drawn(own));
        // Every other icon is the style's own.
        EXPECT_EQ(
            style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, bar).pixmap(32).toImage(),
            style->baseStyle()
                ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, bar)
                .pixmap(32)
                .toImage());
        f.allowClose = true;
        f.Close();
    });
    EXPECT_EQ(Sys().Run(frame), 0);
}

TEST(QtFrameTest, IconComesFromTheProgramDirectory) {
    // applicationDirPath needs an existing application object, which Sys() provides.
    Sys();
    // The suite runs this binary twice at once (once per font configuration),
    // so each process needs an icon file of its own.
    const std::string name = "tw_icon_" + std::to_string(QCoreApplication::applicationPid());
    const QString path =
        QCoreApplication::applicationDirPath() + "/" + QString::fromStdString(name) + ".png";
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(path));
    // The name goes in without directory or extension; the frame has to add both to find the file
    // saved above.
    TestFrame frame(Sys(), name, [](TestFrame& f) {
        EXPECT_FALSE(f.Widget()->windowIcon().isNull());
        f.allowClose = true;
        f.Close();
    });
    EXPECT_EQ(Sys().Run(frame), 0);
    // The file can go only after Run, since the icon is read while the frame is being opened.
    QFile::remove(path);
    EXPECT_EQ(frame.destroys, 1);
}

// The window comes on screen behind the first dialog its set-up runs (the
// logo), once that dialog has been painted; a dialog that ends unpainted
// lets it come too, when it has gone.
TEST(QtFrameTest, TheWindowComesOnScreenOnceTheFirstDialogHasBeenPainted) {
    for (const bool painted : {true, false}) {
        SCOPED_TRACE(painted ? "painted" : "never painted");
        bool hiddenAtSetup = false;
        // Stays false if onPaint does not run at all, which is the expected outcome of the
        // unpainted case. That is why it can be compared with painted below.
        bool hiddenAtPaint = false;
        bool shownWhileRunning = false;
        TestFrame frame(Sys(), "", [](TestFrame& f) {
            EXPECT_TRUE(QTest::qWaitFor([&f] { return f.Widget()->isVisible(); }, 5000));
            f.allowClose = true;
            f.Close();
        });
        frame.onSetup = [&](TestFrame& f) {
            FrameWidget* widget = f.Widget();
            hiddenAtSetup = !widget->isVisible();
            ScriptedDialog dialog(f, "TEST_DEFAULT", [&](ScriptedDialog&) {
                if (painted) {
                    // qWaitFor processes events while it waits. Both the dialog's first painting
                    // and the showing of the main window can therefore happen during this call,
                    // with the script still running.
                    shownWhileRunning =
                        QTest::qWaitFor([widget] { return widget->isVisible(); }, 5000);
                }
            });
            if (!painted) {
                dialog.onSetup = [](ScriptedDialog& d) {
                    // With updates disabled Qt sends the dialog no paint events, so it ends
                    // without having been painted.
                    HostOf(d).Top()->setUpdatesEnabled(false);
                };
            }
            dialog.onPaint = [&](Canvas&) { hiddenAtPaint = !widget->isVisible(); };
            dialog.Execute();
            if (!painted) {
                // The window is still hidden directly after Execute. It appears later, and the
                // frame's script then finds it visible.
                EXPECT_FALSE(widget->isVisible());
            }
        };
        EXPECT_EQ(Sys().Run(frame), 0);
        EXPECT_TRUE(hiddenAtSetup);
        EXPECT_EQ(hiddenAtPaint, painted);
        EXPECT_EQ(shownWhileRunning, painted);
        EXPECT_EQ(frame.destroys, 1);
    }
}

TEST(QtFrameTest, DialogOpenedFromSetupHasTheMainWindowAsParent) {
    TestFrame frame(Sys(), "", [](TestFrame& f) {
        // The frame serves as the parent here. A name without a template gives -1 as it does under
        // other parents, and the frame carries on and can be closed normally.
        ScriptedDialog dialog(f, "NO_SUCH_TEMPLATE", [](ScriptedDialog&) {});
        EXPECT_EQ(dialog.Execute(), -1);
        f.allowClose = true;
        f.Close();
    });
    EXPECT_EQ(Sys().Run(frame), 0);
}

}  // namespace
}  // namespace platform::qt::testing
