// MENU 100: the items, their order, separators and mnemonics.

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "resources/command_ids.h"
#include "resources/resources.h"

namespace {

using resources::kMainMenu;
using resources::LoadMenu;
using resources::MenuItem;
using namespace resources::commands;

// The items of a popup as texts, "-" for a separator.
std::vector<std::string> Texts(std::span<const MenuItem> items) {
    std::vector<std::string> out;
    for (const MenuItem& item : items) out.emplace_back(item.IsSeparator() ? "-" : item.text);
    return out;
}

// Appends to out without clearing it. A popup's commands go in before the item's own, in menu
// order, and the test of the full command list depends on that order.
void CollectCommands(std::span<const MenuItem> items, std::vector<int>& out) {
    for (const MenuItem& item : items) {
        if (!item.popup.empty()) CollectCommands(item.popup, out);
        // Command 0 means that the item runs nothing, as with separators and the titles that open
        // a popup.
        if (item.command != 0) out.push_back(item.command);
    }
}

// The mnemonic letter, lower-cased (UTF-8 aware for "Ö" and "Ü"), or "" if none.
std::string Mnemonic(std::string_view text) {
    const auto pos = text.find('&');
    // An ampersand at the very end marks no letter and counts as no mnemonic.
    if (pos == std::string_view::npos || pos + 1 >= text.size()) return "";
    const auto c = static_cast<unsigned char>(text[pos + 1]);
    if (c < 0x80) return std::string(1, static_cast<char>(std::tolower(c)));
    // Takes the lead byte and one more, which is the full length of "Ö" and "Ü" in UTF-8. These
    // are returned as written, without lower-casing: "&Öffnen..." gives "Ö".
    return std::string(text.substr(pos + 1, 2));
}

// Compares the whole title, ampersand included, and searches the menu bar only. The pointer is
// used after the result of LoadMenu is gone, so the items themselves must outlive that call. A
// title that is not found gives nullptr, which callers assert against before they use it.
const MenuItem* Popup(std::string_view title) {
    for (const MenuItem& item : LoadMenu(kMainMenu)) {
        if (item.text == title) return &item;
    }
    return nullptr;
}

TEST(Menu100, TopLevelItemsInOrder) {
    EXPECT_EQ(Texts(LoadMenu(kMainMenu)),
              (std::vector<std::string>{"&Datei", "&Spiele", "&Gruppen", "&Mannschaften", "&Uhr",
                                        "&Hilfe"}));
    const MenuItem* teams = Popup("&Mannschaften");
    ASSERT_NE(teams, nullptr);
    // This title runs its command directly and opens no popup, which is why it is absent from the
    // popup cases in the next test.
    EXPECT_EQ(teams->command, kTeams);
    EXPECT_TRUE(teams->popup.empty());
}

TEST(Menu100, PopupsWithTheirSeparators) {
    struct Case {
        std::string_view title;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"&Datei",
         {"&Neu", "&Öffnen...", "&Speichern", "Speichern &unter...", "-", "&Handbuch", "-",
          "&Beenden"}},
        {"&Spiele",
         {"&Alle", "-", "&einer Mannschaft", "-", "&Gruppenspiele", "-", "Final&runden", "-",
          "A&chtelfinale", "V&iertelfinale", "&Halbfinale", "&Finale, Spiel um Platz 3"}},
        {"&Gruppen",
         {"&Übersicht", "-", "Gruppe &A", "Gruppe &B", "Gruppe &C", "Gruppe &D", "Gruppe &E",
          "Gruppe &F", "-", "&Gruppendritte", "&Wer kommt weiter?"}},
        {"&Uhr", {"&Anzeigen", "&Zeitzone einstellen", "&Umrechnen"}},
        {"&Hilfe", {"Inde&x\tF1", "&Hilfe verwenden", "-", "&Info über..."}},
    };
    for (const Case& c : cases) {
        const MenuItem* popup = Popup(c.title);
        ASSERT_NE(popup, nullptr) << c.title;
        // A title with a popup carries no command of its own, so CollectCommands adds nothing for
        // it.
        EXPECT_EQ(popup->command, 0) << c.title;
        EXPECT_EQ(Texts(popup->popup), c.items) << c.title;
    }
}

