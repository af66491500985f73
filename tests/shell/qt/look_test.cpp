// The start of the program on the desktop backend, offscreen: the logo, the
// main window and the About box are grabbed as images (written to
// TW_SCREENSHOT_DIR when that is set, for looking at them) and the main
// window's picture layout is checked pixel by pixel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "data/pictures/picture_files.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_services.h"
#include "resources/command_ids.h"
#include "shell/main_window.h"
#include "tests/temp_dir.h"
#include "views/picture.h"
#include "views/session.h"

namespace {

void Keep(const QImage& image, const char* name) {
    if (const char* dir = std::getenv("TW_SCREENSHOT_DIR")) {
        image.save(QString::fromUtf8(dir) + "/" + name + ".png");
    }
}

QWidget* Surface(const platform::Window& window) {
    return dynamic_cast<platform::qt::QtWindowHost&>(window.Host()).Surface();
}

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// The bounding box of everything that is not the background green, in the
// columns [from, to). Row and column 0 hold the outline of the green polygon.
Box PictureIn(const QImage& image, int from, int to) {
    Box box;
    for (int y = 1; y < image.height(); ++y) {
        for (int x = from; x < to; ++x) {
            if (image.pixel(x, y) == qRgb(0, 255, 0)) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// The real program on Qt's services, in a copy of the built program's
// folder (its pictures and texts), so that the settings it writes at its end
// stay out of the build tree and every run starts as a first start.
struct Program {
    int argc = 1;
    char name[16] = "shell_look_test";
    char* argv[2] = {name, nullptr};
    testsupport::TempDir folder{"tw-look"};
    platform::qt::QtServices services{argc, argv};
    views::Session session;
    shell::MainWindow main{services, session};
    Program() {
        namespace fs = std::filesystem;
        for (const fs::directory_entry& entry : fs::directory_iterator(TW_APP_DIR)) {
            const bool program =
                (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
            if (entry.is_regular_file() && !program && entry.path().filename() != "wm1994.ini")
                fs::copy_file(entry.path(), folder / entry.path().filename());
        }
        session.programDir = folder.Dir();
    }
};

TEST(ProgramLook, LogoMainWindowAndAbout) {
    Program program;
    views::Session& session = program.session;
    shell::MainWindow& main = program.main;

    bool sawLogo = false, sawAbout = false, sawList = false, sawTeam = false, checkedMain = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            if (!dialog->isVisible()) return;
            if (!sawLogo) {
                sawLogo = true;
                const QImage logo = dialog->grab().toImage();
                Keep(logo, "logo");
                // The logo is drawn: far from all one colour.
                EXPECT_NE(logo.pixel(logo.width() / 2, logo.height() / 3),
                          logo.pixel(2, logo.height() / 3));
                dialog->reject();
            } else if (!sawAbout) {
                sawAbout = true;
                Keep(dialog->grab().toImage(), "about");
                dialog->reject();
            } else if (!sawList) {
                sawList = true;
                Keep(dialog->grab().toImage(), "all_matches");
                dialog->reject();
            } else if (!sawTeam) {
                sawTeam = true;
                Keep(dialog->grab().toImage(), "team_matches");
                dialog->reject();
            }
            return;
        }
        if (!sawLogo || !main.IsRealised() || checkedMain) return;
        checkedMain = true;
        QWidget* client = Surface(main);
        client->resize(900, 420);  // wider than high: both pictures limited by the height
        const QImage image = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Keep(image, "main_window");
        const int w = image.width(), h = image.height(), half = w / 2;
        const Box left = PictureIn(image, 1, half);
        const Box right = PictureIn(image, half, w);
        ASSERT_GT(left.Width(), 0) << "no ball drawn";
        ASSERT_GT(right.Width(), 0) << "no globe drawn";
        const int size = static_cast<int>(std::min(half, h) * 0.95 + 0.5);
        // Each picture fills most of its square and none leaves it; the two
        // squares are the same size.
        EXPECT_NEAR(left.Width(), right.Width(), 3);
        for (const Box& b : {left, right}) {
            EXPECT_LE(b.Width(), size + 1);
            EXPECT_LE(b.Height(), size + 1);
            EXPECT_GE(b.Width(), size * 9 / 10);
            EXPECT_NEAR(b.top + b.bottom, h - 1, 4) << "not centred vertically";
        }
        EXPECT_NEAR(left.left + left.right, half - 1, 4) << "ball not centred in its half";
        EXPECT_NEAR(right.left + right.right, half + w - 1, 4) << "globe not centred in its half";
        // The ball's patches reach its outer ring: going in from the ring on
        // any radius, no face edge runs beside the ring with a thin white
        // crescent between them (which reads as a second outline).
        {
            const double cx = (left.left + left.right) / 2.0, cy = (left.top + left.bottom) / 2.0;
            const double radius = left.Width() / 2.0;
            auto dark = [&](double r, double a) {
                const QRgb c = image.pixel(static_cast<int>(std::lround(cx + r * std::cos(a))),
                                           static_cast<int>(std::lround(cy + r * std::sin(a))));
                return qGray(c) < 128;
            };
            int thin = 0, longestThin = 0;  // in steps of 3 degrees
            for (int step = 0; step < 360; step += 3) {
                const double a = step * 3.14159265358979 / 180;
                double r = radius;
                while (r > 0 && !dark(r, a)) r -= 0.5;  // onto the ring
                while (r > 0 && dark(r, a)) r -= 0.5;   // through it
                double white = 0;
                while (r > 0 && !dark(r, a)) r -= 0.5, white += 0.5;
                // An edge meets the ring at a corner of white that narrows to
                // nothing; a crescent stays thin over a long part of the ring.
                thin = white < radius * 0.04 ? thin + 1 : 0;
                longestThin = std::max(longestThin, thin);
            }
            EXPECT_LT(longestThin, 4) << "a thin white crescent or an edge beside the ball's ring";
        }
        EXPECT_EQ(image.pixel(1, 1), qRgb(0, 255, 0));
        EXPECT_EQ(image.pixel(w - 1, h - 1), qRgb(0, 255, 0));
        EXPECT_EQ(image.pixel(half, h / 2), qRgb(0, 255, 0)) << "pictures touch in the middle";
        // About runs modally; from a fresh call, so that the poll, which is
        // still in this call, fires again inside the dialog's loop.
        QTimer::singleShot(0, [&] {
            main.Command(resources::commands::kAbout, 0);
            // The list of all matches with results of every kind.
            session.tournament.SetResult(1, 1, 0, -1, -1);
            session.tournament.SetResult(2, 2, 2, -1, -1);
            main.Command(resources::commands::kAllMatches, 0);
            main.Command(resources::commands::kTeamMatches, 0);
            session.MarkResultsSaved();  // nothing to ask when closing
            main.Close();
        });
    });
    poll.start();
    program.services.Run(main);
    EXPECT_TRUE(sawLogo);
    EXPECT_TRUE(sawAbout);
    EXPECT_TRUE(sawList);
    EXPECT_TRUE(sawTeam);
    EXPECT_TRUE(checkedMain);
}

// The logo is the first picture on screen: while it opens, the main window
// behind it is green alone; once the logo has been painted, the main window
// paints the ball and the globe too.
TEST(ProgramLook, TheMainWindowsPicturesWaitForTheLogo) {
    Program program;
    views::Session& session = program.session;
    shell::MainWindow& main = program.main;

    auto picturesDrawn = [&main] {
        const QImage image = Surface(main)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return PictureIn(image, 1, image.width()).Width() > 0;
    };
    // The logo's show event comes before its first paint.
    class OnShow final : public QObject {
      public:
        explicit OnShow(std::function<void(QWidget*)> seen) : seen_(std::move(seen)) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched))
                seen_(static_cast<QWidget*>(watched));
            return false;
        }

