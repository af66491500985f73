// The match information dialog on the desktop backend, rendered offscreen: the
// pitch lies under the controls where the geometry puts it, the flags fill
// their places, and no text of the template is cut off or runs into another
// control. Each run leaves a picture in the build folder to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../model/fixtures.h"
#include "../platform/wmf_writer.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_services.h"
#include "resources/dialogs/wmuu01_spiele_alle_info.h"
#include "tests/views/flag_dir.h"
#include "views/match_info_dialog.h"

namespace {

using platform::qt::QtServices;
using platform::qt::QtWindowHost;
using views::testing::FlagDir;
namespace id = resources::ids::wmuu01;

QtServices& Services() {
    static int argc = 1;
    static char name[] = "match_info_render_test";
    static char* argv[] = {name, nullptr};
    static QtServices services(argc, argv);
    return services;
}

constexpr QColor kFlagColor{200, 0, 0};

platform::Color FlagColour(int) {
    return platform::Rgb(kFlagColor.red(), kFlagColor.green(), kFlagColor.blue());
}

std::vector<int> AllTeams() {
    std::vector<int> teams;
    for (int team = 1; team <= model::kTeamCount; ++team) teams.push_back(team);
    return teams;
}

struct Rendered {
    QImage image;
    // Visible controls: id, geometry, and for texts whether they fit.
    struct Control {
        int id;
        QRect rect;
        std::string text;
        int textWidth;
        int textHeight;
    };
    std::vector<Control> controls;
    // Ids of the first controls that Tab reaches from the first goal field.
    std::vector<int> tabOrder;
};

// Opens the dialog on the desktop backend, grabs it once it is shown and closes it.
Rendered Render(views::Session& session, int match, const std::string& png) {
    Rendered out;
    platform::FrameWindow frame(Services(), "Test", 0, "");
    views::MatchInfoDialog dialog(frame, session, match);
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto& host = dynamic_cast<QtWindowHost&>(dialog.Host());
            QWidget* top = host.Top();
            out.image = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (const platform::qt::ControlEntry& c : host.Controls()) {
                if (c.widget == nullptr || !c.widget->isVisible()) continue;
                Rendered::Control control{c.id, c.widget->geometry(), {}, 0, 0};
                if (auto* label = qobject_cast<QLabel*>(c.widget)) {
                    const QString text = label->text();
                    control.text = text.toStdString();
                    const QFontMetrics metrics(label->font());
                    const QRect needed =
                        metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::TextShowMnemonic, text);
                    control.textWidth = needed.width();
                    control.textHeight = metrics.height();
                }
                out.controls.push_back(control);
            }
            auto idOf = [&](QWidget* w) {
                for (const platform::qt::ControlEntry& c : host.Controls()) {
                    if (c.widget == w || c.edit == w) return c.id;
                }
                return 0;
            };
            QWidget* first = host.Find(id::kGoals1)->widget;
            for (QWidget* w = first; out.tabOrder.size() < 5; w = w->nextInFocusChain()) {
                if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && idOf(w) != 0) {
                    out.tabOrder.push_back(idOf(w));
                }
                if (w->nextInFocusChain() == first) break;
            }
            if (!png.empty()) out.image.save(QString::fromStdString(png));
            dialog.EndDialog(platform::kIdCancel);
        });
    });
    dialog.Execute();
    return out;
}

// The places the template keeps for the flags, in dialog units.
std::vector<resources::ControlTemplate> FlagPlaces() {
    const resources::DialogTemplate& layout = *resources::FindDialog(id::kName);
    std::vector<resources::ControlTemplate> places;
    for (resources::ids::Placeholder place : {id::kTeam1Flag, id::kTeam2Flag}) {
        places.push_back(*resources::FindPlaceholder(layout, place));
    }
    return places;
}

int TemplateWidth() {
    return resources::FindDialog(id::kName)->cx;
}

bool IsWhite(QRgb c) {
    return qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) > 230;
}
bool IsGreen(QRgb c) {
    return qRed(c) < 40 && qGreen(c) > 220 && qBlue(c) < 40;
}

