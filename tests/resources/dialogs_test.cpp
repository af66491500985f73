// The dialog templates: every template is laid out soundly, and each carries
// the controls its dialog code addresses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "resources/resources.h"

namespace {

using resources::AllDialogs;
using resources::Control;
using resources::ControlTemplate;
using resources::DialogTemplate;
using resources::FindDialog;

bool IsButton(Control kind) {
    return kind == Control::PushButton || kind == Control::DefPushButton;
}

bool Overlap(const ControlTemplate& a, const ControlTemplate& b) {
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

bool Inside(const ControlTemplate& inner, const ControlTemplate& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// A rough width of a text in dialog units of the "System" font: 4 units on
// average, narrow and wide letters apart. Good enough to see a cut-off label.
double TextWidth(std::string_view text) {
    double width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '&') continue;
        if ((c & 0xC0) == 0x80) continue;  // UTF-8 continuation byte
        if (std::string_view("il.,:;'!|()[]- jtfr").find(static_cast<char>(c)) !=
            std::string_view::npos) {
            width += 2.2;
        } else if (c == 'm' || c == 'w' || c == 'M' || c == 'W') {
            width += 6;
        } else if (std::isupper(c)) {
            width += 5;
        } else {
            width += 4;
        }
    }
    return width;
}

TEST(DialogTemplates, NamesAreUpperCaseUniqueAndFoundInAnyCase) {
    std::set<std::string> names;
    ASSERT_FALSE(AllDialogs().empty());
    for (const DialogTemplate* dialog : AllDialogs()) {
        const std::string name(dialog->name);
        EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](char c) {
            return std::islower(static_cast<unsigned char>(c));
        })) << name;
        EXPECT_TRUE(names.insert(name).second) << name;
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
            return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        });
        EXPECT_EQ(FindDialog(lower), dialog) << name;
    }
    EXPECT_NE(FindDialog("WMHauptr_Hauptrunde_baum"), nullptr);
    EXPECT_EQ(FindDialog("WMUU99_GIBT_ES_NICHT"), nullptr);
    EXPECT_EQ(FindDialog(""), nullptr);
}

TEST(DialogTemplates, FrameCaptionAndFont) {
    for (const DialogTemplate* dialog : AllDialogs()) {
        EXPECT_FALSE(dialog->caption.empty()) << dialog->name;
        EXPECT_GT(dialog->cx, 0) << dialog->name;
        EXPECT_GT(dialog->cy, 0) << dialog->name;
        EXPECT_EQ(dialog->fontFace, "System") << dialog->name;
        EXPECT_EQ(dialog->fontSize, 10) << dialog->name;
        EXPECT_FALSE(dialog->controls.empty()) << dialog->name;
    }
}

TEST(DialogTemplates, IdsAreUniqueExceptLabels) {
    for (const DialogTemplate* dialog : AllDialogs()) {
        std::set<int> ids;
        int defaults = 0;
        for (const ControlTemplate& c : dialog->controls) {
            if (c.kind == Control::DefPushButton) ++defaults;
            if (c.id == -1) continue;
            EXPECT_GT(c.id, 0) << dialog->name;
            EXPECT_TRUE(ids.insert(c.id).second) << dialog->name << ": id " << c.id;
        }
        EXPECT_LE(defaults, 1) << dialog->name;
    }
}

TEST(DialogTemplates, ControlsLieInsideTheDialog) {
    for (const DialogTemplate* dialog : AllDialogs()) {
        for (const ControlTemplate& c : dialog->controls) {
            EXPECT_GE(c.x, 0) << dialog->name << ": " << c.id << " " << c.text;
            EXPECT_GE(c.y, 0) << dialog->name << ": " << c.id << " " << c.text;
            EXPECT_GT(c.cx, 0) << dialog->name << ": " << c.id << " " << c.text;
            EXPECT_GT(c.cy, 0) << dialog->name << ": " << c.id << " " << c.text;
            EXPECT_LE(c.x + c.cx, dialog->cx) << dialog->name << ": " << c.id << " " << c.text;
            EXPECT_LE(c.y + c.cy, dialog->cy) << dialog->name << ": " << c.id << " " << c.text;
        }
    }
}

