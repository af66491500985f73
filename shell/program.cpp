/*
 * Builds the session, connects its printing and logging, and runs the main window on the given
 * services.
 */
#include "shell/program.h"

#include "printing/program_printouts.h"
#include "shell/main_window.h"
#include "views/rows.h"
#include "views/session.h"

namespace shell {

int RunProgram(platform::Services& services) {
    views::Session session;
    printing::ProgramPrintouts printouts(session);
    session.printouts = &printouts;
    session.tournament.SetLogSink([&services](const model::SourceMismatch& report) {
        services.Log(views::SourceMismatchLine(report));
    });
    // Declared last and so destroyed first, while the session it refers to still exists.
    MainWindow main(services, session);
    return services.Run(main);
}

}  // namespace shell
