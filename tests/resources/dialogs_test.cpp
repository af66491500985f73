// The dialog templates: every template is laid out soundly, and each carries
// the controls its dialog code addresses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "resources/dialogs/abortdialog.h"
#include "resources/dialogs/file_dialogs.h"
#include "resources/dialogs/message_box.h"
#include "resources/dialogs/printersetup.h"
#include "resources/dialogs/wm_hilfe_ueber.h"
#include "resources/dialogs/wmhauptr_hauptrunde_baum.h"
#include "resources/dialogs/wmuu01_spiele_alle_info.h"
#include "resources/dialogs/wmuu02_spiele_alle.h"
#include "resources/dialogs/wmuu03_gruppen_alle.h"
#include "resources/dialogs/wmuu04_teilnehmer_laender.h"
#include "resources/dialogs/wmuu05_spiele_einer_gruppe.h"
#include "resources/dialogs/wmuu06_spiele_einer_gruppe_eines_landes.h"
#include "resources/dialogs/wmuu07_spiele_achtelfinale.h"
#include "resources/dialogs/wmuu08_spiele_gruppen.h"
#include "resources/dialogs/wmuu091_window_zeit_umrechnung.h"
#include "resources/dialogs/wmuu092_window_zeitzone_setzen.h"
#include "resources/dialogs/wmuu09_window_zeit_alles.h"
#include "resources/dialogs/wmuu10_losen_in_gruppe.h"
#include "resources/dialogs/wmuu12_prognose_in_gruppe.h"
#include "resources/dialogs/wmuu13_prognose_in_gruppe_tab.h"
#include "resources/dialogs/wmuu15_drittplazierte.h"
#include "resources/dialogs/wmuu16_beispiel_fuer_musterer.h"
#include "resources/dialogs/wmuu17_losen_fuer_dritte.h"
#include "resources/dialogs/wmuu22_spiele_viertelfinale.h"
#include "resources/dialogs/wmuu23_spiele_halbfinale.h"
#include "resources/dialogs/wmuu24_spiele_finale.h"
#include "resources/dialogs/wmuu25_spiele_eines_landes.h"
#include "resources/dialogs/wmuu27_logo.h"
#include "resources/dialogs/wmuu31_wer_kommt_weiter.h"
#include "resources/dialogs/wmuu32_beispiel_weiter.h"
#include "resources/resources.h"

