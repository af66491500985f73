#include "views/teams_dialog.h"

#include <algorithm>
#include <string>

#include "resources/dialogs/wmuu04_teilnehmer_laender.h"
#include "resources/help_contexts.h"
#include "views/colors.h"
#include "views/picture.h"
#include "views/rows.h"

namespace views {
namespace {

namespace id = resources::ids::wmuu04;

int IndexOfTeam(int team) {
    return team >= 1 && team <= model::kTeamCount ? team - 1 : -1;
}

}  // namespace

TeamsDialog::TeamsDialog(platform::Window& parent, Session& session)
    : Dialog(parent, id::kName),
      session_(session),
      selectedIndex_(IndexOfTeam(session.currentTeam)) {
    OnNotify(id::kTeams, &TeamsDialog::OnTeamList);
    OnCommand(id::kInfo, &TeamsDialog::CmInfo);
    OnHelpButton(id::kHelp, session_.helpFile, resources::help::kTeams);
}

TeamsDialog::~TeamsDialog() {
    session_.currentTeam = selectedIndex_ + 1;
}

void TeamsDialog::SetupWindow() {
    selectedIndex_ = IndexOfTeam(session_.currentTeam);

    // The flag area is the hidden "Flagge" static in pixels; the flag keeps
    // its proportions inside it by the isotropic mapping.
    if (const resources::ControlTemplate* area =
            resources::FindPlaceholder(*Template(), id::kFlag)) {
        flagRect_ =
            Host().DialogUnitsToPixels({area->x, area->y, area->x + area->cx, area->y + area->cy});
    }

    platform::WindowHost& host = Host();
    const RowBuilder rows(session_);
    for (int n = 1; n <= model::kTeamCount; ++n) {
        const Row row = rows.TeamRow(n);
        host.SetTabStops(id::kTeams, row.Stops());
        host.AddString(id::kTeams, row.text);
    }
    host.SetTopIndex(id::kTeams, std::max(0, selectedIndex_ - 2));
    host.SetCurSel(id::kTeams, selectedIndex_);
}

void TeamsDialog::OnTeamList(int code) {
    if (code != platform::kListSelChange) return;
    const int row = Host().CurSel(id::kTeams);
    if (row == selectedIndex_) return;
    selectedIndex_ = row;
    // A pixel more on each side: a picture's edge may round onto the rectangle's border.
    const platform::Rect area{flagRect_.left - 2, flagRect_.top - 2, flagRect_.right + 2,
                              flagRect_.bottom + 2};
    Host().Invalidate(&area, true);
}

void TeamsDialog::CmInfo() {
    // Nothing selected has no topic.
    if (selectedIndex_ < 0) return;
    Sys().Help(session_.helpFile, platform::HelpCommand::Context,
               resources::help::TeamTopic(selectedIndex_ + 1));
}

void TeamsDialog::Paint(platform::Canvas& dc) {
    if (selectedIndex_ < 0) return;
    const std::string_view flag = session_.tournament.Schedule().TeamFlagFile(selectedIndex_ + 1);
    if (!flag.empty()) PlayPicture(dc, flagRect_, session_.programDir + std::string(flag));
}

// Buttons with their own face, labels black straight on the cyan dialog; the
// list keeps its own look.
platform::ControlColors TeamsDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return DialogColors(kind, {.dialog = platform::kCyan});
}

}  // namespace views
