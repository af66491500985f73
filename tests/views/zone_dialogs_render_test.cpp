// The clock, the time-zone choice and the converter on the desktop backend,
// rendered offscreen with the program's own pictures: every text fits its
// control, the colours and bands stand where the dialogs paint them, the flags
// fill their areas, and on the clock's map each venue's dot lies beside its
// city's label, uncovered, with the widest time fully shown under the city.
// The pictures are kept in TW_SCREENSHOT_DIR when that is set.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_services.h"
#include "resources/dialogs/wmuu091_window_zeit_umrechnung.h"
#include "resources/dialogs/wmuu092_window_zeitzone_setzen.h"
#include "resources/dialogs/wmuu09_window_zeit_alles.h"
#include "views/clock_dialog.h"
#include "views/time_converter_dialog.h"
#include "views/time_zone_dialog.h"
#include "views/zone_dialogs.h"

namespace {

using platform::qt::QtServices;
using platform::qt::QtWindowHost;

QtServices& Services() {
    static int argc = 1;
    static char name[] = "zone_dialogs_render_test";
    static char* argv[] = {name, nullptr};
    static QtServices services(argc, argv);
    return services;
}

struct Rendered {
    QImage image;
    double scale = 1.0;  // pixels per unit of the dialog's scale
    struct Label {
        int id;
        QRect rect;
        std::string text;
        QRect needed;  // the text's box when wrapped into the label's width
    };
    std::vector<Label> labels;
    qreal dpr = 1.0;           // device pixels per logical pixel
    std::vector<QRect> edits;  // the disabled edits, in device pixels

    QRgb At(double x, double y) const {
        return image.pixel(static_cast<int>(std::lround(x * scale)),
                           static_cast<int>(std::lround(y * scale)));
    }
    const Label* Find(int id) const {
        for (const Label& l : labels)
            if (l.id == id) return &l;
        return nullptr;
    }
};

// Opens the dialog, grabs it once shown (after before(), if given), and
// closes it by Escape's id.
Rendered Render(platform::Dialog& dialog, const char* png,
                const std::function<void(platform::WindowHost&)>& before = {}) {
    Rendered out;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto& host = dynamic_cast<QtWindowHost&>(dialog.Host());
            if (before) {
                before(host);
                QApplication::processEvents();
            }
            out.image = host.Surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            out.scale = static_cast<double>(out.image.width()) / dialog.Template()->cx;
            out.dpr = out.image.devicePixelRatio();
            for (const platform::qt::ControlEntry& c : host.Controls()) {
                if (c.edit != nullptr && !c.edit->isEnabled()) {
                    const QRect g = c.edit->geometry();
                    out.edits.emplace_back(qRound(g.x() * out.dpr), qRound(g.y() * out.dpr),
                                           qRound(g.width() * out.dpr),
                                           qRound(g.height() * out.dpr));
                }
                auto* label = qobject_cast<QLabel*>(c.widget);
                if (label == nullptr || !label->isVisible() || label->text().isEmpty()) continue;
                const QFontMetrics metrics(label->font());
                const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10000),
                                                          Qt::TextWordWrap, label->text());
                out.labels.push_back(
                    {c.id, label->geometry(), label->text().toStdString(), needed});
            }
            if (const char* dir = std::getenv("TW_SCREENSHOT_DIR")) {
                out.image.save(QString::fromUtf8(dir) + "/" + png + ".png");
            }
            dialog.Command(platform::kIdCancel, platform::kNotifyClicked);
        });
    });
    dialog.Execute();
    return out;
}

void ExpectTextsFit(const Rendered& r) {
    ASSERT_FALSE(r.image.isNull());
    for (const Rendered::Label& l : r.labels) {
        EXPECT_LE(l.needed.width(), l.rect.width()) << l.id << " \"" << l.text << "\"";
        EXPECT_LE(l.needed.height(), l.rect.height() + 2) << l.id << " \"" << l.text << "\"";
    }
}

// How many sampled pixels of an area (scale units) differ from a colour.
int Painted(const Rendered& r, int left, int top, int right, int bottom, QRgb background) {
    int painted = 0;
    for (int y = top + 1; y < bottom; y += 2)
        for (int x = left + 1; x < right; x += 2) painted += r.At(x, y) != background;
    return painted;
}

const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kCyan = qRgb(0, 255, 255);
const QRgb kMapDot = qRgb(220, 0, 0);

views::Session ProgramSession() {
    views::Session session;
    session.programDir = TW_APP_DIR "/";
    session.referenceOffsetHours = 6;  // Deutschland, where a new session starts
    return session;
}

TEST(ZoneDialogsLook, TimeZoneChoice) {
    namespace id = resources::ids::wmuu092;
    views::Session session = ProgramSession();
    platform::FrameWindow frame(Services(), "Test", 0, "");
    views::TimeZoneDialog dialog(frame, session);
    const Rendered r = Render(dialog, "zone_choice");
    ExpectTextsFit(r);
    EXPECT_EQ(r.At(3, 140), kYellow);
    const resources::ControlTemplate& flag =
        *resources::FindPlaceholder(*resources::FindDialog(id::kName), id::kFlag);
    EXPECT_GT(Painted(r, flag.x, flag.y, flag.x + flag.cx, flag.y + flag.cy, kYellow), 100);
}