TEST(Menu100, EveryCommandWithAMenuItemInOrder) {
    std::vector<int> commands;
    // The walk flattens the bar from left to right. The one command that sits on the bar itself,
    // kTeams, therefore falls between the last group entry, kWhoGoesThrough, and the first clock
    // entry, kClock.
    CollectCommands(LoadMenu(kMainMenu), commands);
    EXPECT_EQ(commands,
              (std::vector<int>{
                  kNew,       kOpen,          kSave,           kSaveAs,       kManual,
                  kExit,      kAllMatches,    kTeamMatches,    kGroupMatches, kFinalRounds,
                  kRoundOf16, kQuarterFinals, kSemiFinals,     kFinals,       kGroupOverview,
                  kGroupA,    kGroupB,        kGroupC,         kGroupD,       kGroupE,
                  kGroupF,    kThirds,        kWhoGoesThrough, kTeams,        kClock,
                  kTimeZone,  kTimeConverter, kHelpIndex,      kHelpUsing,    kAbout}));
}

TEST(Menu100, CommandsWithoutAnItemStayOutOfTheMenu) {
    std::vector<int> commands;
    CollectCommands(LoadMenu(kMainMenu), commands);
    const std::set<int> present(commands.begin(), commands.end());
    for (int hidden : {kLayout, kPrinterSetup, kPlayers, kCoaches, kReferees, kSquads,
                       kHelpKeyboard, kHelpCommands, kHelpProcedures}) {
        EXPECT_EQ(present.count(hidden), 0u) << hidden;
    }
}

TEST(Menu100, MnemonicsAreUniqueWithinEachLevel) {
    // Letters have to differ only among items shown together, so each call starts with an empty
    // set. "&Gruppen" on the bar and "&Gruppenspiele" in a popup may both use g.
    auto check = [](std::span<const MenuItem> items, std::string_view where) {
        std::set<std::string> seen;
        for (const MenuItem& item : items) {
            if (item.IsSeparator()) continue;
            const std::string m = Mnemonic(item.text);
            EXPECT_FALSE(m.empty()) << where << ": " << item.text;
            // insert reports false in second when the letter was already taken on this level.
            EXPECT_TRUE(seen.insert(m).second) << where << ": " << item.text;
        }
    };
    check(LoadMenu(kMainMenu), "menu bar");
    for (const MenuItem& item : LoadMenu(kMainMenu)) {
        if (!item.popup.empty()) check(item.popup, item.text);
    }
}

TEST(Menu100, SeparatorsOnlyBetweenItems) {
    for (const MenuItem& top : LoadMenu(kMainMenu)) {
        const auto items = top.popup;
        // Calling front or back on an empty span is undefined, and "&Mannschaften" has no popup.
        if (items.empty()) continue;
        EXPECT_FALSE(items.front().IsSeparator()) << top.text;
        EXPECT_FALSE(items.back().IsSeparator()) << top.text;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].IsSeparator()) {
                EXPECT_EQ(items[i].command, 0) << top.text;
                EXPECT_FALSE(items[i + 1].IsSeparator()) << top.text << " at " << i;
            } else {
                // Popups go one level deep, so an entry that is no separator must have a command
                // to be of use.
                EXPECT_TRUE(items[i].popup.empty()) << "nested popup in " << top.text;
                EXPECT_NE(items[i].command, 0) << items[i].text;
            }
        }
    }
}

TEST(Menu100, OtherMenuNumbersAreEmpty) {
    // An unknown number gives an empty menu, not an error; 99 and 101 are the direct neighbours of
    // the real one.
    for (int id : {0, 1, 99, 101, 200}) EXPECT_TRUE(LoadMenu(id).empty()) << id;
}

}  // namespace