      private:
        std::function<void(QWidget*)> seen_;
    };
    int shown = 0;
    bool drawnWhileOpening = true, drawnOnceOpen = false;
    OnShow filter([&](QWidget* dialog) {
        if (shown++ > 0) return;
        drawnWhileOpening = picturesDrawn();
        // Some turns of the loop later the logo has been painted.
        QTimer::singleShot(100, dialog, [&, dialog] {
            drawnOnceOpen = picturesDrawn();
            static_cast<QDialog*>(dialog)->reject();
            session.MarkResultsSaved();
            main.Close();
        });
    });
    qApp->installEventFilter(&filter);
    program.services.Run(main);
    qApp->removeEventFilter(&filter);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(drawnWhileOpening);
    EXPECT_TRUE(drawnOnceOpen);
}

// The logo is drawn ahead while its window is put on screen; what its first
// paint puts there is the picture as drawing it in place gives it, to the
// pixel (the buttons below it aside).
TEST(ProgramLook, TheLogoDrawnAheadIsThePictureDrawnInPlace) {
    Program program;
    shell::MainWindow& main = program.main;
    QImage shown, inPlace;
    int tries = 0;  // of 20 ms each
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* logo = dynamic_cast<platform::qt::DialogWidget*>(QApplication::activeModalWidget());
        if (logo == nullptr || !logo->isVisible()) return;
        // Shown is not yet painted: the logo is on screen once the middle of
        // its window is no longer the dialog's background.
        shown = logo->screen()
                    ->grabWindow(logo->winId())
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32);
        const bool painted =
            !shown.isNull() &&
            QColor(shown.pixel(shown.width() / 2, shown.height() / 3)) != logo->Background();
        if (!painted && ++tries < 250) return;
        inPlace = QImage(logo->size(), QImage::Format_RGB32);
        inPlace.fill(logo->Background());
        {
            QPainter painter(&inPlace);
            platform::qt::QtCanvas canvas(painter, logo->font());
            views::PlayPicture(canvas, {0, 0, logo->width(), logo->height()},
                               program.session.programDir + std::string(pictures::kProgramLogo));
        }
        logo->reject();
        program.session.MarkResultsSaved();
        main.Close();
    });
    poll.start();
    program.services.Run(main);
    ASSERT_FALSE(shown.isNull());
    ASSERT_EQ(shown.size(), inPlace.size());
    const int picture = shown.height() * 7 / 8;  // the buttons lie below
    EXPECT_EQ(shown.copy(0, 0, shown.width(), picture), inPlace.copy(0, 0, shown.width(), picture));
    // Far from all one colour.
    EXPECT_NE(shown.pixel(shown.width() / 2, shown.height() / 3),
              shown.pixel(2, shown.height() / 3));
}

}  // namespace
