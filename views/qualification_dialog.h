#pragma once
// Who goes through, across all six groups (QualificationDialog): per team its
// status and the places by which it can still reach the round of 16, and for
// an open team an example completion of the group stage for either outcome
// (ExampleCompletionDialog), for reading. They only read the model.

#include <string>

#include "model/qualification.h"
#include "platform/window.h"
#include "views/session.h"

namespace views {

// The rows of the dialogs, as the list shows them.
std::string QualificationRow(const model::Tournament& t, const model::QualificationOutlook& o,
                             int team);
std::string ExampleResultRow(const model::Tournament& t, const model::ExampleScore& score);
std::string ExampleLotRow(const model::Tournament& t, const model::ExampleLot& lot);

class QualificationDialog : public platform::Dialog {
  public:
    QualificationDialog(platform::Window& parent, Session& session);

    void SetupWindow() override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

    // The team selected last.
    int Team() const { return team_; }

  protected:
    // Shows an example; a test replaces it.
    virtual void OpenExample(int team, bool through, const model::QualificationExample& example);

  private:
    void OnTeams(int code);   // kTeams
    void CmThroughExample();  // kThroughExample
    void CmOutExample();      // kOutExample
    void ShowExample(bool through);
    void UpdateButtons();

    Session& session_;
    model::QualificationOutlook outlook_;
    int team_;
};

class ExampleCompletionDialog : public platform::Dialog {
  public:
    ExampleCompletionDialog(platform::Window& parent, Session& session, int team, bool through,
                            model::QualificationExample example);

    void SetupWindow() override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

  private:
    void OnResults(int code);  // kResults

    Session& session_;
    int team_;
    bool through_;
    model::QualificationExample example_;
};

}  // namespace views