void CheckRendering(const Rendered& r, bool knockout) {
    ASSERT_FALSE(r.image.isNull());
    const double w = r.image.width(), h = r.image.height();
    const double s = 0.9 * h * 105 < 0.9 * w * 70 ? 0.9 * h / 70 : 0.9 * w / 105;
    const double x0 = (w - 105 * s) / 2, y0 = (h - 70 * s) / 2;
    // A line of the pitch, within a pixel of where the geometry puts it.
    auto whiteAt = [&](double x, double y) {
        const int cx = static_cast<int>(std::lround(x0 + x * s));
        const int cy = static_cast<int>(std::lround(y0 + y * s));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (IsWhite(r.image.pixel(cx + dx, cy + dy))) return true;
            }
        }
        return false;
    };
    // The boundary's bottom line under the labels, and green just inside it.
    EXPECT_TRUE(whiteAt(30, 70));
    EXPECT_TRUE(IsGreen(r.image.pixel(static_cast<int>(x0 + 30 * s),
                                      static_cast<int>(std::lround(y0 + 70 * s)) - 4)));
    // The halfway line between the flags.
    EXPECT_TRUE(whiteAt(52, 10));
    // The bottom line runs between the last two rows of venue texts, whatever
    // the size of a dialog unit.
    const int bottomLine = static_cast<int>(std::lround(y0 + 70 * s));
    for (const Rendered::Control& c : r.controls) {
        if (c.id == id::kStadium) {
            EXPECT_LT(c.rect.bottom(), bottomLine);
        }
        if (c.id == id::kCapacity) {
            EXPECT_GT(c.rect.top(), bottomLine + 1);
        }
    }
    // Where the build runs this test at another font resolution it says which
    // size of a dialog unit that must give.
    if (const char* unit = std::getenv("TW_EXPECTED_DIALOG_UNIT")) {
        EXPECT_NEAR(w / TemplateWidth(), std::atof(unit), 0.01);
        EXPECT_NEAR(h / resources::FindDialog(id::kName)->cy, std::atof(unit), 0.01);
    }
    // Flags: the middle of each flag place.
    const double f = w / TemplateWidth();
    for (const resources::ControlTemplate& place : FlagPlaces()) {
        const QRgb c = r.image.pixel(static_cast<int>((place.x + place.cx / 2) * f),
                                     static_cast<int>((place.y + place.cy / 2) * f));
        EXPECT_EQ(c, kFlagColor.rgb()) << place.x;
    }

    // Texts fit their controls, and no two visible controls overlap.
    bool shootOutShown = false;
    for (const Rendered::Control& c : r.controls) {
        if (c.id == id::kPenalties1 || c.id == id::kPenalties2) shootOutShown = true;
        if (c.text.empty()) continue;
        EXPECT_LE(c.textWidth, c.rect.width()) << c.id << " \"" << c.text << "\"";
        EXPECT_LE(c.textHeight, c.rect.height() + 2) << c.id << " \"" << c.text << "\"";
    }
    EXPECT_EQ(shootOutShown, knockout);
    // The three buttons stand in one column.
    std::vector<int> buttonLefts;
    for (const Rendered::Control& c : r.controls) {
        if (c.id == id::kOk || c.id == id::kCancel || c.id == id::kHelp) {
            buttonLefts.push_back(c.rect.left());
        }
    }
    ASSERT_EQ(buttonLefts.size(), 3u);
    EXPECT_EQ(buttonLefts[0], buttonLefts[1]);
    EXPECT_EQ(buttonLefts[0], buttonLefts[2]);
    // No line of the pitch runs through ":" or "Elfmeterschießen": their texts,
    // centred in their labels, have no white pixel.
    int cleared = 0;
    for (const Rendered::Control& c : r.controls) {
        if (c.text != ":" && c.id != id::kShootOutLabel) continue;
        if (c.text.empty()) continue;
        ++cleared;
        const QRect text(c.rect.center().x() - c.textWidth / 2, c.rect.top(), c.textWidth,
                         c.rect.height());
        int white = 0;
        for (int y = text.top(); y <= text.bottom(); ++y) {
            for (int x = text.left(); x <= text.right(); ++x) white += IsWhite(r.image.pixel(x, y));
        }
        EXPECT_EQ(white, 0) << c.text;
    }
    EXPECT_EQ(cleared, knockout ? 2 : 1);
    for (std::size_t i = 0; i < r.controls.size(); ++i) {
        for (std::size_t j = i + 1; j < r.controls.size(); ++j) {
            EXPECT_FALSE(r.controls[i].rect.intersects(r.controls[j].rect))
                << r.controls[i].id << " \"" << r.controls[i].text << "\" and " << r.controls[j].id
                << " \"" << r.controls[j].text << "\"";
        }
    }
}

