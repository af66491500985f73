#pragma once
// Converts a time of day between two places: the from-time, set with two
// scroll bars and starting at the computer's time, shown in the to-place's
// time, with the day it falls on when that is not the same one. The to-place
// is kept in the session for the next time.

#include <string>
#include <vector>

#include "platform/window.h"
#include "resources/resources.h"
#include "views/session.h"

namespace views {

class TimeConverterDialog : public platform::Dialog {
  public:
    TimeConverterDialog(platform::Window& parent, Session& session);

    void SetupWindow() override;
    void OnDestroy() override;
    void Paint(platform::Canvas& dc) override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;
    // The two places with their times: the from-time and its conversion.
    std::vector<platform::AccessibleArea> AccessibleAreas() const override;

  private:
    void CmHourScroll(int code);    // kHourScroll
    void CmMinuteScroll(int code);  // kMinuteScroll
    void CmToPlaces(int code);      // kToPlaces
    void CmFromPlaces(int code);    // kFromPlaces

    // Shows the from-time and its conversion.
    void Update();
    // An hour as the regional clock shows it; on a 12-hour clock its "am" or
    // "pm" goes into the control suffixId.
    int ShownHour(int hour, int suffixId);
    void InvalidateArea(resources::ids::Area area);

    Session& session_;
    int from_;
    int to_;
    int hour_ = 0;          // the from-time, 0..23
    int minute_ = 0;        // 0..59
    std::string fromTime_;  // the two times as shown
    std::string toTime_;
    double scale_ = 1.0;
};

}  // namespace views
