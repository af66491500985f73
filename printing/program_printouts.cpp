/*
 * Turns a request from a dialog into a document to print. A print method here passes RunPrint the
 * calling window, the shared session and a callback. The title is loaded and the Printout object
 * built only when that callback runs, because they depend on nothing the method prepares
 * beforehand.
 */
#include "printing/program_printouts.h"

#include "printing/bracket_printout.h"
#include "printing/group_printout.h"
#include "printing/logo_printer.h"
#include "printing/match_list_printout.h"
#include "resources/resources.h"
#include "resources/string_ids.h"

namespace printing {
namespace {

namespace strings = resources::strings;

}  // namespace

void ProgramPrintouts::PrintMatchList(platform::Window& caller, views::PrintedList list,
                                      int titleId, std::span<const int> matches) {
    // The callback captures list, titleId and matches by reference, so it must not be kept beyond
    // this call.
    RunPrint(caller, session_, [&](LogoPrinter& printer) {
        return std::make_unique<MatchListPrintout>(std::string(resources::LoadString(titleId)),
                                                   list, printer, matches);
    });
}

void ProgramPrintouts::PrintGroup(platform::Window& caller, int group, std::span<const int> matches,
                                  std::span<const std::string> tableRows) {
    // Both spans only view the caller's arrays, which must stay alive while the callback uses
    // them.
    RunPrint(caller, session_, [&](LogoPrinter& printer) {
        return std::make_unique<GroupPrintout>(
            std::string(resources::LoadString(strings::kPrintGroupTitle)), group, printer.Session(),
            matches, tableRows);
    });
}

void ProgramPrintouts::PrintBracket(platform::Window& caller) {
    RunPrint(caller, session_, [&](LogoPrinter& printer) {
        return std::make_unique<BracketPrintout>(
            std::string(resources::LoadString(strings::kPrintBracketTitle)), printer.Session());
    });
}

}  // namespace printing