TEST(ZoneDialogsLook, ConverterBandsAndFlags) {
    views::Session session = ProgramSession();
    session.converterPlace = 49;  // USA (New York)
    platform::FrameWindow frame(Services(), "Test", 0, "");
    views::TimeConverterDialog dialog(frame, session);
    const Rendered r = Render(dialog, "converter");
    ExpectTextsFit(r);
    // The five cyan bands round the two yellow areas of the lists.
    EXPECT_EQ(r.At(100, 5), kCyan);
    EXPECT_EQ(r.At(10, 40), kCyan);
    EXPECT_EQ(r.At(180, 13), kCyan);
    EXPECT_EQ(r.At(100, 69), kCyan);
    EXPECT_EQ(r.At(100, 150), kCyan);
    EXPECT_EQ(r.At(110, 16), kYellow);
    EXPECT_EQ(r.At(10, 100), kYellow);
    EXPECT_EQ(r.At(150, 130), kYellow);
    // Deutschland's flag on cyan, the USA's on yellow.
    EXPECT_GT(Painted(r, 190, 15, 275, 70, kCyan), 100);
    EXPECT_GT(Painted(r, 190, 80, 275, 135, kYellow), 100);

    // The bands meet: the last pixel row or column of each, where it borders
    // another band or the dialog's edge, is cyan too, not a yellow line.
    namespace id = resources::ids::wmuu091;
    const double logical = r.image.width() / r.dpr / dialog.Template()->cx;
    const platform::Rect from = views::ScaledArea(*dialog.Template(), id::kFromGround, logical);
    const platform::Rect to = views::ScaledArea(*dialog.Template(), id::kToGround, logical);
    const platform::Rect flag = views::ScaledArea(*dialog.Template(), id::kFromFlag, logical);
    const int width = static_cast<int>(r.image.width() / r.dpr);
    const int height = static_cast<int>(r.image.height() / r.dpr);
    auto cyanAt = [&](int x, int y) {  // every device pixel of a logical one
        const int d = static_cast<int>(r.dpr);
        for (int dy = 0; dy < d; ++dy)
            for (int dx = 0; dx < d; ++dx)
                if (r.image.pixel(x * d + dx, y * d + dy) != kCyan) return false;
        return true;
    };
    struct Seam {
        const char* where;
        int x0, y0, x1, y1;  // a line of logical pixels, both ends included
    };
    const Seam seams[] = {
        {"over the from-place", 0, from.top - 1, width - 1, from.top - 1},
        {"left of it", from.left - 1, from.top, from.left - 1, from.bottom - 1},
        {"under the band left of it", 0, from.bottom - 1, from.left - 1, from.bottom - 1},
        {"under the band right of it", from.right, from.bottom - 1, flag.left - 2, from.bottom - 1},
        {"over the to-place", 0, to.top - 1, width - 1, to.top - 1},
        {"at the right edge", width - 1, 0, width - 1, to.top - 1},
        {"at the bottom edge", 0, height - 1, width - 1, height - 1},
    };
    for (const Seam& seam : seams) {
        int yellow = 0;
        for (int y = seam.y0; y <= seam.y1; ++y)
            for (int x = seam.x0; x <= seam.x1; ++x) yellow += !cyanAt(x, y);
        EXPECT_EQ(yellow, 0) << seam.where;
    }

    // The from-time is shown in disabled edits (hour, ":", minute, " Uhr"),
    // which read as the platform's: their text dark grey, clearly apart from
    // the field, which has the window colour.
    ASSERT_EQ(r.edits.size(), 4u);
    const QRgb window = QApplication::palette().color(QPalette::Active, QPalette::Window).rgb();
    for (const QRect& edit : r.edits) {
        const QRect inside = edit.adjusted(edit.width() / 8, edit.height() / 4, -edit.width() / 8,
                                           -edit.height() / 4);
        int darkest = 255;
        std::map<QRgb, int> count;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x) {
                darkest = std::min(darkest, qGray(r.image.pixel(x, y)));
                ++count[r.image.pixel(x, y)];
            }
        const auto field = std::max_element(count.begin(), count.end(),
                                            [](auto& a, auto& b) { return a.second < b.second; });
        EXPECT_EQ(field->first, window) << "the field of the edit at " << edit.x();
        EXPECT_LE(darkest, qGray(window) - 120) << "pale text in the edit at " << edit.x();
    }
}

