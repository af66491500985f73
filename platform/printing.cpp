/*
 * Lets the user pick a printer and runs a print job page by page. Setup runs the selection dialog,
 * which hands the chosen row back through Printer::Select; Print checks that index against a newly
 * fetched printer list, starts a job, and after each page looks at the flag the abort dialog sets.
 * The index is all that passes from one to the other, so a printer must be selected before Print
 * can do anything. The Services members near the top are fallbacks that offer no printers and no
 * modeless dialog.
 */
#include "platform/printing.h"

#include "resources/dialogs/abortdialog.h"
#include "resources/dialogs/printersetup.h"
#include "resources/format.h"
#include "resources/string_ids.h"

namespace platform {
namespace {

NoPrinters& NoPrinterSystem() {
    static NoPrinters none;
    return none;
}

// The set-up dialog's list shows a printer with its port, as "name auf port".
std::string PrinterLine(const PrinterInfo& printer) {
    if (printer.port.empty()) return printer.name;
    return resources::Format(resources::LoadString(resources::strings::kPrinterOnPort),
                             {printer.name, printer.port});
}

// The three lines of the abort dialog are "%s" patterns of the template.
std::string FillPattern(const std::string& pattern, const std::string& value) {
    std::string out = pattern;
    // Only the first "%s" is replaced: "Titel: %s" with "Liste" finds it at 7 and gives "Titel:
    // Liste". A pattern without one comes back unchanged and the value is dropped.
    if (const auto at = out.find("%s"); at != std::string::npos) out.replace(at, 2, value);
    return out;
}

}  // namespace

PrintSystem& Services::Printing() {
    return NoPrinterSystem();
}

bool Services::ShowModeless(Dialog& dialog) {
    (void)dialog;
    // False makes Printer::Print skip PumpModeless and CloseModeless, so the job runs without an
    // abort window.
    return false;
}

void Services::PumpModeless(Dialog& dialog) {
    (void)dialog;
}

void Services::CloseModeless(Dialog& dialog, int code) {
    (void)dialog, (void)code;
}

// --- the printer-selection dialog ------------------------------------------------------

namespace setup_id = resources::ids::printersetup;

PrinterSetupDialog::PrinterSetupDialog(Window& parent, Printer& printer)
    : Dialog(parent, setup_id::kName), printer_(printer) {
    OnCommand(setup_id::kOk, &PrinterSetupDialog::CmOk);
    OnCommand(setup_id::kSetup, &PrinterSetupDialog::CmSetup);
}

void PrinterSetupDialog::SetupWindow() {
    // The row number serves as the printer index in CmOk and CmSetup, so the rows must stay in the
    // order of this list.
    printers_ = printer_.System().Printers();
    WindowHost& host = Host();
    host.ResetContent(setup_id::kPrinters);
    for (const PrinterInfo& p : printers_) host.AddString(setup_id::kPrinters, PrinterLine(p));
    int selected = printer_.Selected();
    // A selection that no longer fits gives way to the system's default, which is checked in turn:
    // with two printers, a selection of 5 and a default of 2 end as -1, no row.
    if (selected < 0 || selected >= static_cast<int>(printers_.size()))
        selected = printer_.System().DefaultPrinter();
    if (selected >= static_cast<int>(printers_.size())) selected = -1;
    host.SetCurSel(setup_id::kPrinters, selected);
    // Without a printer there is nothing to set up or to choose.
    host.Enable(setup_id::kSetup, !printers_.empty());
    host.Enable(setup_id::kOk, !printers_.empty());
}

void PrinterSetupDialog::CmOk() {
    const int selected = Host().CurSel(setup_id::kPrinters);
    if (selected < 0) return;
    // Select comes before EndDialog because Printer::Setup reads the selection as soon as Execute
    // returns.
    printer_.Select(selected);
    EndDialog(kIdOk);
}

void PrinterSetupDialog::CmSetup() {
    const int selected = Host().CurSel(setup_id::kPrinters);
    if (selected < 0) return;
    printer_.System().PageSetup(this, selected);
}

// --- the abort dialog ------------------------------------------------------------------

namespace abort_id = resources::ids::abortdialog;

AbortDialog::AbortDialog(Window& parent, std::string title, PrinterInfo printer)
    : Dialog(parent, abort_id::kName), title_(std::move(title)), printer_(std::move(printer)) {}

void AbortDialog::SetupWindow() {
    WindowHost& host = Host();
    // The control's own text is the pattern and is overwritten by the result, so the template's
    // "%s" can be filled once per window.
    host.SetText(abort_id::kDocument, FillPattern(host.Text(abort_id::kDocument), title_));
    host.SetText(abort_id::kPrinter, FillPattern(host.Text(abort_id::kPrinter), printer_.name));
    host.SetText(abort_id::kPort, FillPattern(host.Text(abort_id::kPort), printer_.port));
}

// The button, Enter and Escape alike stop the job; the page loop sees the flag.
void AbortDialog::Command(int id, int code) {
    (void)id, (void)code;
    // Nothing is closed here; Printer::Print sees the flag after the current page and closes the
    // dialog once the job is finished.
    aborted_ = true;
}

// --- the printer -----------------------------------------------------------------------

Printer::Printer(Services& services) : services_(services) {}

PrintSystem& Printer::System() const {
    return services_.Printing();
}

std::unique_ptr<Dialog> Printer::CreateSetupDialog(Window& parent) {
    return std::make_unique<PrinterSetupDialog>(parent, *this);
}

std::unique_ptr<AbortDialog> Printer::CreateAbortDialog(Window& parent, const std::string& title,
                                                        const PrinterInfo& printer) {
    return std::make_unique<AbortDialog>(parent, title, printer);
}

bool Printer::Setup(Window& parent) {
    std::unique_ptr<Dialog> dialog = CreateSetupDialog(parent);
    return dialog->Execute() == kIdOk && selected_ >= 0;
}

PrintResult Printer::Print(Window& parent, Printout& printout) {
    PrintSystem& system = System();
    const std::vector<PrinterInfo> printers = system.Printers();
    // The index is used on the list further down, so it must pass this check first; -1 means
    // nothing was ever selected.
    if (selected_ < 0 || selected_ >= static_cast<int>(printers.size()))
        return PrintResult::NoPrinter;

    auto report = [&] {
        services_.MessageBox(&parent, resources::LoadString(resources::strings::kPrintFailed),
                             printout.Title(), kMbOk | kMbIconExclamation);
    };
    std::unique_ptr<PrintJob> job = system.StartJob(&parent, selected_, printout.Title());
    if (!job) return PrintResult::NoPrinter;

    // No printout of ours asks for a page range, so the frame shows none.
    (void)printout.GetDialogInfo();
    std::unique_ptr<AbortDialog> abort =
        CreateAbortDialog(parent, printout.Title(), printers[static_cast<std::size_t>(selected_)]);
    const bool shown = services_.ShowModeless(*abort);

    const Rect pageRect = job->PageRect();
    PrintResult result = PrintResult::Printed;
    int page = 1;
    bool more = true;
    while (more) {
        Canvas& dc = job->BeginPage();
        // The parameters need a canvas, so they can only be set after the first BeginPage, yet
        // before the first PrintPage.
        if (page == 1) printout.SetPrintParams(dc, {pageRect.Width(), pageRect.Height()});
        printout.PrintPage(dc, page, pageRect);
        if (!job->EndPage()) {
            result = PrintResult::Failed;
            break;
        }
        if (shown) services_.PumpModeless(*abort);
        if (abort->Aborted()) {
            result = PrintResult::Aborted;
            break;
        }
        // HasNextPage gets the number of the page just printed: for three pages it answers true to
        // 1 and 2, false to 3. As it is asked last, at least one page is always begun.
        more = printout.HasNextPage(page);
        ++page;
    }
    // Finish stands first in the condition so that it runs for every outcome, with false for a
    // failed or aborted job. Its own failure only changes a result that was Printed.
    if (!job->Finish(result == PrintResult::Printed) && result == PrintResult::Printed) {
        result = PrintResult::Failed;
    }
    if (shown) services_.CloseModeless(*abort, result == PrintResult::Aborted ? kIdCancel : 0);
    if (result == PrintResult::Failed) report();
    return result;
}

}  // namespace platform
