/*
 * Prints a titled list of matches by giving RunPrint a callback that loads the title string and
 * builds a MatchListPrintout around the LogoPrinter it receives.
 */
#include "printing/printouts.h"

#include "printing/logo_printer.h"
#include "printing/match_list_printout.h"
#include "resources/resources.h"

namespace printing {

void ProgramPrintouts::PrintMatchList(platform::Window& caller, int kind, int titleId,
                                      std::span<const int> matches) {
    RunPrint(caller, session_, [&](LogoPrinter& printer) {
        return std::make_unique<MatchListPrintout>(std::string(resources::LoadString(titleId)),
                                                   kind, printer, matches);
    });
}

}  // namespace printing
