#pragma once
// The six groups side by side: per group a list of "Alle", a separator and
// its four teams, and a button that shows the selected row. Opening a row
// opens the group dialog ("Alle") or the group matches of that team.
//
// The most important method is SelectionStep: the separator can never stay
// selected, it is skipped in the direction the selection travelled.

#include <array>
#include <utility>

#include "platform/window.h"
#include "resources/dialogs/wmuu03_gruppen_alle.h"
#include "views/session.h"

namespace views {

class GroupsOverviewDialog : public platform::Dialog {
  public:
    // Rows of each list.
    static constexpr int kAllRow = 0;
    static constexpr int kSeparatorRow = 1;
    static constexpr int kFirstTeamRow = 2;

    GroupsOverviewDialog(platform::Window& parent, Session& session);

    void SetupWindow() override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

  protected:
    // The group dialog on group; answers the group it showed last.
    virtual int OpenGroup(int group);
    // The group matches of team.
    virtual void OpenTeam(int team);

  private:
    void CmEdit();  // kEdit
    template <int Group>
    void OnGroupList(int code) {  // GroupList(Group)
        GroupListNotified(Group, code);
    }
    template <std::size_t... G>
    void RegisterLists(std::index_sequence<G...>);

    void GroupListNotified(int group, int code);
    void SelectionStep(int group);
    void OpenStep(int group);

    Session& session_;
    // The group "&Bearbeiten" opens: the list that last reported anything,
    // its focus included (the separator aside), or the group the group dialog
    // showed last.
    int currentGroup_ = 1;
    // The list that last reported a notification and the row it had then.
    int lastGroup_ = 1;
    int lastRow_ = kAllRow;
};

}  // namespace views
