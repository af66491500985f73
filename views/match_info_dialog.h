#pragma once
// The one dialog in which results are entered, changed and deleted. It shows
// the match it is opened on: teams, codes, score and shoot-out fields, the
// kickoff in the reference zone and at the venue, venue, stadium and capacity,
// over a football pitch with the two teams' flags.
//
// The most important method is ValidateEntry: it reads the fields, refuses
// what cannot be a result, asks for confirmation and decides whether the "&OK"
// handler stores anything. The handler then warns about lots and later results
// that the change removes, and hands the entry to Tournament::SetResult.

#include <string>
#include <string_view>

#include "model/tournament.h"
#include "platform/window.h"
#include "resources/resources.h"
#include "views/session.h"

namespace views {

class MatchInfoDialog : public platform::Dialog {
  public:
    // What ValidateEntry decides for the entry in the fields.
    enum class Outcome {
        Accept,   // confirmed: store it
        Nothing,  // nothing to store: the dialog ends as if cancelled
        Stay,     // refused or not confirmed: the dialog stays open
    };

    // match: 1..52, the match to show.
    MatchInfoDialog(platform::Window& parent, Session& session, int match);
    ~MatchInfoDialog() override;

    void SetupWindow() override;
    void OnDestroy() override;
    void Paint(platform::Canvas& dc) override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;
    // The pitch, named with the match's teams and result.
    std::vector<platform::AccessibleArea> AccessibleAreas() const override;

    const std::string& HeadingText() const { return headingText_; }

  private:
    void CmOk();  // kOk

    Outcome ValidateEntry();
    // The boxes about lots and later results; false when one was cancelled.
    bool ConfirmWarnings();
    bool WinnerChanges() const;
    void RestoreCursor();
    void ClearBehind(platform::Canvas& dc, const resources::ControlTemplate& label,
                     std::string_view text);

    bool IsKnockout() const { return match_ > model::kGroupMatchCount; }
    const model::Match& CurrentMatch() const {
        return session_.tournament.Schedule().MatchAt(match_);
    }
    int Ask(int textId, int captionId, unsigned buttons);
    int Ask(const std::string& text, int captionId, unsigned buttons);

    Session& session_;
    int match_;
    std::string headingText_;
    // The entry as read and checked; −1 means empty.
    int entryGoals1_ = -1;
    int entryGoals2_ = -1;
    int entryPenalties1_ = -1;
    int entryPenalties2_ = -1;
    double scale_ = 1.0;
    bool waitCursor_ = false;
};

}  // namespace views
