/*
 * Prints through Qt, to a system print queue or to a PDF file, and shows dialogs that stay open
 * while a job runs. A printer index selects a cached QPrinter, which holds the page settings, and
 * StartJob turns it into a job. Within a job BeginPage and EndPage alternate, and Finish ends it.
 * The queue names kept by the last listing give the indices their meaning, so the list must be
 * fetched before an index is used. The modeless dialogs live in a map of their own until they are
 * closed.
 */
#include "platform/qt/qt_printing.h"

#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>

#include "platform/files.h"
#include "platform/qt/conversions.h"
#include "platform/qt/dialog_builder.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_services.h"
#include "resources/resources.h"
#include "resources/string_ids.h"

namespace platform::qt {
namespace {

std::string PdfName() {
    return std::string(resources::LoadString(resources::strings::kPdfPrinter));
}

// The pages of one job on a paged device: a printer queue of the system, or
// a PDF made in memory and written to its file only once it is complete, so
// that a full disk or any failed write leaves no partial file behind.
class QtPrintJob final : public PrintJob {
  public:
    explicit QtPrintJob(QPrinter& printer) : printer_(&printer), device_(&printer) { Begin(); }
    // The PDF takes the page, resolution and names of the printer entry;
    // a new writer per job, so that a failed job leaves nothing for the next.
    QtPrintJob(const QPrinter& settings, std::string file, FileSystem& files)
        : pdf_(std::make_unique<QPdfWriter>(&buffer_)), file_(std::move(file)), files_(&files) {
        // The buffer must be open and the layout set before Begin, because starting the painter
        // already opens the first page.
        buffer_.open(QIODevice::WriteOnly);
        pdf_->setResolution(settings.resolution());
        pdf_->setPageLayout(settings.pageLayout());
        pdf_->setTitle(settings.docName());
        pdf_->setCreator(settings.creator());
        device_ = pdf_.get();
        Begin();
    }
    // Covers a job dropped without Finish: the painter ends while its device still exists, and no
    // PDF file is written.
    ~QtPrintJob() override {
        if (painter_.isActive()) painter_.end();
    }

    Rect PageRect() const override { return {0, 0, device_->width(), device_->height()}; }
    Canvas& BeginPage() override {
        // Begin has opened page one, so only later calls ask for a new page. After one failure
        // started_ stays false, and EndPage and Finish report it.
        if (pages_ > 0 && started_) started_ = device_->newPage();
        ++pages_;
        canvas_ = std::make_unique<QtCanvas>(painter_, QApplication::font());
        canvas_->ForPaper();
        return *canvas_;
    }
    bool EndPage() override {
        // The reference BeginPage returned is invalid from here on.
        canvas_.reset();
        return started_ && painter_.isActive();
    }
    bool Finish(bool completed) override {
        if (!completed) {
            // Abort comes before the painter ends, since ending it normally would complete the
            // print run. A cancelled job counts as success.
            if (printer_ != nullptr && started_) printer_->abort();
            if (painter_.isActive()) painter_.end();
            return true;
        }
        // Ending the painter completes the PDF, so the buffer may only be read afterwards.
        bool ok = started_ && painter_.isActive() && painter_.end();
        if (printer_ != nullptr) return ok && printer_->printerState() != QPrinter::Error;
        buffer_.close();
        const QByteArray& pdf = buffer_.data();
        ok = ok && !pdf.isEmpty();
        std::string target = file_;
        // Along a link the real file is replaced, and the link stays.
        if (!ResolveLinks(file_, target)) return false;
        return ok && ReplaceFileDurably(
                         {target, ""}, std::vector<unsigned char>(pdf.begin(), pdf.end()), *files_);
    }

  private:
    void Begin() { started_ = painter_.begin(device_); }

    QPrinter* printer_ = nullptr;
    // Declared before the writer and the painter, so that it is built first and destroyed after
    // both.
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::string file_;
    FileSystem* files_ = nullptr;
    QPagedPaintDevice* device_ = nullptr;
    QPainter painter_;
    std::unique_ptr<QtCanvas> canvas_;
    bool started_ = false;
    int pages_ = 0;
};

QWidget* WidgetOf(Window* owner) {
    (void)owner;
    return QApplication::activeModalWidget();
}

}  // namespace

QtPrintSystem::QtPrintSystem() {
    chooseFile_ = [](Window* owner) -> std::optional<std::string> {
        const QString file = QFileDialog::getSaveFileName(
            WidgetOf(owner), FromUtf8(resources::LoadString(resources::strings::kCaptionPdfFile)),
            QString(), QStringLiteral("PDF (*.pdf)"));
        if (file.isEmpty()) return std::nullopt;
        return file.toStdString();
    };
}

QtPrintSystem::~QtPrintSystem() = default;

// Rebuilds queues_ and appends the PDF entry to the result only: with two queues the PDF is index
// 2, one past the end of queues_.
std::vector<PrinterInfo> QtPrintSystem::Printers() {
    queues_.clear();
    std::vector<PrinterInfo> out;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        queues_.push_back(info.printerName().toStdString());
        out.push_back({queues_.back(), info.location().toStdString()});
    }
    out.push_back({PdfName(), std::string(resources::LoadString(resources::strings::kPdfPort))});
    return out;
}

