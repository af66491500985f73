#include "printing/program_printouts.h"

#include "printing/bracket_printout.h"
#include "printing/group_printout.h"
#include "printing/logo_printer.h"
#include "printing/match_list_printout.h"
#include "resources/resources.h"

namespace printing {
namespace {

constexpr int kStrGroupTitle = 87;    // "Gruppenausdruck"
constexpr int kStrBracketTitle = 92;  // "Finalrunden drucken"

}  // namespace

void ProgramPrintouts::PrintMatchList(platform::Window& caller, views::PrintedList list,
                                      int titleId, std::span<const int> matches) {
    RunPrint(caller, session_, [&](LogoPrinter& printer) {
        return std::make_unique<MatchListPrintout>(std::string(resources::LoadString(titleId)),
                                                   list, printer, matches);
    });
}

void ProgramPrintouts::PrintGroup(platform::Window& caller, int group, std::span<const int> matches,
                                  std::span<const std::string> tableRows) {
    RunPrint(caller, session_, [&](LogoPrinter& printer) {
        return std::make_unique<GroupPrintout>(std::string(resources::LoadString(kStrGroupTitle)),
                                               group, printer.TheSession(), matches, tableRows);
    });
}

void ProgramPrintouts::PrintBracket(platform::Window& caller) {
    RunPrint(caller, session_, [&](LogoPrinter& printer) {
        return std::make_unique<BracketPrintout>(
            std::string(resources::LoadString(kStrBracketTitle)), printer.TheSession());
    });
}

}  // namespace printing