TEST(ZoneDialogsLook, ClockLabelsOnTheirCities) {
    namespace id = resources::ids::wmuu09;
    for (const bool clock24h : {true, false}) {
        SCOPED_TRACE(clock24h ? "24 hours" : "12 hours");
        views::Session session = ProgramSession();
        session.regional.clock24h = clock24h;
        platform::FrameWindow frame(Services(), "Test", 0, "");
        views::ClockDialog dialog(frame, session);
        // The computer's time decides the texts, so the test sets the widest
        // ones: a time with the date in brackets, as every venue shows it when
        // its day differs from the reference place's.
        const std::string longest = clock24h ? "23:59 (30.12.)" : "12:59pm (30.12.)";
        int blank = 0;
        const Rendered r =
            Render(dialog, clock24h ? "clock" : "clock_12h", [&](platform::WindowHost& host) {
                for (int v = 1; v <= 9; ++v) host.SetText(id::VenueTime(v), longest);
                // The seconds too: a "1" after the colon stands further in than
                // a "0" by its own side bearing, whatever the layout.
                host.SetText(id::kHourMinute, "04:18:");
                host.SetText(id::kSecond, "07");
                const QWidget* second = dynamic_cast<QtWindowHost&>(host).Find(id::kSecond)->widget;
                blank = QFontMetrics(second->font()).horizontalAdvance(QLatin1Char(' '));
            });
        ExpectTextsFit(r);
        EXPECT_EQ(r.At(290, 20), kCyan);
        // The time reads as one: "04:18:" ends where the seconds begin, less
        // than a blank from the seconds' first digit and on one yellow box.
        const Rendered::Label* hourMinute = r.Find(id::kHourMinute);
        const Rendered::Label* second = r.Find(id::kSecond);
        ASSERT_NE(hourMinute, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(hourMinute->rect.right() + 1, second->rect.left());
        auto inkColumns = [&](const QRect& rect) {
            std::vector<int> columns;
            for (int x = rect.left(); x <= rect.right(); ++x) {
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    if (qGray(r.image.pixel(x, y)) < 100) {
                        columns.push_back(x);
                        break;
                    }
                }
            }
            return columns;
        };
        const std::vector<int> before = inkColumns(hourMinute->rect);
        const std::vector<int> after = inkColumns(second->rect);
        ASSERT_FALSE(before.empty());
        ASSERT_FALSE(after.empty());
        EXPECT_LT(after.front() - before.back() - 1, blank);
        for (int x = before.back(); x <= after.front(); ++x) {
            EXPECT_EQ(r.image.pixel(x, hourMinute->rect.top() + 1), kYellow) << x;
        }
        // "am" or "pm" on its yellow box; a 24-hour clock shows the map's cyan
        // where it would stand.
        const resources::ControlTemplate* suffix =
            resources::FindControl(*dialog.Template(), id::kSuffix);
        ASSERT_NE(suffix, nullptr);
        const QRgb suffixPlace = r.At(suffix->x + suffix->cx / 2.0, suffix->y + 1);
        EXPECT_EQ(suffixPlace, clock24h ? kCyan : kYellow);
        int dots[10] = {};
        for (int v = 1; v <= 9; ++v) {
            const Rendered::Label* city = r.Find(id::VenueCity(v));
            const Rendered::Label* time = r.Find(id::VenueTime(v));
            ASSERT_NE(city, nullptr) << v;
            ASSERT_NE(time, nullptr) << v;
            EXPECT_EQ(city->rect.bottom() + 1, time->rect.top()) << "time under the city " << v;
            EXPECT_EQ(city->rect.left(), time->rect.left()) << "time under the city " << v;
            EXPECT_EQ(r.image.pixel(city->rect.right() - 1, city->rect.top() + 1), kYellow) << v;
            // The venue's dot shows within a few units of its label.
            const QRect near =
                city->rect.united(time->rect)
                    .adjusted(-static_cast<int>(8 * r.scale), -static_cast<int>(8 * r.scale),
                              static_cast<int>(8 * r.scale), 0)
                    .intersected(r.image.rect());
            for (int y = near.top(); y <= near.bottom(); ++y)
                for (int x = near.left(); x <= near.right(); ++x)
                    dots[v] += r.image.pixel(x, y) == kMapDot;
            EXPECT_GT(dots[v], 3) << "no dot beside venue " << v << " " << city->text;
            EXPECT_TRUE(r.image.rect().contains(time->rect)) << "time off the dialog " << v;
        }
        // Beside, not over: a label that reaches onto its dot hides most of it,
        // so each dot shows nearly as many pixels as the fullest one.
        const int fullest = *std::max_element(dots + 1, dots + 10);
        for (int v = 1; v <= 9; ++v)
            EXPECT_GE(4 * dots[v], 3 * fullest) << "a label covers the dot of venue " << v;
        // No label covers another.
        for (std::size_t a = 0; a < r.labels.size(); ++a)
            for (std::size_t b = a + 1; b < r.labels.size(); ++b)
                EXPECT_FALSE(r.labels[a].rect.intersects(r.labels[b].rect))
                    << r.labels[a].id << " \"" << r.labels[a].text << "\" and " << r.labels[b].id
                    << " \"" << r.labels[b].text << "\"";
    }
}

}  // namespace
