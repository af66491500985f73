/*
 * Takes a print job from the printer selection to the finished printout. RunPrint makes one
 * LogoPrinter per job; its setup dialog writes the logo choice to the session and the confirmation
 * to the printer, and without that confirmation nothing is made or printed.
 */
#include "printing/logo_printer.h"

#include "resources/dialogs/printersetup.h"

namespace printing {

namespace id = resources::ids::printersetup;

LogoPrinter::LogoPrinter(platform::Services& services, views::Session& session)
    : Printer(services), session_(session) {}

std::unique_ptr<platform::Dialog> LogoPrinter::CreateSetupDialog(platform::Window& parent) {
    return std::make_unique<LogoPrinterSetupDialog>(parent, *this);
}

LogoPrinterSetupDialog::LogoPrinterSetupDialog(platform::Window& parent, LogoPrinter& printer)
    : PrinterSetupDialog(parent, printer), printer_(printer) {}

void LogoPrinterSetupDialog::SetupWindow() {
    PrinterSetupDialog::SetupWindow();
    printer_.SetConfirmed(false);
    Host().SetCheck(id::kWithLogo, printer_.Session().printWithLogo);
}

void LogoPrinterSetupDialog::CmOk() {
    // Both values are stored before the base class handles OK, so they are in place whatever it
    // does next.
    printer_.Session().printWithLogo = Host().IsChecked(id::kWithLogo);
    printer_.SetConfirmed(true);
    PrinterSetupDialog::CmOk();
}

platform::PrintResult RunPrint(platform::Window& caller, views::Session& session,
                               const PrintoutFactory& makePrintout) {
    LogoPrinter printer(caller.Sys(), session);
    if (!printer.Setup(caller) || !printer.Confirmed()) return platform::PrintResult::Cancelled;
    // The printout may keep a reference to printer, as MatchListPrintout does, so printer is
    // declared first and destroyed last.
    std::unique_ptr<platform::Printout> printout = makePrintout(printer);
    return printer.Print(caller, *printout);
}

}  // namespace printing
