#include "platform/qt/qt_printing.h"

#include <QApplication>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinterInfo>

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

class QtPrintJob final : public PrintJob {
  public:
    explicit QtPrintJob(QPrinter& printer) : printer_(printer) {
        started_ = painter_.begin(&printer_);
    }
    ~QtPrintJob() override {
        if (painter_.isActive()) painter_.end();
    }

    Rect PageRect() const override { return {0, 0, printer_.width(), printer_.height()}; }
    Canvas& BeginPage() override {
        if (pages_ > 0 && started_) started_ = printer_.newPage();
        ++pages_;
        canvas_ = std::make_unique<QtCanvas>(painter_, QApplication::font());
        canvas_->ForPaper();
        return *canvas_;
    }
    bool EndPage() override {
        canvas_.reset();
        return started_ && painter_.isActive();
    }
    void Finish(bool completed) override {
        if (!completed && started_) printer_.abort();
        if (painter_.isActive()) painter_.end();
    }

  private:
    QPrinter& printer_;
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

void QtPrintSystem::PageSetup(Window* owner, int printer) {
    QPageSetupDialog dialog(&PrinterAt(printer), WidgetOf(owner));
    dialog.exec();
}

std::unique_ptr<PrintJob> QtPrintSystem::StartJob(Window* owner, int printer,
                                                  std::string_view title) {
    QPrinter& qprinter = PrinterAt(printer);
    if (qprinter.outputFormat() == QPrinter::PdfFormat) {
        const std::optional<std::string> file = chooseFile_(owner);
        if (!file) return nullptr;
        qprinter.setOutputFileName(FromUtf8(*file));
    }
    qprinter.setDocName(FromUtf8(title));
    qprinter.setCreator(FromUtf8(resources::LoadString(resources::strings::kAppTitle)));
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
    host.onEndModal = [](int) {};
    dialog.Attach(&host);
    dialog.SetupWindow();
    host.ApplyColors();
    // Only the abort dialog takes input while the job runs.
    widget.setWindowModality(Qt::ApplicationModal);
    widget.show();
    host.AfterShow();
    Modeless().emplace(&dialog, std::move(built));
    QCoreApplication::processEvents();
    return true;
}

void QtServices::PumpModeless(Dialog& dialog) {
    (void)dialog;
    QCoreApplication::processEvents();
}

void QtServices::CloseModeless(Dialog& dialog, int code) {
    (void)code;
    auto it = Modeless().find(&dialog);
    if (it == Modeless().end()) return;
    it->second.widget->hide();
    dialog.OnDestroy();
    dialog.Attach(nullptr);
    Modeless().erase(it);
}

}  // namespace platform::qt
