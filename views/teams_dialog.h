#pragma once
// The 24 teams of the tournament with the flag of the selected one, on cyan.
// "&Info" opens the help topic of that team. The selection starts at the
// session's currentTeam and goes back there when the dialog goes.

#include "platform/window.h"
#include "views/session.h"

namespace views {

class TeamsDialog : public platform::Dialog {
  public:
    TeamsDialog(platform::Window& parent, Session& session);
    ~TeamsDialog() override;

    void SetupWindow() override;
    void Paint(platform::Canvas& dc) override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

    // Where the flag is drawn, in client pixels.
    const platform::Rect& FlagRect() const { return flagRect_; }

  private:
    void OnTeamList(int code);  // kTeams
    void CmInfo();

    Session& session_;
    int selectedIndex_ = -1;
    platform::Rect flagRect_;
};

}  // namespace views
