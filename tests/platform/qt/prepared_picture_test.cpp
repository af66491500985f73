// Pictures drawn ahead on a thread of their own: what a dialog's Paint puts on
// screen from one is what it would have drawn there itself, and wherever the
// copy would not be exact the Paint draws as ever.

#include "platform/qt/prepared_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "platform/recording_canvas.h"
#include "resources/dialog_registry.h"
#include "test_support.h"

namespace platform::qt::testing {
namespace {

constexpr resources::ControlTemplate kControls[] = {
    {resources::Control::PushButton, 1, "&OK", 8, 70, 40, 14, resources::style::kTabStop},
};
constexpr resources::DialogTemplate kPicture{"TEST_PREPARED", "Vorab", 0,        0, 120, 90,
                                             "System",        10,      kControls};
const resources::Registration registerPicture(kPicture);

// Something of everything a picture draws: outlines and fills, an ellipse, a
// line and smoothed text in two fonts, one of them bold and large.
void DrawSample(Canvas& dc) {
    dc.SelectPen({PenStyle::Solid, 3, Rgb(0, 40, 104)});
    dc.SelectBrush(SolidBrush(kWhite));
    dc.RoundRect(4, 4, 180, 110, 20, 20);
    dc.SelectBrush(SolidBrush(Rgb(240, 180, 20)));
    const Point star[] = {{100, 20}, {110, 50}, {140, 50}, {115, 65}, {125, 95},
                          {100, 75}, {75, 95},  {85, 65},  {60, 50},  {90, 50}};
    dc.Polygon(star);
    dc.Ellipse(20, 60, 60, 100);
    dc.MoveTo(10, 105);
    dc.LineTo(170, 100);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(Rgb(191, 10, 48));
    dc.SelectFont({"Arial", 28, 700});
    dc.TextOut(12, 40, "Fußball");
    dc.SelectFont({"Times New Roman", 12});
    dc.TextOut(12, 58, "WM 1994");
}

// What a dialog of that template shows on screen once it is open: drawn
// directly, or from a picture prepared in its set-up. drawn tells whether the
// first Paint put a prepared picture on screen.
struct Shown {
    QImage image;
    bool drawn = false;
};

Shown ShowDialog(bool prepare, std::function<ControlColors(ControlKind, int)> colors = {},
                 std::function<void(ScriptedDialog&)> beforeShow = {}) {
    Shown shown;
    std::shared_ptr<const PreparedPicture> picture;
    int paints = 0;
    // The screen is grabbed once the dialog has been painted (a busy machine
    // may show it some turns of the loop before).
    int tries = 0;  // of 10 ms each
    std::function<void(ScriptedDialog&)> grab = [&](ScriptedDialog& d) {
        if (paints == 0 && ++tries < 300) {
            QTimer::singleShot(10, [&grab, &d] { grab(d); });
            return;
        }
        QWidget* widget = HostOf(d).Top();
        shown.image = widget->screen()->grabWindow(widget->winId()).toImage();
        d.EndDialog(1);
    };
    ScriptedDialog dialog(Sys(), "TEST_PREPARED", [&grab](ScriptedDialog& d) { grab(d); });
    dialog.endAfterScript = false;
    dialog.colors = std::move(colors);
    dialog.onSetup = [&](ScriptedDialog& d) {
        if (prepare) picture = d.Sys().PreparePicture(d, DrawSample);
        if (beforeShow) beforeShow(d);
    };
    dialog.onPaint = [&](Canvas& dc) {
        const Rect r = dialog.ClientRect();
        const bool drawn = picture && dc.DrawPrepared(*picture, {0, 0, r.Width(), r.Height()});
        if (paints++ == 0) shown.drawn = drawn;
        if (!drawn) DrawSample(dc);
    };
    dialog.Execute();
    return shown;
}

TEST(QtPreparedPicture, ShowsWhatTheDialogWouldHaveDrawnItself) {
    const Shown direct = ShowDialog(false);
    const Shown prepared = ShowDialog(true);
    ASSERT_FALSE(direct.image.isNull());
    EXPECT_FALSE(direct.drawn);
    EXPECT_TRUE(prepared.drawn);
    EXPECT_EQ(prepared.image.convertToFormat(QImage::Format_RGB32),
              direct.image.convertToFormat(QImage::Format_RGB32));
}

TEST(QtPreparedPicture, OnAnotherBackgroundOrSizeTheDialogDrawsItself) {
    bool grey = true;
    const auto colors = [&grey](ControlKind, int) {
        ControlColors c;
        c.handled = grey;
        c.brush = SolidBrush(Rgb(192, 192, 192));
        return c;
    };
    const auto rgb = [](const Shown& shown) {
        return shown.image.convertToFormat(QImage::Format_RGB32);
    };
    const Shown onGrey = ShowDialog(true, colors);
    EXPECT_TRUE(onGrey.drawn);
    EXPECT_EQ(rgb(onGrey), rgb(ShowDialog(false, colors)));

    // Prepared on grey, painted on the palette's colour.
    const Shown recoloured = ShowDialog(true, colors, [&grey](ScriptedDialog&) { grey = false; });
    EXPECT_FALSE(recoloured.drawn);
    EXPECT_EQ(rgb(recoloured), rgb(ShowDialog(false)));

    // Grown after it was prepared.
    grey = true;
    const Shown grown = ShowDialog(true, colors, [](ScriptedDialog& d) {
        QWidget* widget = HostOf(d).Top();
        widget->setFixedSize(widget->size() + QSize(10, 10));
    });
    EXPECT_FALSE(grown.drawn);
    EXPECT_FALSE(grown.image.isNull());
}

TEST(QtPreparedPicture, IsDrawnOffTheWindowsThreadAndWaitedForWhenDropped) {
    const std::thread::id windows = std::this_thread::get_id();
    std::optional<std::thread::id> drawnOn;
    std::atomic<bool> finished = false;
    ScriptedDialog dialog(Sys(), "TEST_PREPARED", [&](ScriptedDialog& d) {
        auto picture = d.Sys().PreparePicture(d, [&](Canvas& dc) {
            drawnOn = std::this_thread::get_id();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            DrawSample(dc);
            finished = true;
        });
        ASSERT_NE(picture, nullptr);
        picture.reset();  // before the drawing is done
        EXPECT_TRUE(finished);
        ASSERT_TRUE(drawnOn.has_value());
        EXPECT_NE(*drawnOn, windows);

        // Only a canvas of this backend can put it on its surface.
        picture = d.Sys().PreparePicture(d, DrawSample);
        RecordingCanvas recording;
        EXPECT_FALSE(recording.DrawPrepared(*picture, {0, 0, 10, 10}));
        EXPECT_TRUE(recording.Calls().empty());
    });
    dialog.Execute();
    // A window that is not on screen gets nothing prepared.
    ScriptedDialog unrealised(Sys(), "TEST_PREPARED", [](ScriptedDialog&) {});
    EXPECT_EQ(Sys().PreparePicture(unrealised, DrawSample), nullptr);
}

}  // namespace
}  // namespace platform::qt::testing
