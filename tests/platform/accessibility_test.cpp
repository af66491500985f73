// What a screen reader hears of the controls and rows: the naming rule and
// the rows without tabs.

#include "platform/accessibility.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using resources::Control;
namespace st = resources::style;

TEST(Accessibility, MnemonicMarkGoesDoubledOneStays) {
    EXPECT_EQ(WithoutMnemonicMark("&Schließen"), "Schließen");
    EXPECT_EQ(WithoutMnemonicMark("Spiel&orte"), "Spielorte");
    EXPECT_EQ(WithoutMnemonicMark("A && B"), "A & B");
    EXPECT_EQ(WithoutMnemonicMark("Ende&"), "Ende&");
    EXPECT_EQ(WithoutMnemonicMark(""), "");
}

TEST(Accessibility, RowsAreReadWithoutTabs) {
    struct Case {
        const char* row;
        const char* said;
    };
    const Case cases[] = {
        {"1\tUSA\tSchweiz\t18.06.\t21:30\t 1 :  1", "1, USA, Schweiz, 18.06., 21:30, 1 :  1"},
        {"Deutschland", "Deutschland"},
        {"A\t\tB", "A, B"},  // an empty column is not read
        {"\tA\t", "A"},      // nor are empty ends
        {" \t \t ", ""},     // nor blanks alone
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SpokenRow(c.row), c.said) << c.row;
}

TEST(Accessibility, FieldsAreNamedByTheTextBeforeThem) {
    const std::vector<NamedControl> controls = {
        {Control::Static, 0, "&Mannschaft:"},          // 0
        {Control::Edit, 0, "12"},                      // 1: the text before it
        {Control::Static, st::kSunken, ""},            // 2: a line says nothing
        {Control::ListBox, 0, ""},                     // 3: past the line and the field
        {Control::PushButton, 0, "&OK"},               // 4: its own text
        {Control::ComboBox, 0, ""},                    // 5: not past a button: the text after
        {Control::Static, st::kHidden, "Flagge"},      // 6: a picture's place says nothing
        {Control::Static, 0, "Tore"},                  // 7
        {Control::CheckBox, 0, "Ausdruck mit &Logo"},  // 8
        {Control::ScrollBar, 0, ""},          // 9: nothing before the check box: the title after
        {Control::GroupBox, 0, "&Zeitzone"},  // 10
        {Control::ListBox, 0, ""},            // 11: a group's title names what it holds
    };
    const char* names[] = {"Mannschaft:", "Mannschaft:", "",     "Mannschaft:",       "OK",
                           "Tore",        "Flagge",      "Tore", "Ausdruck mit Logo", "Zeitzone",
                           "Zeitzone",    "Zeitzone"};
    const int naming[] = {0, 0, 2, 0, 4, 7, 6, 7, 8, 10, 10, 10};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(NamingControl(controls, i), naming[i]) << i;
        EXPECT_EQ(AccessibleName(controls, i), names[i]) << i;
    }
    EXPECT_EQ(NamingControl(controls, controls.size()), -1);
}

TEST(Accessibility, AFieldLeadingItsTemplateTakesTheTextAfterIt) {
    const std::vector<NamedControl> teams = {
        {Control::ListBox, 0, ""},
        {Control::Static, 0, "An der Fußball-Weltmeisterschaft 1994"},
        {Control::Static, 0, "nehmen teil:"},
    };
    EXPECT_EQ(AccessibleName(teams, 0), "An der Fußball-Weltmeisterschaft 1994");
}

}  // namespace
}  // namespace platform
