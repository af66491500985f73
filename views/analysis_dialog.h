#pragma once
// The analysis of a group, three dialogs deep: the group's matches and its
// table with the places each team can still reach and its qualification
// (AnalysisDialog), every final table that is still possible
// (PossibleTablesDialog), and one of them with an example result that leads
// to it (ExampleTableDialog). They only read the model.
//
// Each is opened on its group (1..6; anything else shows group A).

#include <string>

#include "platform/window.h"
#include "views/session.h"

namespace views {

// The title of a list: a text of the string table, a blank and the group letter.
std::string GroupTitle(int stringId, int group);

class AnalysisDialog : public platform::Dialog {
  public:
    AnalysisDialog(platform::Window& parent, Session& session, int group);

    void SetupWindow() override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

    int Group() const { return group_; }

  private:
    void CmFinalTables();  // kFinalTables
    void OnMatches(int code);
    void OnTable(int code);

    Session& session_;
    int group_;
};

class PossibleTablesDialog : public platform::Dialog {
  public:
    PossibleTablesDialog(platform::Window& parent, Session& session, int group);

    void SetupWindow() override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

  private:
    void CmShow();  // kShow
    void OnTable(int code);
    void OnPossibleTables(int code);

    Session& session_;
    int group_;
    int lastTable_ = -1;
};

class ExampleTableDialog : public platform::Dialog {
  public:
    // shownTable: the index of the possible table to show first; lastTable the
    // index of the last one.
    ExampleTableDialog(platform::Window& parent, Session& session, int group, int shownTable,
                       int lastTable);

    void SetupWindow() override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

    // The table shown last, for the opener's selection.
    int ShownTable() const { return shownTable_; }
    bool ShowsExample() const { return showExample_; }

  private:
    void OnTable(int code);  // kTable
    void CmPrevious();
    void CmNext();
    void CmToggleExample();  // kExample
    void Refresh();

    Session& session_;
    int group_;
    int shownTable_;
    int lastTable_;
    bool showExample_ = false;
};

}  // namespace views