namespace {

using resources::AllDialogs;
using resources::Control;
using resources::ControlTemplate;
using resources::DialogTemplate;
using resources::FindControl;
using resources::FindDialog;
using resources::FindPlaceholder;
namespace ids = resources::ids;

// Covers both push button kinds and nothing else, so a check box is not held to the size rule for
// button captions.
bool IsButton(Control kind) {
    return kind == Control::PushButton || kind == Control::DefPushButton;
}

// Two rectangles overlap when they intersect on both axes. The comparisons are strict, so controls
// that merely share an edge pass: with a at x 0, width 10, and b at x 10, the test 10 < 0 + 10
// fails and nothing is reported.
bool Overlap(const ControlTemplate& a, const ControlTemplate& b) {
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

// The comparisons are inclusive, unlike those of Overlap: a control may touch the frame from
// within, and a rectangle lies inside one equal to itself.
bool Inside(const ControlTemplate& inner, const ControlTemplate& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// A rough width of a text in dialog units of the "System" font: 4 units on
// average, narrow and wide letters apart. Good enough to see a cut-off label.
double TextWidth(std::string_view text) {
    // Widths add up letter by letter. For "&Hilfe" the ampersand counts nothing, H gives 5, i, l
    // and f give 2.2 each and e gives 4, 15.6 in all. An empty text has width 0.
    double width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // In a caption the ampersand marks the access key and is not drawn as a letter of its own.
        if (c == '&') continue;
        // An umlaut takes two bytes in UTF-8. Only the lead byte goes on to be measured, so the
        // letter counts once and not twice.
        if ((c & 0xC0) == 0x80) continue;  // UTF-8 continuation byte
        if (std::string_view("il.,:;'!|()[]- jtfr").find(static_cast<char>(c)) !=
            std::string_view::npos) {
            // The blank and the hyphen are in the narrow set too, so the gaps between words count
            // 2.2 each.
            width += 2.2;
        } else if (c == 'm' || c == 'w' || c == 'M' || c == 'W') {
            // This branch must stand before the test for upper case, or M and W would be counted
            // as 5 instead of 6.
            width += 6;
        } else if (std::isupper(c)) {
            width += 5;
        } else {
            width += 4;
        }
    }
    return width;
}

// The lookup by name ignores case, so names are stored in one spelling only: two names that
// differed just in case could not be told apart.
TEST(DialogTemplates, NamesAreUpperCaseUniqueAndFoundInAnyCase) {
    std::set<std::string> names;
    // Without this check an empty list would let the loop below pass without having tested
    // anything.
    ASSERT_FALSE(AllDialogs().empty());
    for (const DialogTemplate* dialog : AllDialogs()) {
        const std::string name(dialog->name);
        EXPECT_TRUE(std::none_of(name.begin(), name.end(), [](char c) {
            // The character functions of the C library need a value in the range of unsigned char;
            // a negative char would be undefined behaviour.
            return std::islower(static_cast<unsigned char>(c));
        })) << name;
        // insert reports false in second when the name is already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(names.insert(name).second) << name;
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
            return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        });
        // Pointers are compared, not contents: the lookup must hand back the very object that
        // AllDialogs lists.
        EXPECT_EQ(FindDialog(lower), dialog) << name;
    }
    // A name in mixed case, as callers write it, is found as well; an unknown or an empty name
    // gives null and no default template.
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

// Labels that no code addresses share the id -1. Every other id must be positive and occur once in
// its dialog, because FindControl has nothing but the id to go by. Different dialogs may use the
// same number.
TEST(DialogTemplates, IdsAreUniqueExceptLabels) {
    for (const DialogTemplate* dialog : AllDialogs()) {
        std::set<int> ids;
        int defaults = 0;
        for (const ControlTemplate& c : dialog->controls) {
            if (c.kind == Control::DefPushButton) ++defaults;
            // Labels leave the loop before the two id checks, but after the count of default
            // buttons, so a default button without an id of its own would still be counted.
            if (c.id == -1) continue;
            EXPECT_GT(c.id, 0) << dialog->name;
            EXPECT_TRUE(ids.insert(c.id).second) << dialog->name << ": id " << c.id;
        }
        // Enter presses the default button, so a dialog may have one or none, but not two.
        EXPECT_LE(defaults, 1) << dialog->name;
    }
}

// Positions count from the dialog's upper left corner, in the same units as its own size. An area
// of zero width or height is refused as well.
TEST(DialogTemplates, ControlsLieInsideTheDialog) {
    for (const DialogTemplate* dialog : AllDialogs()) {
        for (const ControlTemplate& c : dialog->controls) {
            EXPECT_GE(c.x, 0) << dialog->name << ": " << c.id << " " << c.text;
            EXPECT_GE(c.y, 0) << dialog->name << ": " << c.id << " " << c.text;
            EXPECT_GT(c.cx, 0) << dialog->name << ": " << c.id << " " << c.text;
            EXPECT_GT(c.cy, 0) << dialog->name << ": " << c.id << " " << c.text;
            // The far edge may coincide with the dialog's edge: at a width of 171, a control at x
            // 150 may be 21 wide, not 22.
            EXPECT_LE(c.x + c.cx, dialog->cx) << dialog->name << ": " << c.id << " " << c.text;
            EXPECT_LE(c.y + c.cy, dialog->cy) << dialog->name << ": " << c.id << " " << c.text;
        }
    }
}

TEST(DialogTemplates, NoTwoControlsOverlapExceptInsideAGroupBox) {
    for (const DialogTemplate* dialog : AllDialogs()) {
        const auto& controls = dialog->controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            // Starting at i + 1 looks at each pair once and never compares a control with itself.
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const ControlTemplate& a = controls[i];
                const ControlTemplate& b = controls[j];
                if (!Overlap(a, b)) continue;
                const bool aGroup = a.kind == Control::GroupBox;
                const bool bGroup = b.kind == Control::GroupBox;
                // True when exactly one of the two is a group box. Two ordinary controls that
                // overlap fail in the other branch, and so do two group boxes, even if one is
                // nested in the other.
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

// The check rests on the estimate of TextWidth, not on real font metrics, so a text that fits
// closely may need a little more room here than on the screen.
TEST(DialogTemplates, ButtonsAndLabelsAreTallAndWideEnough) {
    for (const DialogTemplate* dialog : AllDialogs()) {
        for (const ControlTemplate& c : dialog->controls) {
            if (IsButton(c.kind)) {
                EXPECT_GE(c.cy, 12) << dialog->name << ": " << c.text;
                // The 4 units are the margin beside the caption. "&Hilfe" with its 15.6 needs
                // 19.6, so its button must be at least 20 wide.
                EXPECT_LE(TextWidth(c.text) + 4, c.cx) << dialog->name << ": " << c.text;
            }
            // Statics without text have nothing to cut off, and those of height 1 are drawn as
            // lines; both are left out.
            if (c.kind == Control::Static && !c.text.empty() && c.cy > 1) {
                EXPECT_GE(c.cy, 8) << dialog->name << ": " << c.text;
                // A line takes 8 units and the division drops the rest, so heights 8 to 15 hold
                // one line and 24 holds three. At a width of 100 three lines offer 3 * (100 - 16)
                // = 252 units, while a single line offers the full 100. The lower bound of 1 keeps
                // a static that is too low in the calculation, as the check above does not end the
                // test.
                const int lines = std::max(1, c.cy / 8);
                // A text on several lines breaks at blanks and loses part of a line.
                const double room = lines == 1 ? c.cx : lines * (c.cx - 16.0);
                EXPECT_LE(TextWidth(c.text), room) << dialog->name << ": " << c.text;
            }
        }
    }
}

// The controls that the dialogs' code reaches by name, with their kinds.
struct Required {
    // Only a view: the text of the name must outlive the entry.
    std::string_view dialog;
    // Pairs of control id and expected kind. Labels with the id -1 cannot be listed, as they are
    // not found by id.
    std::vector<std::pair<int, Control>> controls;
};

// Short names that keep the table below readable. Kinds are compared for equality, so a default
// button must be listed as D; listed as B it would fail.
const Control S = Control::Static;
const Control B = Control::PushButton;
const Control D = Control::DefPushButton;
const Control L = Control::ListBox;
const Control E = Control::Edit;
const Control C = Control::ComboBox;
const Control X = Control::CheckBox;
const Control R = Control::ScrollBar;

// clang-format off
std::vector<Required> RequiredControls() {
    // Each dialog has a block of its own, so that the alias id can stand for another namespace
    // each time. A new template needs an entry here, or the test that reads this table fails at
    // its closing loop.
    std::vector<Required> out;
    {
        namespace id = ids::wmuu27;
        out.push_back({id::kName, {{id::kReadMe, B}, {id::kResponseForm, B}, {id::kClose, B}}});
    }
    // The only button of this dialog is its default button, hence D and not B.
    out.push_back({ids::wm_hilfe_ueber::kName, {{ids::wm_hilfe_ueber::kOk, D}}});
    {
        namespace id = ids::wmuu01;
        out.push_back({id::kName, {
            {id::kHeading, S}, {id::kTeam1, S}, {id::kTeam2, S}, {id::kCode1, S}, {id::kCode2, S},
            {id::kGoals1, E}, {id::kGoals2, E}, {id::kPenalties1, E}, {id::kPenalties2, E},
            {id::kShootOutLabel, S}, {id::kReferenceDate, S}, {id::kReferenceTime, S},
            {id::kLocalDate, S}, {id::kLocalTime, S}, {id::kCity, S}, {id::kStadium, S},
            {id::kCapacity, S}, {id::kOk, B}, {id::kCancel, B}, {id::kHelp, B}}});
    }
    {
        namespace id = ids::wmuu02;
        out.push_back({id::kName, {{id::kMatches, L}, {id::kKickoffNote, S}, {id::kZoneLine, S},
                                   {id::kEdit, B}, {id::kPrint, B}, {id::kHelp, B}, {id::kClose, B}}});
    }
    {
        namespace id = ids::wmuu08;
        out.push_back({id::kName, {{id::kMatches, L}, {id::kZoneLine, S}, {id::kEdit, B},
                                   {id::kPrint, B}, {id::kHelp, B}, {id::kClose, B}}});
    }
    {
        namespace id = ids::wmuu07;
        out.push_back({id::kName, {{id::kMatches, L}, {id::kKickoffNote, S}, {id::kZoneLine, S},
                                   {id::kEdit, B}, {id::kPrint, B}, {id::kHelp, B}, {id::kClose, B}}});
    }
    {
        namespace id = ids::wmuu22;
        out.push_back({id::kName, {{id::kMatches, L}, {id::kZoneLine, S}, {id::kEdit, B},
                                   {id::kPrint, B}, {id::kHelp, B}, {id::kClose, B}}});
    }
    {
        namespace id = ids::wmuu23;
        out.push_back({id::kName, {{id::kMatches, L}, {id::kZoneLine, S}, {id::kEdit, B},
                                   {id::kPrint, B}, {id::kHelp, B}, {id::kClose, B}}});
    }
    {
        namespace id = ids::wmuu24;
        out.push_back({id::kName, {{id::kMatches, L}, {id::kZoneLine, S}, {id::kEdit, B},
                                   {id::kPrint, B}, {id::kHelp, B}, {id::kClose, B}}});
    }
    {
        namespace id = ids::wmuu25;
        out.push_back({id::kName, {{id::kMatches, L}, {id::kTeams, L}, {id::kZoneLine, S},
                                   {id::kEdit, B}, {id::kHelp, B}, {id::kClose, B}}});
    }
    {
        namespace id = ids::wmuu06;
        out.push_back({id::kName, {{id::kMatches, L}, {id::kZoneLine, S}, {id::kEdit, B},
                                   {id::kHelp, B}, {id::kClose, B}}});
    }
    {
        namespace id = ids::wmhauptr;
        out.push_back({id::kName, {{id::kClose, B}, {id::kHelp, B}, {id::kPrint, B}}});
    }
    {
        namespace id = ids::wmuu04;
        out.push_back({id::kName, {{id::kTeams, L}, {id::kClose, B}, {id::kInfo, B}, {id::kHelp, B}}});
    }
    {
        namespace id = ids::wmuu03;
        // The fixed controls come first; the loop then adds those whose ids are computed from the
        // group number.
        Required r{id::kName, {{id::kEdit, B}, {id::kClose, B}, {id::kHelp, B}}};
        // Groups count from 1. Each adds a button and a list, so the entry ends up with 3 + 6 * 2
        // = 15 controls.
        for (int group = 1; group <= 6; ++group) {
            r.controls.push_back({id::GroupButton(group), B});
            r.controls.push_back({id::GroupList(group), L});
        }
        out.push_back(r);
    }
    {
        namespace id = ids::wmuu05;
        out.push_back({id::kName, {
            {id::kMatches, L}, {id::kTable, L}, {id::kMatchesTitle, S}, {id::kTableTitle, S},
            {id::kStatusLine1, S}, {id::kStatusLine2, S}, {id::kEdit, B}, {id::kClose, B},
            {id::kHelp, B}, {id::kLots, B}, {id::kAnalysis, B}, {id::kPrevious, B},
            {id::kNext, B}, {id::kPrint, B}}});
    }
    {
        namespace id = ids::wmuu10;
        out.push_back({id::kName, {
            {id::kTable, L}, {id::kCandidates, L}, {id::kTableTitle, S}, {id::kContestLine, S},
            {id::kChoiceLabel, S}, {id::kDraw, B}, {id::kAnnul, B}, {id::kFinish, B},
            {id::kCancel, B}, {id::kHelp, B}}});
    }
    {
        namespace id = ids::wmuu15;
        out.push_back({id::kName, {
            {id::kThirds, L}, {id::kHeading, S}, {id::kStatusLine1, S}, {id::kStatusLine2, S},
            {id::kStatusLine3, S}, {id::kLots, B}, {id::kClose, B}, {id::kHelp, B}}});
    }
    {
        namespace id = ids::wmuu31;
        out.push_back({id::kName, {
            {id::kTeams, L}, {id::kThroughExample, B}, {id::kOutExample, B}, {id::kHelp, B},
            {id::kClose, B}}});
    }
    {
        namespace id = ids::wmuu32;
        out.push_back({id::kName, {
            {id::kTitle, S}, {id::kResults, L}, {id::kHelp, B}, {id::kClose, B}}});
    }
    {
        namespace id = ids::wmuu17;
        out.push_back({id::kName, {
            {id::kCandidates, L}, {id::kQualifiedLine, S}, {id::kEliminatedLine, S},
            {id::kChoiceLine, S}, {id::kDraw, B}, {id::kAnnul, B}, {id::kFinish, B},
            {id::kCancel, B}, {id::kHelp, B}}});
    }
    {
        namespace id = ids::wmuu12;
        out.push_back({id::kName, {
            {id::kMatches, L}, {id::kTable, L}, {id::kMatchesTitle, S}, {id::kTableTitle, S},
            {id::kStatusLine, S}, {id::kThirdLine, S}, {id::kFinalTables, B}, {id::kClose, B},
            {id::kHelp, B}}});
    }
    {
        namespace id = ids::wmuu13;
        Required r{id::kName, {
            {id::kTable, L}, {id::kPossibleTables, L}, {id::kTableTitle, S},
            {id::kPossibleTitle, S}, {id::kShow, B}, {id::kClose, B}, {id::kHelp, B}}};
        // The headings are numbered from 1 to 4, not from 0.
        for (int n = 1; n <= 4; ++n) r.controls.push_back({id::TeamHeading(n), S});
        out.push_back(r);
    }
    {
        namespace id = ids::wmuu16;
        out.push_back({id::kName, {
            {id::kTable, L}, {id::kTitle, S}, {id::kExample, B}, {id::kNext, B},
            {id::kPrevious, B}, {id::kClose, B}, {id::kHelp, B}, {id::kFirstTeam1, S},
            {id::kFirstTeam2, S}, {id::kSecondTeam1, S}, {id::kSecondTeam2, S},
            {id::kFirstGoals1, S}, {id::kFirstGoals2, S}, {id::kSecondGoals1, S},
            {id::kSecondGoals2, S}}});
    }
    {
        namespace id = ids::wmuu092;
        out.push_back({id::kName, {{id::kPlaces, C}, {id::kOk, B}, {id::kCancel, B}, {id::kHelp, B}}});
    }
    {
        namespace id = ids::wmuu091;
        out.push_back({id::kName, {
            {id::kFromPlaces, L}, {id::kToPlaces, L}, {id::kHourScroll, R},
            {id::kMinuteScroll, R}, {id::kFromHour, E}, {id::kFromMinute, E},
            {id::kFromSuffix, E}, {id::kResultTime, S}, {id::kResultSuffix, S},
            {id::kDayChange, S}, {id::kClose, B}, {id::kHelp, B}}});
    }
    {
        namespace id = ids::wmuu09;
        Required r{id::kName, {
            {id::kPlaceLine, S}, {id::kDate, S}, {id::kHourMinute, S}, {id::kSecond, S},
            {id::kSuffix, S}, {id::kClose, B}, {id::kHelp, B}}};
        // Nine venues, counted from 1, each with a static for the city and one for the time: 7 + 9
        // * 2 = 25 controls in all.
        for (int venue = 1; venue <= 9; ++venue) {
            r.controls.push_back({id::VenueCity(venue), S});
            r.controls.push_back({id::VenueTime(venue), S});
        }
        out.push_back(r);
    }
    {
        namespace id = ids::printersetup;
        out.push_back({id::kName, {{id::kPrinters, C}, {id::kWithLogo, X}, {id::kOk, B},
                                   {id::kSetup, B}, {id::kCancel, B}}});
    }
    {
        namespace id = ids::abortdialog;
        out.push_back({id::kName, {{id::kDocument, S}, {id::kPrinter, S}, {id::kPort, S},
                                   {id::kCancel, B}}});
    }
    {
        namespace id = ids::message_box;
        // One template carries all four buttons, so each of them must be present whichever of them
        // a message shows.
        out.push_back({id::kName, {{id::kIcon, S}, {id::kText, S}, {id::kOk, B}, {id::kYes, B},
                                   {id::kNo, B}, {id::kCancel, B}}});
    }
    {
        namespace id = ids::file_dialogs;
        // The dialogs for opening and saving are two templates with the same set of ids, so one
        // list of controls serves for both entries.
        for (std::string_view name : {id::kOpenName, id::kSaveName}) {
            out.push_back({name, {{id::kFileName, E}, {id::kPath, S}, {id::kFiles, L},
                                  {id::kFolders, L}, {id::kOk, D}, {id::kCancel, B}}});
        }
    }
    return out;
}
// clang-format on

TEST(DialogTemplates, CarryTheControlsTheirCodeAddresses) {
    // Works in both directions: each entry of the table must match a template, and each template
    // must have an entry.
    const std::vector<Required> required = RequiredControls();
    // Holds the spelling of the templates, not that of the table. The lookup ignores case but this
    // set does not, so storing r.dialog could make the closing loop miss a name written in mixed
    // case.
    std::set<std::string_view> named;
    for (const Required& r : required) {
        const DialogTemplate* dialog = FindDialog(r.dialog);
        // A missing template or control ends the test at once, since the pointer is used right
        // after. A wrong kind is only noted, and the loop goes on to the next control.
        ASSERT_NE(dialog, nullptr) << r.dialog;
        named.insert(dialog->name);
        for (auto [id, kind] : r.controls) {
            const ControlTemplate* control = FindControl(*dialog, id);
            ASSERT_NE(control, nullptr) << r.dialog << ": id " << id;
            EXPECT_EQ(control->kind, kind) << r.dialog << ": id " << id;
        }
    }
    // Every template has its names.
    for (const DialogTemplate* dialog : AllDialogs()) {
        // Catches a template that was added without an entry in RequiredControls.
        EXPECT_TRUE(named.contains(dialog->name)) << dialog->name;
    }
}

// A control is reached in two ways: by its id, or, for an area without one, by its position in the
// template's list of controls.
TEST(DialogTemplates, ControlsAreFoundByIdAndPlaceholdersByPlace) {
    namespace id = ids::wmuu01;
    const DialogTemplate* dialog = FindDialog(id::kName);
    ASSERT_NE(dialog, nullptr);
    const ControlTemplate* heading = FindControl(*dialog, id::kHeading);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text, "Spielinfo");
    // Labels have no id to be found by, and an id of another dialog is not here.
    EXPECT_EQ(FindControl(*dialog, -1), nullptr);
    EXPECT_EQ(FindControl(*dialog, ids::wmuu02::kMatches), nullptr);

    // A placeholder is an index into controls. Adding or moving a control before it in the
    // template shifts the index, and the constant must follow.
    for (ids::Placeholder place : {id::kTeam1Flag, id::kTeam2Flag}) {
        const ControlTemplate* area = FindPlaceholder(*dialog, place);
        ASSERT_NE(area, nullptr) << place.index;
        // Compares addresses, so the result must be the element of the template itself and not a
        // copy.
        EXPECT_EQ(area, &dialog->controls[place.index]);
    }
    // The heading is shown and has an id; beyond the last control there is nothing.
    EXPECT_EQ(FindPlaceholder(*dialog, ids::Placeholder{0}), nullptr);
    // The size is one past the last valid index, the first value for which the lookup has to
    // refuse.
    EXPECT_EQ(FindPlaceholder(*dialog, ids::Placeholder{dialog->controls.size()}), nullptr);
}

// Pictures are painted where the rules put them: the template's placeholders
// stand there, scaled with the window.
TEST(DialogTemplates, PicturePlacesLieWhereTheRulesPutThem) {
    struct Area {
        std::string_view dialog;
        ids::Placeholder place;
        int x, y, cx, cy;
    };
    // Each row gives x, y, width and height in the template's units. The two flags of the first
    // dialog have the same size and the same top; the left one ends at 61 + 74 = 135 and the right
    // one starts at 175.
    const Area areas[] = {
        {ids::wmuu01::kName, ids::wmuu01::kTeam1Flag, 61, 23, 74, 48},
        {ids::wmuu01::kName, ids::wmuu01::kTeam2Flag, 175, 23, 74, 48},
        {ids::wmuu04::kName, ids::wmuu04::kFlag, 7, 76, 236, 145},
        {ids::wmuu092::kName, ids::wmuu092::kFlag, 113, 5, 63, 42},
    };
    for (const Area& a : areas) {
        const DialogTemplate* dialog = FindDialog(a.dialog);
        ASSERT_NE(dialog, nullptr) << a.dialog;
        const ControlTemplate* c = FindPlaceholder(*dialog, a.place);
        ASSERT_NE(c, nullptr) << a.dialog << " " << a.place.index;
        // Comparing all four numbers as one vector makes a failure print the whole rectangle, not
        // just the first value that differs.
        EXPECT_EQ((std::vector<int>{c->x, c->y, c->cx, c->cy}),
                  (std::vector<int>{a.x, a.y, a.cx, a.cy}))
            << a.dialog << " " << a.place.index;
    }
}

// The group dialog repaints its four text lines by areas the rules give.
TEST(DialogTemplates, GroupDialogTextLinesLieInTheAreasItRepaints) {
    namespace id = ids::wmuu05;
    const DialogTemplate* group = FindDialog(id::kName);
    ASSERT_NE(group, nullptr);
    // Each line is paired with the top of its area. The areas are 10 units high and reach from x 7
    // to x 177, so the title of the matches must stay between y 14 and y 24. A text reaching
    // beyond its area would not be repainted in full.
    const std::pair<int, int> lines[] = {{id::kMatchesTitle, 14},
                                         {id::kTableTitle, 95},
                                         {id::kStatusLine1, 159},
                                         {id::kStatusLine2, 172}};
    for (auto [line, top] : lines) {
        const ControlTemplate* c = FindControl(*group, line);
        ASSERT_NE(c, nullptr) << line;
        EXPECT_GE(c->x, 7) << line;
        EXPECT_LE(c->x + c->cx, 177) << line;
        EXPECT_GE(c->y, top) << line;
        EXPECT_LE(c->y + c->cy, top + 10) << line;
    }
}

TEST(DialogTemplates, LogoButtonsFormOneRowAlongTheBottom) {
    namespace id = ids::wmuu27;
    const DialogTemplate* logo = FindDialog(id::kName);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->cx, 210);
    EXPECT_EQ(logo->cy, 210);
    const ControlTemplate* row[] = {FindControl(*logo, id::kReadMe),
                                    FindControl(*logo, id::kResponseForm),
                                    FindControl(*logo, id::kClose)};
    // The loop below reads all three pointers and also looks back at the previous one, so they are
    // checked beforehand.
    for (const ControlTemplate* b : row) ASSERT_NE(b, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(row[i]->y, row[0]->y);
        // The row must reach into the lowest 10 units: with a height of 210 the lower edge of a
        // button lies at 200 or below.
        EXPECT_GE(row[i]->y + row[i]->cy, logo->cy - 10) << row[i]->text;
        if (i > 0) {
            // Fixes the order from left to right as listed in row. Neighbours may touch, but not
            // overlap.
            EXPECT_GE(row[i]->x, row[i - 1]->x + row[i - 1]->cx) << row[i]->text;
        }
    }
}

TEST(DialogTemplates, AboutBoxCentresItsButtonAndLabelsItsContacts) {
    const DialogTemplate* about = FindDialog(ids::wm_hilfe_ueber::kName);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->cx, 171);
    EXPECT_EQ(about->cy, 171);
    const ControlTemplate* ok = FindControl(*about, ids::wm_hilfe_ueber::kOk);
    ASSERT_NE(ok, nullptr);
    // Compares twice the centre of the button with the dialog's width, which avoids halves. An
    // even button width cannot be centred exactly in 171: at a width of 40, x 65 gives 170 and x
    // 66 gives 172, and both pass with the tolerance of 1.
    EXPECT_LE(std::abs(2 * ok->x + ok->cx - about->cx), 1);

