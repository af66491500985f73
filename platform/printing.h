#pragma once
// Printing: a Printer chosen in our printer-selection dialog prints a
// Printout page by page while our abort dialog is shown.
//
// The system's side is a PrintSystem (Services::Printing): the list of
// printers, the driver's page set-up and a PrintJob that hands out one canvas
// per page in device units. Everything else, the dialogs and the page loop,
// lives here, the same for every backend.
//
// A program specialises Printer through its two factories (the set-up and the
// abort dialog) and Printout through PrintPage and HasNextPage.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/window.h"

namespace platform {

// One page of a running job: its canvas and its rectangle, device units.
class PrintJob {
  public:
    virtual ~PrintJob() = default;
    // The printable rectangle of every page; (0, 0) is its top-left corner.
    virtual Rect PageRect() const = 0;
    // Starts a page and returns its canvas (valid until EndPage).
    virtual Canvas& BeginPage() = 0;
    // False when the page could not be given to the device.
    virtual bool EndPage() = 0;
    // Ends the job: completed hands it to the device, otherwise it is
    // dropped. False when a completed job could not be handed over (a full
    // disk, a failed write); nothing of it is then left behind.
    virtual bool Finish(bool completed) = 0;
};

struct PrinterInfo {
    std::string name;
    std::string port;
};

class PrintSystem {
  public:
    virtual ~PrintSystem() = default;
    // Printers in the order the selection lists them.
    virtual std::vector<PrinterInfo> Printers() = 0;
    // The index of the printer selected at first; -1 when there is none.
    virtual int DefaultPrinter() = 0;
    // The driver's own page set-up of a printer (paper, orientation).
    virtual void PageSetup(Window* owner, int printer) = 0;
    // Starts a job on a printer; nothing when it cannot start (or the user
    // declined to name a file).
    virtual std::unique_ptr<PrintJob> StartJob(Window* owner, int printer,
                                               std::string_view title) = 0;
};

// A system without printers.
class NoPrinters final : public PrintSystem {
  public:
    std::vector<PrinterInfo> Printers() override { return {}; }
    int DefaultPrinter() override { return -1; }
    void PageSetup(Window*, int) override {}
    std::unique_ptr<PrintJob> StartJob(Window*, int, std::string_view) override { return nullptr; }
};

class Printout {
  public:
    explicit Printout(std::string title) : title_(std::move(title)) {}
    virtual ~Printout() = default;
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    const std::string& Title() const { return title_; }

    // Whether the frame should ask for a page range first, and the pages it
    // would offer there.
    struct DialogInfo {
        bool wantsDialog = false;
        int minPage = 0;
        int maxPage = 0;
    };
    virtual DialogInfo GetDialogInfo() const { return {}; }
    // Before the first page: the canvas of that page and the page size.
    virtual void SetPrintParams(Canvas& dc, Size pageSize) { (void)dc, (void)pageSize; }
    virtual bool HasNextPage(int page) const = 0;
    virtual void PrintPage(Canvas& dc, int page, const Rect& pageRect) = 0;

  private:
    std::string title_;
};

class Printer;

// The printer-selection dialog (PRINTERSETUP): the printers in its combo box,
// "&Setup..." for the driver's page set-up; "&OK" takes the selected printer.
class PrinterSetupDialog : public Dialog {
  public:
    PrinterSetupDialog(Window& parent, Printer& printer);

    void SetupWindow() override;

  protected:
    virtual void CmOk();

  private:
    void CmSetup();

    Printer& printer_;
    std::vector<PrinterInfo> printers_;
};

// The abort dialog (ABORTDIALOG): title, printer and port; any command stops
// the job.
class AbortDialog : public Dialog {
  public:
    AbortDialog(Window& parent, std::string title, PrinterInfo printer);

    void SetupWindow() override;
    void Command(int id, int code) override;
    bool Aborted() const { return aborted_; }

  private:
    std::string title_;
    PrinterInfo printer_;
    bool aborted_ = false;
};

enum class PrintResult { Printed, Aborted, Failed, NoPrinter, Cancelled };

class Printer {
  public:
    explicit Printer(Services& services);
    virtual ~Printer() = default;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Shows the set-up dialog; true when it was left with "&OK".
    bool Setup(Window& parent);
    // Prints every page the printout has; reports failures in a message box.
    PrintResult Print(Window& parent, Printout& printout);

    int Selected() const { return selected_; }
    void Select(int printer) { selected_ = printer; }
    PrintSystem& System() const;

  protected:
    virtual std::unique_ptr<Dialog> CreateSetupDialog(Window& parent);
    virtual std::unique_ptr<AbortDialog> CreateAbortDialog(Window& parent, const std::string& title,
                                                           const PrinterInfo& printer);

  private:
    Services& services_;
    int selected_ = -1;
};

}  // namespace platform
