#include "shell/program.h"

#include "shell/main_window.h"
#include "views/session.h"

namespace shell {

int RunProgram(platform::Services& services) {
    views::Session session;
    session.tournament.SetLogSink([&services](std::string_view line) { services.Log(line); });
    MainWindow main(services, session);
    return services.Run(main);
}

}  // namespace shell
