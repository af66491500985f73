// The clock's timer on the scripted backend, from set-up to each way the
// dialog goes: the dialog is attached to a host that logs the timer calls, as
// a backend would attach it, and ended as a user would end it.

#include "views/clock_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_services.h"
#include "platform/headless/window_host.h"
#include "resources/dialogs/wmuu09_window_zeit_alles.h"

namespace {

using platform::headless::HeadlessServices;
using platform::headless::HeadlessWindowHost;
using platform::headless::Script;
namespace id = resources::ids::wmuu09;

class TimerLog : public HeadlessWindowHost {
  public:
    explicit TimerLog(bool timersAvailable)
        : HeadlessWindowHost(*resources::FindDialog(id::kName)), available_(timersAvailable) {}

    bool SetTimer(int timerId, int milliseconds) override {
        calls.push_back("set " + std::to_string(timerId) + " " + std::to_string(milliseconds));
        return available_ && HeadlessWindowHost::SetTimer(timerId, milliseconds);
    }
    void KillTimer(int timerId) override {
        calls.push_back("kill " + std::to_string(timerId));
        HeadlessWindowHost::KillTimer(timerId);
    }

    std::vector<std::string> calls;

  private:
    bool available_;
};

// Services whose clock stands at the given time.
struct System {
    explicit System(const std::string& clock) : script("clock " + clock + "\n") {
        services.RunScript([](platform::Services&) {});
    }
    Script script;
    std::ostringstream transcript;
    HeadlessServices services{script, transcript, "/prog/"};
};

TEST(ClockTimer, StartedOnceAndKilledHoweverTheDialogGoes) {
    struct Case {
        const char* name;
        bool timersAvailable;
        // How the dialog goes: 'E' ended by id 2 (the button, Escape and the
        // close box all send it) and then destroyed as the backends do;
        // 'D' its object destroyed while the window is still there.
        char ending;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"closed", true, 'E', {"set 1 1000", "kill 1"}},
        {"object gone while open", true, 'D', {"set 1 1000", "kill 1"}},
        {"no timer to be had", false, 'E', {"set 1 1000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        System system("2026-06-17 01:30:05");
        views::Session session;
        platform::FrameWindow frame(system.services, "Test", 0, "");
        TimerLog host(c.timersAvailable);
        auto dialog = std::make_unique<views::ClockDialog>(frame, session);
        dialog->Attach(&host);
        dialog->SetupWindow();
        EXPECT_EQ(host.HasTimer(views::ClockDialog::kTimerId), c.timersAvailable);
        if (c.ending == 'E') {
            dialog->Command(platform::kIdCancel, platform::kNotifyClicked);
            EXPECT_TRUE(host.Ended());
            dialog->OnDestroy();
            dialog->Attach(nullptr);
        }
        dialog.reset();
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_TRUE(host.TimerIds().empty());
    }
}

// Each tick reads the clock: a tick after the computer's time moved shows the
// new time, whatever the number of ticks before.
TEST(ClockTimer, EveryTickReadsTheComputersClock) {
    Script script(
        "clock 2026-06-17 01:30:05\nstart\ntick\ntick\nclock 2026-06-17 03:00:59\ntick\ndump\n"
        "close\n");
    std::ostringstream out;
    HeadlessServices services(script, out, "/prog/");
    views::Session session;
    session.referenceOffsetHours = 6;  // Deutschland, the reference place of a new session
    services.RunScript([&](platform::Services& s) {
        platform::FrameWindow frame(s, "Test", 0, "");
        views::ClockDialog dialog(frame, session);
        dialog.Execute();
    });
    const std::string transcript = out.str();
    EXPECT_NE(transcript.find("1910 static \"03:00:\""), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("1911 static \"59\""), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("1937 static \"21:00 (16. 6.)\""), std::string::npos) << transcript;
}

}  // namespace
