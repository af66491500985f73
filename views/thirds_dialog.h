#pragma once
// The third-placed teams of the six groups (ThirdsDialog), with up to three
// lines on what is still undecided, and the lots among the thirds
// (ThirdLotsDialog), in which the user enters, one team at a time, which open
// third won a place by the real draw. Nothing is drawn at random.

#include <string>
#include <vector>

#include "model/tournament.h"
#include "platform/window.h"
#include "views/session.h"

namespace views {

// " A, C und F ": the letters of the groups, the last two joined by "und",
// with a blank on either side.
std::string GroupListText(const model::GroupList& groups);
// strings::kThirdsInGroup or kThirdsInGroups, the group list text and the ending
// for one group (singular) or more (plural).
std::string InGroupsText(const model::GroupList& groups, int singular, int plural);

class ThirdsDialog : public platform::Dialog {
  public:
    ThirdsDialog(platform::Window& parent, Session& session);

    void SetupWindow() override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

  private:
    void OnThirds(int code);  // kThirds
    void CmLots();            // kLots
    void Refresh();
    void Tell(const std::string& text, int caption);

    Session& session_;
    bool matchesOutstanding_ = false;
    bool groupLotsPending_ = false;
    bool thirdLotsNeeded_ = false;
};

class ThirdLotsDialog : public platform::Dialog {
  public:
    ThirdLotsDialog(platform::Window& parent, Session& session);
    // Brings the round of 16 up to date with what was drawn.
    ~ThirdLotsDialog() override;

    void SetupWindow() override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

  private:
    void CmDraw();  // kDraw
    void CmCancel();
    void OnCandidates(int code);
    void CmFinish();
    void CmAnnul();
    void Refresh();

    Session& session_;
    std::vector<int> candidates_;  // the teams of the list's rows
    bool lotsNeeded_ = false;
    bool drawn_ = false;  // a choice stored since opening or since the last annulment
    bool finishing_ = false;
    bool completed_ = false;
};

}  // namespace views
