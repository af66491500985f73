#pragma once
// One group of the first round: its six matches, its table in order of place
// and two status lines (the lots of the group, the fate of its third). From
// here a match result is edited, the group analysed, its lots drawn and the
// previous or next group shown; Group() is the group shown, so the opener
// can stay on the group last seen.
//
// The most important method is Refresh, which every return from a child
// dialog goes through: the view is rebuilt from the model, whatever changed.

#include <array>
#include <string>

#include "model/tournament.h"
#include "platform/geometry.h"
#include "platform/window.h"
#include "resources/dialogs/wmuu05_spiele_einer_gruppe.h"
#include "views/session.h"

namespace views {

// The two status lines of a group, without their leading blank: the lots
// line (when the group is complete) and the line about the third-placed
// team, which moves up when there is no lots line.
struct GroupStatusLines {
    std::string line1;
    std::string line2;
};
GroupStatusLines StatusLinesOf(const model::Tournament& tournament, int group);

class GroupDialog : public platform::Dialog {
  public:
    // group: 1..6; anything else shows group A.
    GroupDialog(platform::Window& parent, Session& session, int group);
    // The group changed through this dialog (results, lots): it is analysed
    // again and the round of 16 filled from it.
    ~GroupDialog() override;

    void SetupWindow() override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

    // The group shown now.
    int Group() const { return group_; }

  protected:
    // The match information dialog on match.
    virtual void OpenMatch(int match);
    // The lots dialog on group.
    virtual void OpenLots(int group);

  private:
    void CmEdit();               // kEdit
    void OnMatchList(int code);  // kMatches
    void OnTable(int code);      // kTable
    void CmLots();               // kLots
    void CmAnalysis();           // kAnalysis
    void CmPrevious();           // kPrevious
    void CmNext();               // kNext
    void CmPrint();              // kPrint

    void Refresh();
    void EmptyLists();
    void FillTexts();
    void FillTable();
    void FillMatchList();
    void InvalidateTextLines();
    void EditSelected();
    // The questions before lots; false: the user declined.
    bool ConfirmLots();

    Session& session_;
    int group_;
    // The group's six matches in match order: a row's index is its position here.
    model::MatchList matches_;
    std::array<platform::Rect, 4> textLineAreas_{};
};

}  // namespace views