TEST(DialogTemplates, NoTwoControlsOverlapExceptInsideAGroupBox) {
    for (const DialogTemplate* dialog : AllDialogs()) {
        const auto& controls = dialog->controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const ControlTemplate& a = controls[i];
                const ControlTemplate& b = controls[j];
                if (!Overlap(a, b)) continue;
                const bool aGroup = a.kind == Control::GroupBox;
                const bool bGroup = b.kind == Control::GroupBox;
                if (aGroup != bGroup) {
                    // Whatever touches a frame must lie wholly in it.
                    EXPECT_TRUE(aGroup ? Inside(b, a) : Inside(a, b))
                        << dialog->name << ": '" << a.text << "' and '" << b.text << "'";
                } else {
                    ADD_FAILURE() << dialog->name << ": controls " << i << " (" << a.id << " '"
                                  << a.text << "') and " << j << " (" << b.id << " '" << b.text
                                  << "') overlap";
                }
            }
        }
    }
}

TEST(DialogTemplates, ButtonsAndLabelsAreTallAndWideEnough) {
    for (const DialogTemplate* dialog : AllDialogs()) {
        for (const ControlTemplate& c : dialog->controls) {
            if (IsButton(c.kind)) {
                EXPECT_GE(c.cy, 12) << dialog->name << ": " << c.text;
                EXPECT_LE(TextWidth(c.text) + 4, c.cx) << dialog->name << ": " << c.text;
            }
            if (c.kind == Control::Static && !c.text.empty() && c.cy > 1) {
                EXPECT_GE(c.cy, 8) << dialog->name << ": " << c.text;
                const int lines = std::max(1, c.cy / 8);
                // A text on several lines breaks at blanks and loses part of a line.
                const double room = lines == 1 ? c.cx : lines * (c.cx - 16.0);
                EXPECT_LE(TextWidth(c.text), room) << dialog->name << ": " << c.text;
            }
        }
    }
}

// The controls that the dialogs' code reaches by id, with their kinds.
struct Required {
    std::string_view dialog;
    std::vector<std::pair<int, Control>> controls;
};

const Control S = Control::Static;
const Control B = Control::PushButton;
const Control D = Control::DefPushButton;
const Control L = Control::ListBox;
const Control E = Control::Edit;
const Control C = Control::ComboBox;
const Control X = Control::CheckBox;
const Control R = Control::ScrollBar;

