// The Qt canvas paints what the program draws: read back from an image.

#include "platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "test_support.h"

namespace platform::qt::testing {
namespace {

class QtCanvasTest : public ::testing::Test {
  protected:
    QtCanvasTest() : image_(120, 120, QImage::Format_RGB32) {
        Sys();  // the application object, for fonts
        image_.fill(Qt::white);
    }
    template <class Draw>
    void Paint(Draw draw) {
        QPainter painter(&image_);
        QFont font;
        font.setPixelSize(12);
        QtCanvas canvas(painter, font);
        draw(canvas);
    }
    QColor At(int x, int y) const { return image_.pixelColor(x, y); }
    // Rows [top, bottom) of a column range that hold any dark pixel.
    std::pair<int, int> InkRows(int left, int right) const {
        int first = -1;
        int last = -1;
        for (int y = 0; y < image_.height(); ++y) {
            for (int x = left; x < right; ++x) {
                if (qGray(image_.pixel(x, y)) < 100) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
            }
        }
        return {first, last + 1};
    }
    QImage image_;
};

TEST_F(QtCanvasTest, RectangleHasPenOutlineAndBrushFill) {
    Paint([](Canvas& dc) {
        dc.SelectPen(BlackPen());
        dc.SelectBrush(SolidBrush(kGreen));
        dc.Rectangle(10, 10, 50, 40);
    });
    EXPECT_EQ(At(30, 25), QColor(0, 255, 0));
    EXPECT_EQ(At(10, 25), QColor(0, 0, 0));  // left edge
    EXPECT_EQ(At(30, 10), QColor(0, 0, 0));  // top edge
    // Right and bottom edges are excluded: the outline runs on the last pixels
    // inside them, as the recording canvas and the metafiles count.
    EXPECT_EQ(At(30, 39), QColor(0, 0, 0));
    EXPECT_EQ(At(49, 25), QColor(0, 0, 0));
    EXPECT_EQ(At(30, 40), QColor(255, 255, 255));
    EXPECT_EQ(At(50, 25), QColor(255, 255, 255));
    EXPECT_EQ(At(60, 25), QColor(255, 255, 255));
}

TEST_F(QtCanvasTest, RectangleWithoutOutlineFillsOnePixelLess) {
    Paint([](Canvas& dc) {
        dc.SelectPen(NullPen());
        dc.SelectBrush(SolidBrush(kGreen));
        dc.Rectangle(10, 10, 50, 40);
    });
    EXPECT_EQ(At(10, 10), QColor(0, 255, 0));
    EXPECT_EQ(At(48, 38), QColor(0, 255, 0));
    EXPECT_EQ(At(49, 25), QColor(255, 255, 255));
    EXPECT_EQ(At(30, 39), QColor(255, 255, 255));
}

TEST_F(QtCanvasTest, NullPenAndNullBrushLeaveTheirPartOut) {
    Paint([](Canvas& dc) {
        dc.SelectPen(NullPen());
        dc.SelectBrush(SolidBrush(kYellow));
        dc.Ellipse(10, 10, 70, 70);
        dc.SelectPen(Pen{PenStyle::Solid, 0, Rgb(255, 0, 0)});
        dc.SelectBrush(NullBrush());
        dc.Rectangle(80, 80, 110, 110);
    });
    EXPECT_EQ(At(40, 40), QColor(255, 255, 0));
    EXPECT_EQ(At(12, 12), QColor(255, 255, 255));  // corner of the box, outside the ellipse
    EXPECT_NE(At(40, 10), QColor(0, 0, 0));        // no outline at the top
    EXPECT_EQ(At(40, 12), QColor(255, 255, 0));
    EXPECT_EQ(At(80, 95), QColor(255, 0, 0));
    EXPECT_EQ(At(95, 95), QColor(255, 255, 255));  // no fill
}

TEST_F(QtCanvasTest, PolygonFillsByTheChosenRule) {
    // A square drawn twice in the same direction: the inner one is wound twice,
    // so the winding rule fills it and the alternate rule leaves a hole.
    const std::vector<std::vector<Point>> squares = {{{10, 10}, {60, 10}, {60, 60}, {10, 60}},
                                                     {{25, 25}, {45, 25}, {45, 45}, {25, 45}}};
    Paint([&](Canvas& dc) {
        dc.SelectPen(NullPen());
        dc.SelectBrush(SolidBrush(kBlack));
        dc.SetPolyFillWinding(true);
        dc.PolyPolygon(squares);
        dc.SetViewportOrg(60, 60);
        dc.SetPolyFillWinding(false);
        dc.PolyPolygon(squares);
    });
    EXPECT_EQ(At(35, 35), QColor(0, 0, 0));
    EXPECT_EQ(At(15, 15), QColor(0, 0, 0));
    EXPECT_EQ(At(95, 95), QColor(255, 255, 255));
    EXPECT_EQ(At(75, 75), QColor(0, 0, 0));
}

TEST_F(QtCanvasTest, TextSitsOnTheBottomOfItsCell) {
    Font font;
    font.height = 20;
    Paint([&](Canvas& dc) {
        dc.SelectFont(font);
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextColor(kBlack);
        dc.TextOut(10, 50, "Hg");
    });
    const QFont q = ToQFont(font, 20);
    QFontMetrics metrics(q);
    EXPECT_NEAR(metrics.height(), 20, 1);  // the cell height is what was asked for
    auto [top, bottom] = InkRows(10, 60);
    ASSERT_GE(top, 0);
    // The descender of "g" reaches into the cell's descent, never below the cell.
    EXPECT_LE(bottom, 50);
    EXPECT_GE(bottom, 50 - metrics.descent() + 1);
    EXPECT_GE(top, 50 - metrics.height());
}

TEST_F(QtCanvasTest, OpaqueTextFillsItsCellWithTheBackgroundColour) {
    Font font;
    font.height = 16;
    Size extent;
    Paint([&](Canvas& dc) {
        dc.SelectFont(font);
        dc.SetBkMode(BkMode::Opaque);
        dc.SetBkColor(kCyan);
        dc.SetTextColor(kBlack);
        dc.TextOut(20, 40, "ii");
        extent = dc.TextExtent("ii");
    });
    EXPECT_EQ(At(20, 40 - extent.cy), QColor(0, 255, 255));      // top-left of the cell
    EXPECT_EQ(At(20 + extent.cx - 1, 39), QColor(0, 255, 255));  // bottom-right inside
    EXPECT_EQ(At(20 + extent.cx + 1, 39), QColor(255, 255, 255));
    EXPECT_EQ(At(20, 41), QColor(255, 255, 255));
}

TEST_F(QtCanvasTest, CentredTextIsCentredOnItsPoint) {
    Font font;
    font.height = 16;
    Paint([&](Canvas& dc) {
        dc.SelectFont(font);
        dc.SetBkMode(BkMode::Transparent);
        dc.SetTextAlign(TextAlign::Center);
        dc.TextOut(60, 60, "IIIIII");
    });
    int left = -1;
    int right = -1;
    for (int x = 0; x < image_.width(); ++x) {
        for (int y = 40; y < 60; ++y) {
            if (qGray(image_.pixel(x, y)) < 100) {
                if (left < 0) left = x;
                right = x;
            }
        }
    }
    ASSERT_GE(left, 0);
    EXPECT_NEAR((left + right) / 2.0, 60, 3);
}

TEST_F(QtCanvasTest, EscapementTurnsTextCounterClockwise) {
    Font font;
    font.height = 16;
    font.escapement = 900;  // upwards
    Paint([&](Canvas& dc) {
        dc.SelectFont(font);
        dc.SetBkMode(BkMode::Transparent);
        dc.TextOut(60, 100, "IIIIIIII");
    });
    int left = image_.width(), right = -1, top = image_.height(), bottom = -1;
    for (int y = 0; y < image_.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x) {
            if (qGray(image_.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    ASSERT_GE(right, 0);
    // The run goes up from the point; the cell, whose bottom was at the point, now
    // lies to the left of it.
    EXPECT_LE(bottom, 100);
    EXPECT_GT(bottom - top, 3 * (right - left));
    EXPECT_LE(right, 60);
    EXPECT_GE(left, 60 - 16);
}

TEST_F(QtCanvasTest, DashedLineLeavesGaps) {
    Paint([](Canvas& dc) {
        dc.SelectPen(Pen{PenStyle::Dash, 0, kBlack});
        dc.MoveTo(0, 5);
        dc.LineTo(119, 5);
        dc.SelectPen(BlackPen());
        dc.MoveTo(0, 9);
        dc.LineTo(119, 9);
    });
    int dashed = 0;
    int solid = 0;
    for (int x = 0; x < 119; ++x) {
        dashed += qGray(image_.pixel(x, 5)) < 100;
        solid += qGray(image_.pixel(x, 9)) < 100;
    }
    EXPECT_EQ(solid, 119);
    EXPECT_GT(dashed, 30);
    EXPECT_LT(dashed, 110);
}

}  // namespace
}  // namespace platform::qt::testing
