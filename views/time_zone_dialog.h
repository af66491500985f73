#pragma once
// The choice of the reference place (the user's place of residence), whose
// time every kickoff time and match date is shown in. A change takes effect
// only through "&OK" and a confirmation; cancelling a change asks too.

#include "platform/window.h"
#include "views/session.h"

namespace views {

class TimeZoneDialog : public platform::Dialog {
  public:
    TimeZoneDialog(platform::Window& parent, Session& session);

    void SetupWindow() override;
    void Paint(platform::Canvas& dc) override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

  private:
    void CmOk();              // kOk
    void CmCancel();          // kCancel, also Escape and the close box
    void CmPlaces(int code);  // kPlaces

    platform::Rect FlagArea() const;

    Session& session_;
    int selected_;   // the combo box's selection
    int confirmed_;  // the reference place at opening, or the last one confirmed
    double scale_ = 1.0;
};

}  // namespace views