int QtPrintSystem::DefaultPrinter() {
    const std::vector<PrinterInfo> all = Printers();
    const std::string name = QPrinterInfo::defaultPrinterName().toStdString();
    for (std::size_t i = 0; i < queues_.size(); ++i) {
        if (queues_[i] == name) return static_cast<int>(i);
    }
    return static_cast<int>(all.size()) - 1;  // the PDF file
}

// An index outside queues_, negative ones included, means the PDF entry. Slots are keyed by queue
// name, so page settings survive a listing in another order.
QPrinter& QtPrintSystem::PrinterAt(int printer) {
    const bool queue = printer >= 0 && printer < static_cast<int>(queues_.size());
    const std::string key = queue ? queues_[static_cast<std::size_t>(printer)] : std::string();
    auto& slot = printers_[key];
    if (!slot) {
        slot = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (queue) {
            slot->setPrinterName(FromUtf8(key));
        } else {
            slot->setOutputFormat(QPrinter::PdfFormat);
            slot->setPageSize(QPageSize(QPageSize::A4));
        }
    }
    return *slot;
}

// The dialog edits the cached printer, so its choices hold for later jobs.
void QtPrintSystem::PageSetup(Window* owner, int printer) {
    QPageSetupDialog dialog(&PrinterAt(printer), WidgetOf(owner));
    dialog.exec();
}

// Returns null when the user cancels the file choice. A queue job keeps a pointer to the cached
// printer, so this object must outlive it.
std::unique_ptr<PrintJob> QtPrintSystem::StartJob(Window* owner, int printer,
                                                  std::string_view title) {
    QPrinter& qprinter = PrinterAt(printer);
    qprinter.setDocName(FromUtf8(title));
    qprinter.setCreator(FromUtf8(resources::LoadString(resources::strings::kAppTitle)));
    if (qprinter.outputFormat() == QPrinter::PdfFormat) {
        const std::optional<std::string> file = chooseFile_(owner);
        if (!file) return nullptr;
        return std::make_unique<QtPrintJob>(qprinter, *file, *files_);
    }
    return std::make_unique<QtPrintJob>(qprinter);
}

// --- the services' side: the system and the abort dialog -------------------------------

namespace {

// The dialogs shown beside the loops, by their window.
std::map<Dialog*, BuiltDialog>& Modeless() {
    static std::map<Dialog*, BuiltDialog> shown;
    return shown;
}

}  // namespace

PrintSystem& QtServices::Printing() {
    if (!printing_) {
        printing_ = {new QtPrintSystem, [](QtPrintSystem* p) { delete p; }};
    }
    return *printing_;
}

bool QtServices::ShowModeless(Dialog& dialog) {
    const resources::DialogTemplate* t = resources::FindDialog(dialog.TemplateName());
    if (t == nullptr) return false;
    BuiltDialog built = BuildDialog(dialog, *t, QApplication::activeModalWidget());
    DialogWidget& widget = *built.widget;
    QtWindowHost& host = *built.host;
    // No modal loop waits here, so ending the dialog leaves it on screen until CloseModeless.
    host.onEndModal = [](int) {};
    // Attached before SetupWindow, so that setup can reach the controls; the focus and scrolling
    // it asks for wait for AfterShow.
    dialog.Attach(&host);
    dialog.SetupWindow();
    host.ApplyColors();
    // Only the abort dialog takes input while the job runs.
    widget.setWindowModality(Qt::ApplicationModal);
    widget.show();
    host.AfterShow();
    Modeless().emplace(&dialog, std::move(built));
    // Lets the dialog paint before the caller's work occupies the thread.
    QCoreApplication::processEvents();
    return true;
}

// Handles the pending events of the whole application, so that clicks reach the dialog during a
// job.
void QtServices::PumpModeless(Dialog& dialog) {
    (void)dialog;
    QCoreApplication::processEvents();
}

void QtServices::CloseModeless(Dialog& dialog, int code) {
    (void)code;
    auto it = Modeless().find(&dialog);
    if (it == Modeless().end()) return;
    // OnDestroy runs while the host is still attached; the host is detached before its entry goes.
    // A second close finds no entry and does nothing.
    it->second.widget->hide();
    dialog.OnDestroy();
    dialog.Attach(nullptr);
    Modeless().erase(it);
}

}  // namespace platform::qt
