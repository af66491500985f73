// Prints the semi-finals to the CUPS queue named in TW_CUPS_QUEUE through the
// desktop backend; cups_queue_test.sh makes the queue and checks the result.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/qt/qt_printing.h"
#include "platform/qt/qt_services.h"
#include "printing/logo_printer.h"
#include "printing/match_list_printout.h"
#include "views/session.h"

namespace {

class Owner final : public platform::Window {
  public:
    explicit Owner(platform::Services& services) : Window(services, nullptr) {}
};

}  // namespace

int main(int argc, char** argv) {
    const char* queue = std::getenv("TW_CUPS_QUEUE");
    if (queue == nullptr) return 2;
    platform::qt::QtServices services(argc, argv);
    platform::PrintSystem& system = services.Printing();
    const std::vector<platform::PrinterInfo> printers = system.Printers();
    int index = -1;
    for (std::size_t i = 0; i < printers.size(); ++i) {
        if (printers[i].name == queue) index = static_cast<int>(i);
    }
    if (index < 0) {
        std::fprintf(stderr, "queue %s not among the printers\n", queue);
        return 1;
    }
    views::Session session;
    Owner owner(services);
    printing::LogoPrinter printer(services, session);
    printer.Select(index);
    printer.SetConfirmed(true);
    printing::MatchListPrintout printout("Halbfinalspiele drucken", views::PrintedList::SemiFinals,
                                         printer, std::vector<int>{49, 50});
    return printer.Print(owner, printout) == platform::PrintResult::Printed ? 0 : 1;
}