TEST(MatchInfoRender, GroupMatch) {
    FlagDir flags(AllTeams(), FlagColour);
    views::Session s;
    s.programDir = flags.Dir();
    s.tournament.SetResult(3, 1, 1, -1, -1);
    s.referenceOffsetHours = 6;  // Deutschland
    // USA - Schweiz in Detroit: the longest stadium name.
    const Rendered r = Render(s, 3, TW_BINARY_DIR "/match_info_group.png");
    CheckRendering(r, false);
}

TEST(MatchInfoRender, KnockoutMatchOnTheNextDay) {
    FlagDir flags(AllTeams(), FlagColour);
    views::Session s;
    s.programDir = flags.Dir();
    s.tournament = model::testing::DecidedGroupStage();
    s.tournament.SetResult(37, 10, 10, 11, 10);  // two digits in every field
    s.referenceOffsetHours = 13;                 // Japan: the local date line is shown
    const Rendered r = Render(s, 37, TW_BINARY_DIR "/match_info_knockout.png");
    CheckRendering(r, true);
    EXPECT_EQ(r.tabOrder, (std::vector<int>{id::kGoals1, id::kGoals2, id::kPenalties1,
                                            id::kPenalties2, id::kOk}));
    bool localDate = false;
    for (const Rendered::Control& c : r.controls) localDate = localDate || c.id == id::kLocalDate;
    EXPECT_TRUE(localDate);
}

// With the program's own flags, to look at.
TEST(MatchInfoRender, TheProgramsFlags) {
    views::Session s;
    s.programDir = TW_APP_DIR "/";
    s.tournament = model::testing::DecidedGroupStage();
    const Rendered r = Render(s, 37, TW_BINARY_DIR "/match_info_flags.png");
    ASSERT_FALSE(r.image.isNull());
    const double f = static_cast<double>(r.image.width()) / TemplateWidth();
    for (const resources::ControlTemplate& place : FlagPlaces()) {
        int coloured = 0;
        for (int y = place.y; y < place.y + place.cy; y += 4) {
            for (int x = place.x; x < place.x + place.cx; x += 4) {
                const QRgb c = r.image.pixel(static_cast<int>(x * f), static_cast<int>(y * f));
                coloured += IsGreen(c) ? 0 : 1;
            }
        }
        EXPECT_GT(coloured, 50) << place.x;
    }
}

// Every venue, stadium, team name and label of the schedule fits its place,
// before and after the group stage is decided.
TEST(MatchInfoRender, EveryMatchFits) {
    FlagDir flags(AllTeams(), FlagColour);
    for (bool decided : {false, true}) {
        views::Session s;
        s.programDir = flags.Dir();
        if (decided) s.tournament = model::testing::DecidedGroupStage();
        for (int m = 1; m <= model::kMatchCount; ++m) {
            SCOPED_TRACE(m);
            const Rendered r =
                Render(s, m, m == 51 && decided ? TW_BINARY_DIR "/match_info_51.png" : "");
            for (const Rendered::Control& c : r.controls) {
                if (c.text.empty()) continue;
                EXPECT_LE(c.textWidth, c.rect.width()) << c.id << " \"" << c.text << "\"";
            }
        }
    }
}

}  // namespace
