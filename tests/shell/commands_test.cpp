// The main window's command table against the menu bar and the help topics
// that help mode opens for each menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "resources/command_ids.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "shell/main_window.h"

namespace {

using Row = shell::MainWindow::CommandRow;
using namespace resources::commands;
namespace help = resources::help;

const Row* FindRow(int command) {
    const auto rows = shell::MainWindow::Commands();
    const auto row = std::ranges::find(rows, command, &Row::id);
    return row != rows.end() ? &*row : nullptr;
}

void CollectCommands(std::span<const resources::MenuItem> items, std::vector<int>& out) {
    for (const resources::MenuItem& item : items) {
        CollectCommands(item.popup, out);
        if (item.command != 0) out.push_back(item.command);
    }
}

// A menu item without a row would do nothing and have no help.
TEST(CommandTable, EveryMenuItemHasARow) {
    std::vector<int> commands;
    CollectCommands(resources::LoadMenu(resources::kMainMenu), commands);
    ASSERT_FALSE(commands.empty());
    for (int command : commands) EXPECT_NE(FindRow(command), nullptr) << command;
}

// Help mode: every command of a menu opens that menu's topic, each help
// command its own, and three commands have none. The table has a row for each
// of these commands, those without a menu item too, and no others.
TEST(CommandTable, HelpContextsFollowTheMenus) {
    struct Range {
        int first, last;
        int context;  // 0: none
    };
    const Range ranges[] = {
        {kNew, kExit, help::kFileMenu},
        {kAllMatches, kQuarterFinals, help::kMatchMenu},
        {kSemiFinals, kSemiFinals, 0},
        {kFinals, kFinals, help::kMatchMenu},
        {kFinalRounds, kFinalRounds, 0},
        {kGroupOverview, kGroupF, help::kGroupMenu},
        {kThirds, kThirds, 0},
        {kWhoGoesThrough, kWhoGoesThrough, help::kWhoGoesThrough},
        {kClock, kTimeConverter, help::kClockMenu},
        {kTeams, kSquads, help::kTeamMenu},
        {kHelpIndex, kHelpIndex, help::kHelpIndex},
        {kHelpKeyboard, kHelpKeyboard, help::kHelpKeyboard},
        {kHelpCommands, kHelpCommands, help::kHelpCommands},
        {kHelpProcedures, kHelpProcedures, help::kHelpProcedures},
        {kHelpUsing, kHelpUsing, help::kHelpUsing},
        {kAbout, kAbout, help::kAbout},
    };
    for (const Range& range : ranges) {
        for (int command = range.first; command <= range.last; ++command) {
            const Row* row = FindRow(command);
            ASSERT_NE(row, nullptr) << command;
            EXPECT_EQ(row->helpContext, range.context) << command;
        }
    }
    for (const Row& row : shell::MainWindow::Commands()) {
        EXPECT_TRUE(std::ranges::any_of(
            ranges,
            [&](const Range& range) { return range.first <= row.id && row.id <= range.last; }))
            << "a row for command " << row.id;
    }
}

}  // namespace