    // Finds the dividing line by its look, a sunken static of height 1, as no id is used for it.
    // The loop does not stop at a match, so with several such lines the last one in the template
    // counts.
    const ControlTemplate* line = nullptr;
    for (const ControlTemplate& c : about->controls) {
        if (c.kind == Control::Static && (c.style & resources::style::kSunken) && c.cy == 1)
            line = &c;
    }
    ASSERT_NE(line, nullptr);
    for (std::string_view label : {"Postanschrift:", "Telefax:", "CompuServe:"}) {
        // The whole text must match, colon included; a label with other words beside it is not
        // found.
        const auto it = std::find_if(about->controls.begin(), about->controls.end(),
                                     [&](const ControlTemplate& c) { return c.text == label; });
        // The iterator is read on the next line, so a missing label has to end the test here.
        ASSERT_NE(it, about->controls.end()) << label;
        EXPECT_GT(it->y, line->y) << label;
        // The data stands on the same line, to the right of the label.
        const bool hasData = std::any_of(
            about->controls.begin(), about->controls.end(), [&](const ControlTemplate& c) {
                // Same y means the same line. The label cannot count as its own data, since its x
                // lies left of its right edge.
                return c.y == it->y && c.x >= it->x + it->cx && !c.text.empty();
            });
        EXPECT_TRUE(hasData) << label;
    }
}

}  // namespace