// clang-format off
const Required kRequired[] = {
    {"WMUU27_LOGO", {{3702, B}, {3701, B}, {2, B}}},
    {"WM_HILFE_UEBER", {{1, D}}},
    {"WMUU01_SPIELE_ALLE_INFO",
     {{1135, S}, {1101, S}, {1102, S}, {1103, S}, {1104, S}, {1111, E}, {1112, E}, {1113, E},
      {1114, E}, {1115, S}, {1105, S}, {1106, S}, {1136, S}, {1107, S}, {1131, S}, {1132, S},
      {1133, S}, {1, B}, {2, B}, {998, B}}},
    {"WMUU02_SPIELE_ALLE", {{1201, L}, {1221, S}, {1222, S}, {1, B}, {1301, B}, {1211, B}, {2, B}}},
    {"WMUU08_SPIELE_GRUPPEN", {{1801, L}, {1821, S}, {1, B}, {1301, B}, {1811, B}, {2, B}}},
    {"WMUU07_SPIELE_ACHTELFINALE",
     {{1701, L}, {1721, S}, {1722, S}, {1, B}, {1731, B}, {1711, B}, {2, B}}},
    {"WMUU22_SPIELE_VIERTELFINALE", {{2201, L}, {2221, S}, {1, B}, {1301, B}, {998, B}, {2, B}}},
    {"WMUU23_SPIELE_HALBFINALE", {{2301, L}, {2321, S}, {1, B}, {1301, B}, {998, B}, {2, B}}},
    {"WMUU24_SPIELE_FINALE", {{2401, L}, {2421, S}, {1, B}, {1301, B}, {998, B}, {2, B}}},
    {"WMUU25_SPIELE_EINES_LANDES", {{2501, L}, {2502, L}, {2521, S}, {1, B}, {998, B}, {2, B}}},
    {"WMUU06_SPIELE_EINER_GRUPPE_EINES_LANDES", {{1601, L}, {1621, S}, {1, B}, {1611, B}, {2, B}}},
    {"WMHAUPTR_HAUPTRUNDE_BAUM", {{2, B}, {1811, B}, {1301, B}}},
    {"WMUU04_TEILNEHMER_LAENDER", {{1401, L}, {2, B}, {1412, B}, {1411, B}}},
    {"WMUU03_GRUPPEN_ALLE",
     {{1301, B}, {1302, B}, {1303, B}, {1304, B}, {1305, B}, {1306, B}, {1311, L}, {1312, L},
      {1313, L}, {1314, L}, {1315, L}, {1316, L}, {1, B}, {2, B}, {1321, B}}},
    {"WMUU05_SPIELE_EINER_GRUPPE",
     {{1501, L}, {1502, L}, {1531, S}, {1532, S}, {1533, S}, {1534, S}, {1, B}, {2, B},
      {1511, B}, {1513, B}, {1514, B}, {1515, B}, {1516, B}, {1517, B}}},
    {"WMUU10_LOSEN_IN_GRUPPE",
     {{2001, L}, {2002, L}, {2031, S}, {2033, S}, {2034, S}, {1, B}, {2013, B}, {2012, B},
      {2, B}, {2011, B}}},
    {"WMUU15_DRITTPLAZIERTE",
     {{2501, L}, {2531, S}, {2532, S}, {2533, S}, {2534, S}, {2513, B}, {2, B}, {2511, B}}},
    {"WMUU17_LOSEN_FUER_DRITTE",
     {{2702, L}, {2731, S}, {2732, S}, {2733, S}, {1, B}, {2713, B}, {2712, B}, {2, B},
      {2711, B}}},
    {"WMUU12_PROGNOSE_IN_GRUPPE",
     {{2201, L}, {2202, L}, {2231, S}, {2232, S}, {2233, S}, {1, B}, {2, B}, {2211, B}}},
    {"WMUU13_PROGNOSE_IN_GRUPPE_TAB",
     {{2301, L}, {2302, L}, {2331, S}, {2332, S}, {2341, S}, {2342, S}, {2343, S}, {2344, S},
      {1, B}, {2, B}, {2311, B}}},
    {"WMUU16_BEISPIEL_FUER_MUSTERER",
     {{2601, L}, {2631, S}, {2618, B}, {2616, B}, {2615, B}, {2, B}, {2611, B}, {2641, S},
      {2642, S}, {2643, S}, {2644, S}, {2651, S}, {2652, S}, {2653, S}, {2654, S}}},
    {"WMUU092_WINDOW_ZEITZONE_SETZEN", {{1990, C}, {1, B}, {2, B}, {998, B}}},
    {"WMUU091_WINDOW_ZEIT_UMRECHNUNG",
     {{1961, L}, {1960, L}, {1955, R}, {1956, R}, {1950, E}, {1951, E}, {1965, E}, {1971, S},
      {1966, S}, {1972, S}, {2, B}, {998, B}}},
    {"WMUU09_WINDOW_ZEIT_ALLES",
     {{1908, S}, {1909, S}, {1910, S}, {1911, S}, {1912, S}, {1921, S}, {1922, S}, {1923, S},
      {1924, S}, {1925, S}, {1926, S}, {1927, S}, {1928, S}, {1929, S}, {1931, S}, {1932, S},
      {1933, S}, {1934, S}, {1935, S}, {1936, S}, {1937, S}, {1938, S}, {1939, S}, {2, B},
      {1991, B}}},
    {"PRINTERSETUP", {{100, C}, {102, X}, {1, B}, {101, B}, {2, B}}},
    {"ABORTDIALOG", {{101, S}, {102, S}, {103, S}, {2, B}}},
};
// clang-format on

TEST(DialogTemplates, CarryTheControlsTheirCodeAddresses) {
    for (const Required& r : kRequired) {
        const DialogTemplate* dialog = FindDialog(r.dialog);
        ASSERT_NE(dialog, nullptr) << r.dialog;
        for (auto [id, kind] : r.controls) {
            const auto it =
                std::find_if(dialog->controls.begin(), dialog->controls.end(),
                             [id = id](const ControlTemplate& c) { return c.id == id; });
            ASSERT_NE(it, dialog->controls.end()) << r.dialog << ": id " << id;
            EXPECT_EQ(it->kind, kind) << r.dialog << ": id " << id;
        }
    }
}

