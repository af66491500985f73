#pragma once
// The lots of a finished group whose tie-break rules leave teams level.
// Nothing is drawn at random: the user enters the outcome of the real draw,
// one contested place at a time, until every place of the group is distinct.
// It is opened by the group dialog on its group.
//
// The most important methods are Refresh, which finds the contested place
// and its candidates, and ClosingStep, which every way out goes through: an
// unfinished draw is either finished, or undone when the user cancels it.

#include "model/tournament.h"
#include "platform/window.h"
#include "resources/dialogs/wmuu10_losen_in_gruppe.h"
#include "views/session.h"

namespace views {

class GroupLotsDialog : public platform::Dialog {
  public:
    GroupLotsDialog(platform::Window& parent, Session& session, int group);

    void SetupWindow() override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

  private:
    void CmDraw();                // kDraw
    void OnCandidates(int code);  // kCandidates
    void OnTable(int code);       // kTable
    void CmAnnul();               // kAnnul
    void CmFinish();              // kFinish
    void CmCancel();              // kCancel, the close box and Escape

    void Refresh();
    void ChoiceStep();
    void ClosingStep();
    int Group() const { return group_; }

    Session& session_;
    int group_;
    int contestedPlace_ = 0;
    model::TeamList candidates_;
    bool lotsNeeded_ = false;
    bool drawn_ = false;            // a choice was stored since opening or "A&nnullieren"
    bool closingByFinish_ = false;  // the close under way was started by "&Beenden"
    bool completed_ = false;        // no contested place was left
};

}  // namespace views
