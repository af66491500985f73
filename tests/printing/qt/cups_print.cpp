// Prints every printout (each match list, group B, the bracket) of the 1994
// world cup as played to the CUPS queue named in TW_CUPS_QUEUE through the
// desktop backend, one job each under the title the program gives it, and
// writes one line per job for cups_queue_test.sh, which made the queue and
// checks the files: title, pages, and texts the pages hold, separated by tabs.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_printing.h"
#include "platform/qt/qt_services.h"
#include "printing/bracket_printout.h"
#include "printing/group_printout.h"
#include "printing/logo_printer.h"
#include "printing/match_list_printout.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "tests/views/tournament_1994.h"
#include "views/rows.h"
#include "views/session.h"

namespace {

namespace strings = resources::strings;

class Owner final : public platform::Window {
  public:
    // The second base argument is null and the class adds nothing; it exists because Print wants
    // an owner window.
    explicit Owner(platform::Services& services) : Window(services, nullptr) {}
};

using Factory = std::function<std::unique_ptr<platform::Printout>(printing::LogoPrinter&)>;

// One print job and the facts about it that go to the script. The title is named twice, here by
// titleId and again inside the factory, so both must use the same id or the reported title differs
// from the printed one.
struct Job {
    int titleId;
    // The expected page count, written down by hand and passed on as it stands; this program
    // doesn't count pages.
    int pages;
    std::vector<std::string> texts;
    // Called in the print loop, once the printer exists, since a printout is built on that printer
    // or on its session.
    Factory make;
};

// Both ends are included: Range(37, 44) gives the eight matches 37 to 44. A last below first gives
// an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int m = first; m <= last; ++m) out.push_back(m);
    return out;
}

// The lambda captures by value because it runs long after this function has returned; references
// to list or matches would dangle by then.
Factory MatchList(int titleId, views::PrintedList list, std::vector<int> matches) {
    return [=](printing::LogoPrinter& printer) {
        return std::make_unique<printing::MatchListPrintout>(
            std::string(resources::LoadString(titleId)), list, printer, matches);
    };
}

}  // namespace

int main(int argc, char** argv) {
    const char* queue = std::getenv("TW_CUPS_QUEUE");
    // A missing variable ends with 2, while an unknown queue or a failed job ends with 1, so the
    // caller can tell them apart.
    if (queue == nullptr) return 2;
    platform::qt::QtServices services(argc, argv);
    platform::PrintSystem& system = services.Printing();
    const std::vector<platform::PrinterInfo> printers = system.Printers();
    int index = -1;
    for (std::size_t i = 0; i < printers.size(); ++i) {
        // The position in this list is what Select takes below. If two entries had the same name,
        // the last would win.
        if (printers[i].name == queue) index = static_cast<int>(i);
    }
    if (index < 0) {
        std::fprintf(stderr, "queue %s not among the printers\n", queue);
        return 1;
    }
    views::Session session;
    // Must come before the table rows below are built: they are turned into text at once and
    // wouldn't pick up later results.
    views::testing::Play1994(session.tournament);

    // Group B as its dialog prints it: the table rows in order of place.
    const int group = 2;
    const model::MatchList groupList = session.tournament.Schedule().ListGroupMatches(group, false);
    const std::vector<int> groupMatches(groupList.begin(), groupList.end());
    std::vector<std::string> table;
    const views::RowBuilder rows(session);
    // Places count from 0, so the four teams of the group are rows 0 to 3.
    for (int place = 0; place < 4; ++place) table.push_back(rows.TableRow(place, group).text);

    using views::PrintedList;
    const std::vector<Job> jobs = {
        {strings::kPrintAllMatches,
         3,
         {"Gruppenspiele", "Achtelfinalspiele", "Finale"},
         MatchList(strings::kPrintAllMatches, PrintedList::AllMatches, Range(1, 52))},
        {strings::kPrintGroupMatches,
         1,
         {"Gruppenspiele", "Bulgarien"},
         MatchList(strings::kPrintGroupMatches, PrintedList::GroupMatches, Range(1, 36))},
        {strings::kPrintRoundOf16,
         1,
         {"Achtelfinalspiele", "Rumänien"},
         MatchList(strings::kPrintRoundOf16, PrintedList::RoundOf16, Range(37, 44))},
        {strings::kPrintQuarterFinals,
         1,
         {"Viertelfinalspiele", "Schweden"},
         MatchList(strings::kPrintQuarterFinals, PrintedList::QuarterFinals, Range(45, 48))},
        {strings::kPrintSemiFinals,
         1,
         {"Halbfinalspiele", "Brasilien"},
         MatchList(strings::kPrintSemiFinals, PrintedList::SemiFinals, {49, 50})},
        {strings::kPrintFinals,
         1,
         {"Spiel um Platz 3", "Finale"},
         MatchList(strings::kPrintFinals, PrintedList::Finals, {51, 52})},
        {strings::kPrintGroupTitle,
         1,
         {"Tabelle der Gruppe B", "Kamerun"},
         [&](printing::LogoPrinter& printer) {
             // Group, groupMatches and table are captured by reference, which holds because they
             // are locals of main declared before the jobs and outlive them.
             return std::make_unique<printing::GroupPrintout>(
                 std::string(resources::LoadString(strings::kPrintGroupTitle)), group,
                 printer.Session(), groupMatches, table);
         }},
        {strings::kPrintBracketTitle,
         1,
         {"Spiele der Finalrunden", "Weltmeister:"},
         [](printing::LogoPrinter& printer) {
             return std::make_unique<printing::BracketPrintout>(
                 std::string(resources::LoadString(strings::kPrintBracketTitle)),
                 printer.Session());
         }},
    };

    Owner owner(services);
    printing::LogoPrinter printer(services, session);
    printer.Select(index);
    // Takes the place of the selection dialog, which would wait for a user; the index chosen above
    // stands in for the user's choice.
    printer.SetConfirmed(true);
    for (const Job& job : jobs) {
        const std::unique_ptr<platform::Printout> printout = job.make(printer);
        // The first job that fails ends the run. Lines of earlier jobs are already written, and
        // the failed one gets none, so each line on standard output stands for a job reported as
        // printed.
        if (printer.Print(owner, *printout) != platform::PrintResult::Printed) {
            std::fprintf(stderr, "printing %s failed\n",
                         std::string(resources::LoadString(job.titleId)).c_str());
            return 1;
        }
        // The first job, for example, gives its title, then 3, Gruppenspiele, Achtelfinalspiele
        // and Finale, with a tab between each two. The number of fields varies, as jobs name two
        // or three texts.
        std::string line =
            std::string(resources::LoadString(job.titleId)) + '\t' + std::to_string(job.pages);
        for (const std::string& text : job.texts) line += '\t' + text;
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
