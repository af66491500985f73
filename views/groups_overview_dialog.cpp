/*
 * Shows all groups side by side, each as a list of its teams under a row for the whole group, with
 * a button that repeats the selected row. Moving in a list updates its button and remembers the
 * group; a button, a double click or the edit command then opens what the row stands for, the
 * group dialog or a team's group matches. The remembered group and row also tell from which side
 * the selection reached the separator.
 */
#include "views/groups_overview_dialog.h"

#include <string>

#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/colors.h"
#include "views/group_dialog.h"
#include "views/match_list_dialog.h"

namespace views {
namespace {

namespace id = resources::ids::wmuu03;

namespace strings = resources::strings;
constexpr std::string_view kSeparator = "-------------------";

}  // namespace

// --- construction -------------------------------------------------------------------

GroupsOverviewDialog::GroupsOverviewDialog(platform::Window& parent, Session& session)
    : Dialog(parent, id::kName), session_(session) {
    OnCommand(id::kEdit, &GroupsOverviewDialog::CmEdit);
    for (int g = 1; g <= model::kGroupCount; ++g) {
        // g is captured by value, so each button keeps its own group after the loop has ended.
        OnCommand(id::GroupButton(g), [this, g] { OpenStep(g); });
    }
    // The list handlers are template instances, one per group, so their numbers must be known at
    // compile time; a loop like the one above could not supply them.
    RegisterLists(std::make_index_sequence<model::kGroupCount>());
    OnHelpButton(id::kHelp, session_.helpFile, resources::help::kGroupOverview);
}

// The sequence counts from 0 and groups from 1, hence G + 1: index 0 registers the list of group
// 1.
template <std::size_t... G>
void GroupsOverviewDialog::RegisterLists(std::index_sequence<G...>) {
    (OnNotify(id::GroupList(G + 1), &GroupsOverviewDialog::OnGroupList<G + 1>), ...);
}

// --- set-up ---------------------------------------------------------------------------

void GroupsOverviewDialog::SetupWindow() {
    platform::WindowHost& host = Host();
    const std::string_view all = resources::LoadString(strings::kOverviewAll);
    for (int g = 1; g <= model::kGroupCount; ++g) {
        const int list = id::GroupList(g);
        host.ResetContent(list);
        // The order of adding has to agree with the row constants: the whole group first, then the
        // separator, then the teams.
        host.AddString(list, all);
        host.AddString(list, kSeparator);
        for (int team : session_.tournament.Schedule().ListGroupTeams(g)) {
            host.AddString(list, session_.tournament.Schedule().TeamAt(team).name);
        }
        host.SetCurSel(list, kAllRow);
        host.SetText(id::GroupButton(g), all);
    }
    // Matches the selection just made, so the edit command opens group 1 even before a list has
    // been touched.
    currentGroup_ = 1;
    lastGroup_ = 1;
    lastRow_ = kAllRow;
}

// --- the two steps ----------------------------------------------------------------------

// The separator is passed over: moving down from "Alle" lands on the first
// team, moving up from a team lands on "Alle".
void GroupsOverviewDialog::SelectionStep(int group) {
    platform::WindowHost& host = Host();
    const int list = id::GroupList(group);
    if (host.CurSel(list) == kSeparatorRow) {
        // Counts as moving down only if the last selection was in this same list and above the
        // separator. Coming from another group's list, or from a team, the selection goes to the
        // row for the whole group.
        const bool cameDown = group == lastGroup_ && lastRow_ < kSeparatorRow;
        host.SetCurSel(list, cameDown ? kFirstTeamRow : kAllRow);
    } else {
        currentGroup_ = group;
    }
    // Read again because the selection may just have been moved off the separator. A negative row,
    // nothing selected, empties the button's text.
    const int row = host.CurSel(list);
    host.SetText(id::GroupButton(group), row >= 0 ? host.RowText(list, row) : std::string());
    lastGroup_ = group;
    lastRow_ = row;
}

// A row that is neither the whole group nor one of the four teams, such as the separator or no
// selection, opens nothing.
void GroupsOverviewDialog::OpenStep(int group) {
    const int row = Host().CurSel(id::GroupList(group));
    if (row == kAllRow) {
        // "&Vorherige" and "&Nächste" there move the overview's group too.
        currentGroup_ = OpenGroup(group);
    } else if (row >= kFirstTeamRow && row < kFirstTeamRow + 4) {
        // The first team row gives position 0, the fourth position 3.
        OpenTeam(model::TeamAtPosition(group, row - kFirstTeamRow));
    }
}

int GroupsOverviewDialog::OpenGroup(int group) {
    GroupDialog dialog(*this, session_, group);
    dialog.Execute();
    // Read before the dialog is destroyed: it may have moved on to another group, and the edit
    // command then works on that group's list.
    return dialog.Group();
}

void GroupsOverviewDialog::OpenTeam(int team) {
    MatchListDialog dialog(*this, session_, lists::kTeamGroupMatches,
                           session_.tournament.Schedule().ListTeamGroupMatches(team, false));
    dialog.Execute();
}

// --- handlers -------------------------------------------------------------------------

void GroupsOverviewDialog::CmEdit() {
    OpenStep(currentGroup_);
}

void GroupsOverviewDialog::GroupListNotified(int group, int code) {
    // Selection comes first, so a double click on the separator opens the row the selection was
    // moved to.
    SelectionStep(group);
    if (code == platform::kListDblClick) OpenStep(group);
}

// --- colours --------------------------------------------------------------------------

// Green throughout: the buttons on green, the texts black straight on the
// dialog. The frames of the groups are buttons to the window system, so their
// labels stand opaque on green as well.
platform::ControlColors GroupsOverviewDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return DialogColors(kind, {.textBackground = platform::kGreen,
                               .buttonBackground = platform::kGreen,
                               .framesAsButtons = true});
}

}  // namespace views