// Painting code divides the client width by the template width and places
// pictures in the areas of hidden statics, so these must agree with it.
TEST(DialogTemplates, WidthsAndPictureAreasThatPaintingReliesOn) {
    const std::pair<std::string_view, int> widths[] = {
        {"WMUU01_SPIELE_ALLE_INFO", 314},        {"WMUU04_TEILNEHMER_LAENDER", 315},
        {"WMUU05_SPIELE_EINER_GRUPPE", 304},     {"WMUU092_WINDOW_ZEITZONE_SETZEN", 182},
        {"WMUU091_WINDOW_ZEIT_UMRECHNUNG", 280}, {"WMUU09_WINDOW_ZEIT_ALLES", 300},
    };
    for (auto [name, cx] : widths) {
        const DialogTemplate* dialog = FindDialog(name);
        ASSERT_NE(dialog, nullptr) << name;
        EXPECT_EQ(dialog->cx, cx) << name;
    }

    struct Area {
        std::string_view dialog;
        int x, y, cx, cy;
    };
    const Area areas[] = {
        {"WMUU01_SPIELE_ALLE_INFO", 61, 23, 74, 48},
        {"WMUU01_SPIELE_ALLE_INFO", 175, 23, 74, 48},
        {"WMUU04_TEILNEHMER_LAENDER", 7, 76, 236, 145},
        {"WMUU092_WINDOW_ZEITZONE_SETZEN", 113, 5, 63, 42},
    };
    for (const Area& a : areas) {
        const DialogTemplate* dialog = FindDialog(a.dialog);
        ASSERT_NE(dialog, nullptr) << a.dialog;
        const bool found = std::any_of(
            dialog->controls.begin(), dialog->controls.end(), [&](const ControlTemplate& c) {
                return c.kind == Control::Static && (c.style & resources::style::kHidden) &&
                       c.x == a.x && c.y == a.y && c.cx == a.cx && c.cy == a.cy;
            });
        EXPECT_TRUE(found) << a.dialog << " at " << a.x << "," << a.y;
    }

    // The group dialog repaints its four text lines by these areas.
    const DialogTemplate* group = FindDialog("WMUU05_SPIELE_EINER_GRUPPE");
    ASSERT_NE(group, nullptr);
    const int tops[] = {14, 95, 159, 172};
    for (int line = 0; line < 4; ++line) {
        const auto it = std::find_if(group->controls.begin(), group->controls.end(),
                                     [&](const ControlTemplate& c) { return c.id == 1531 + line; });
        ASSERT_NE(it, group->controls.end());
        EXPECT_GE(it->x, 7) << it->id;
        EXPECT_LE(it->x + it->cx, 177) << it->id;
        EXPECT_GE(it->y, tops[line]) << it->id;
        EXPECT_LE(it->y + it->cy, tops[line] + 10) << it->id;
    }
}

const ControlTemplate* ById(const DialogTemplate& dialog, int id) {
    for (const ControlTemplate& c : dialog.controls) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

TEST(DialogTemplates, LogoButtonsFormOneRowAlongTheBottom) {
    const DialogTemplate* logo = FindDialog("WMUU27_LOGO");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->cx, 210);
    EXPECT_EQ(logo->cy, 210);
    const ControlTemplate* row[] = {ById(*logo, 3702), ById(*logo, 3701), ById(*logo, 2)};
    for (const ControlTemplate* b : row) ASSERT_NE(b, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(row[i]->y, row[0]->y);
        EXPECT_GE(row[i]->y + row[i]->cy, logo->cy - 10) << row[i]->text;
        if (i > 0) {
            EXPECT_GE(row[i]->x, row[i - 1]->x + row[i - 1]->cx) << row[i]->text;
        }
    }
}

TEST(DialogTemplates, AboutBoxCentresItsButtonAndLabelsItsContacts) {
    const DialogTemplate* about = FindDialog("WM_HILFE_UEBER");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->cx, 171);
    EXPECT_EQ(about->cy, 171);
    const ControlTemplate* ok = ById(*about, 1);
    ASSERT_NE(ok, nullptr);
    EXPECT_LE(std::abs(2 * ok->x + ok->cx - about->cx), 1);

    const ControlTemplate* line = nullptr;
    for (const ControlTemplate& c : about->controls) {
        if (c.kind == Control::Static && (c.style & resources::style::kSunken) && c.cy == 1)
            line = &c;
    }
    ASSERT_NE(line, nullptr);
    for (std::string_view label : {"Postanschrift:", "Telefax:", "CompuServe:"}) {
        const auto it = std::find_if(about->controls.begin(), about->controls.end(),
                                     [&](const ControlTemplate& c) { return c.text == label; });
        ASSERT_NE(it, about->controls.end()) << label;
        EXPECT_GT(it->y, line->y) << label;
        // The data stands on the same line, to the right of the label.
        const bool hasData = std::any_of(
            about->controls.begin(), about->controls.end(), [&](const ControlTemplate& c) {
                return c.y == it->y && c.x >= it->x + it->cx && !c.text.empty();
            });
        EXPECT_TRUE(hasData) << label;
    }
}

}  // namespace
