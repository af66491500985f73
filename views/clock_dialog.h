#pragma once
// The clock: the date and time at the reference place, and the local time at
// each of the nine venues on a map of the USA, renewed every second while the
// dialog is open. The computer's clock is taken to show the reference place's
// time; every tick reads it afresh, so the clock never drifts.

#include "platform/window.h"
#include "views/session.h"

namespace views {

class ClockDialog : public platform::Dialog {
  public:
    static constexpr int kTimerId = 1;
    static constexpr int kTickMilliseconds = 1000;

    ClockDialog(platform::Window& parent, Session& session);
    ~ClockDialog() override;

    void SetupWindow() override;
    void OnDestroy() override;
    void OnTimer(int timerId) override;
    void Paint(platform::Canvas& dc) override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;
    // Each venue on the map with its local time.
    std::vector<platform::AccessibleArea> AccessibleAreas() const override;

  private:
    // Reads the computer's clock and renews what has changed since the last tick.
    void Tick();
    void StopTimer();

    Session& session_;
    // What the reference place's line showed last; 255 before the first tick,
    // so that it shows everything.
    int lastDay_ = 255;
    int lastMonth_ = 255;
    int lastHour_ = 255;
    int lastMinute_ = 255;
    bool timerRunning_ = false;
    double scale_ = 1.0;
};

}  // namespace views
