#pragma once
// Printing on Qt: the system's printers (CUPS, through Qt's printer
// information) and a "PDF-Datei" entry that asks for a file name; pages are
// painted with a QPainter on a QPrinter in device pixels.

#include <QPrinter>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"
#include "platform/printing.h"

namespace platform::qt {

class QtPrintSystem final : public PrintSystem {
  public:
    // Asks for the file a PDF printout goes to; nothing when the user declines.
    using FileChooser = std::function<std::optional<std::string>(Window* owner)>;

    QtPrintSystem();
    ~QtPrintSystem() override;

    std::vector<PrinterInfo> Printers() override;
    int DefaultPrinter() override;
    void PageSetup(Window* owner, int printer) override;
    std::unique_ptr<PrintJob> StartJob(Window* owner, int printer, std::string_view title) override;

    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    // How a PDF file is written (tests make its steps fail).
    void SetFiles(FileSystem& files) { files_ = &files; }
    // The QPrinter behind an entry of the list, made on first use and kept for
    // the run, so that a page set-up holds for the jobs after it.
    QPrinter& PrinterAt(int printer);

  private:
    // The system's queues, then the PDF entry.
    std::vector<std::string> queues_;
    std::map<std::string, std::unique_ptr<QPrinter>> printers_;
    FileChooser chooseFile_;
    FileSystem* files_ = &SystemFiles();
};

}  // namespace platform::qt
