#pragma once
// The program's printer: its printer selection carries the choice "Ausdruck
// mit &Logo", and it remembers whether that selection was confirmed.
// RunPrint is the print procedure every "&Drucken" button follows.

#include <functional>
#include <memory>

#include "platform/printing.h"
#include "views/session.h"

namespace printing {

class LogoPrinter : public platform::Printer {
  public:
    LogoPrinter(platform::Services& services, views::Session& session);

    bool Confirmed() const { return confirmed_; }
    void SetConfirmed(bool confirmed) { confirmed_ = confirmed; }
    views::Session& Session() const { return session_; }

  protected:
    std::unique_ptr<platform::Dialog> CreateSetupDialog(platform::Window& parent) override;

  private:
    views::Session& session_;
    bool confirmed_ = false;
};

// PRINTERSETUP with the logo check box bound to printWithLogo.
class LogoPrinterSetupDialog final : public platform::PrinterSetupDialog {
  public:
    LogoPrinterSetupDialog(platform::Window& parent, LogoPrinter& printer);

    void SetupWindow() override;

  protected:
    void CmOk() override;

  private:
    LogoPrinter& printer_;
};

// Shows the printer selection; when it is confirmed, makes the printout,
// prints it with caller as parent and drops it.
using PrintoutFactory = std::function<std::unique_ptr<platform::Printout>(LogoPrinter&)>;
platform::PrintResult RunPrint(platform::Window& caller, views::Session& session,
                               const PrintoutFactory& makePrintout);

}  // namespace printing
