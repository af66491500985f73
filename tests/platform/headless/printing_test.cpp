// The page loop of platform::Printer on the script printer and on a device
// that fails: pages in order until the printout has no more, the abort dialog
// around the job with its three lines filled, an abort after a page, and a
// failed page reported once.

#include "platform/printing.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_services.h"
#include "platform/headless/script.h"
#include "platform/recording_canvas.h"
#include "resources/dialogs/abortdialog.h"

namespace {

using platform::headless::HeadlessServices;
using platform::headless::Script;

// Gives the print job the parent window it needs; it has no controls or behaviour of its own.
class Owner final : public platform::Window {
  public:
    explicit Owner(platform::Services& services) : Window(services, nullptr) {}
};

// Writes its page number; has as many pages as it is told.
class CountingPrintout final : public platform::Printout {
  public:
    explicit CountingPrintout(int pages) : Printout("Probe"), pages_(pages) {}
    // The page passed in is the one just printed, not the next one. With pages_ = 3, pages 1 and 2
    // answer true and 3 < 3 ends the job, so exactly three pages come out.
    bool HasNextPage(int page) const override { return page < pages_; }
    void PrintPage(platform::Canvas& dc, int page, const platform::Rect& pageRect) override {
        // The number is noted before anything is drawn, so a page whose end fails on the device is
        // in the list too.
        printed.push_back(page);
        lastRect = pageRect;
        // This text reaches the transcript through the script printer and shows which page was
        // drawn between two page headers.
        dc.TextOut(10, 20, "Seite " + std::to_string(page));
    }
    std::vector<int> printed;
    platform::Rect lastRect;

  private:
    int pages_;
};

// The abort dialog's lines as they were when the job ended.
class WatchedPrinter final : public platform::Printer {
  public:
    using Printer::Printer;
    // Three lines are added for each job and never cleared, so a printer used for two jobs would
    // hold six.
    std::vector<std::string> lines;

  protected:
    // The printer calls this hook to get its abort dialog. Returning a subclass lets the test look
    // into a dialog that exists only while Print runs.
    std::unique_ptr<platform::AbortDialog> CreateAbortDialog(
        platform::Window& parent, const std::string& title,
        const platform::PrinterInfo& printer) override {
        struct Watched final : platform::AbortDialog {
            Watched(platform::Window& p, std::string t, platform::PrinterInfo i,
                    std::vector<std::string>& out)
                : AbortDialog(p, std::move(t), std::move(i)), out_(out) {}
            // This is the last moment at which the controls can still be read, and by then the
            // three lines have been filled.
            void OnDestroy() override {
                namespace id = resources::ids::abortdialog;
                for (int line : {id::kDocument, id::kPrinter, id::kPort})
                    out_.push_back(Host().Text(line));
            }
            // Refers to the printer's own list, so the printer must outlive the dialog.
            std::vector<std::string>& out_;
        };
        // The caller owns the dialog; what it collected stays behind in the printer.
        return std::make_unique<Watched>(parent, title, printer, lines);
    }
};

// Holds copies of everything a test checks, since the printer, the printout and the services are
// gone when PrintOn returns.
struct Job {
    std::string transcript;
    platform::PrintResult result;
    std::vector<int> printed;
    std::vector<std::string> abortLines;
};

// The script needs a start step: the job runs in the lambda that this step calls, and result gets
// its value only there.
Job PrintOn(const std::string& script, int pages) {
    Script s(script);
    std::ostringstream out;
    HeadlessServices services(s, out, "/prog");
    Job run;
    services.RunScript([&](platform::Services& sys) {
        Owner owner(sys);
        WatchedPrinter printer(sys);
        // Without a selection Print returns NoPrinter and does nothing else.
        printer.Select(0);
        CountingPrintout printout(pages);
        run.result = printer.Print(owner, printout);
        // Copied here because printout and printer are locals of the lambda.
        run.printed = printout.printed;
        run.abortLines = printer.lines;
    });
    run.transcript = out.str();
    return run;
}

TEST(PrinterPageLoop, PrintsEveryPageInsideTheAbortDialog) {
    const Job run = PrintOn("start\n", 3);
    EXPECT_EQ(run.result, platform::PrintResult::Printed);
    EXPECT_EQ(run.printed, (std::vector<int>{1, 2, 3}));
    // The dialog opens before the first page and closes after the last one, with 0 as its result
    // when nobody aborted.
    EXPECT_EQ(run.transcript,
              "open ABORTDIALOG \"Drucken\"\n"
              "print \"Probe\" page 1\n  text 10 20 \"Seite 1\"\n  figures 0\n"
              "print \"Probe\" page 2\n  text 10 20 \"Seite 2\"\n  figures 0\n"
              "print \"Probe\" page 3\n  text 10 20 \"Seite 3\"\n  figures 0\n"
              "closed ABORTDIALOG 0\n");
    // The order is document, printer, port. The names of the script printer appear inside the
    // dialog's own German wording.
    EXPECT_EQ(run.abortLines, (std::vector<std::string>{"Probe", "auf dem Textausgabe",
                                                        "verbunden mit Transkript"}));
}

// The abort-print step comes before start, so it is already known when the job begins. The job
// would have five pages; the abort takes effect after page 2 is complete, so page 3 is never
// begun, and the dialog closes with 2 instead of 0.
TEST(PrinterPageLoop, AbortAfterAPageStopsTheJob) {
    // Pressed after page 2 of the first job; the second runs to its end.
    const Job first = PrintOn("abort-print 2\nstart\n", 5);
    EXPECT_EQ(first.result, platform::PrintResult::Aborted);
    EXPECT_EQ(first.printed, (std::vector<int>{1, 2}));
    EXPECT_NE(first.transcript.find("closed ABORTDIALOG 2\n"), std::string::npos);
    EXPECT_EQ(first.transcript.find("page 3"), std::string::npos);
}

// Leaves out Select on purpose. The empty transcript shows that neither the abort dialog nor a
// message box was opened.
TEST(PrinterPageLoop, NoPrinterSelectedPrintsNothing) {
    Script s("start\n");
    std::ostringstream out;
    HeadlessServices services(s, out, "/prog");
    services.RunScript([&](platform::Services& sys) {
        Owner owner(sys);
        platform::Printer printer(sys);
        CountingPrintout printout(1);
        EXPECT_EQ(printer.Print(owner, printout), platform::PrintResult::NoPrinter);
        EXPECT_TRUE(printout.printed.empty());
    });
    EXPECT_EQ(out.str(), "");
}

// A device whose second page fails, or whose every page goes well and the
// job then cannot be handed over (a PDF file on a full disk).
class FailingSystem final : public platform::PrintSystem {
  public:
    // One printer is enough for Select(0) to have something to choose.
    std::vector<platform::PrinterInfo> Printers() override { return {{"Kaputt", "LPT1:"}}; }
    int DefaultPrinter() override { return 0; }
    void PageSetup(platform::Window*, int) override {}
    std::unique_ptr<platform::PrintJob> StartJob(platform::Window*, int,
                                                 std::string_view) override {
        struct FailingJob final : platform::PrintJob {
            // An unusual size, so that a test can recognise this rectangle when it arrives in the
            // printout.
            platform::Rect PageRect() const override { return {0, 0, 100, 200}; }
            platform::Canvas& BeginPage() override { return canvas; }
            // With failAtEnd off, the first call gives 1 < 2 and succeeds, and the second gives 2
            // < 2 and fails. With it on, the left side already decides and every page succeeds.
            bool EndPage() override { return failAtEnd || ++pages < 2; }
            // Fails only when c and failAtEnd are both true. In the failing-page setup it
            // therefore returns true and adds no second failure.
            bool Finish(bool c) override { return !(c && failAtEnd); }
            // BeginPage hands out this one canvas for every page. What is drawn on it does not go
            // to the transcript, so the expected texts contain no page lines.
            platform::RecordingCanvas canvas;
            int pages = 0;
            bool failAtEnd = false;
        };
        auto job = std::make_unique<FailingJob>();
        // The local struct cannot see the members of FailingSystem, so the flag is copied into the
        // job. It must be set before printing starts; a later change does not reach a running job.
        job->failAtEnd = failAtEnd;
        return job;
    }
    bool failAtEnd = false;
};

class FailingServices final : public HeadlessServices {
  public:
    using HeadlessServices::HeadlessServices;
    // Only the print device is replaced. Dialogs, message boxes and the transcript still come from
    // the headless services.
    platform::PrintSystem& Printing() override { return system; }
    FailingSystem system;
};

// The answer step is for the message box that reports the failure; without it the script would end
// with an error line instead.
TEST(PrinterPageLoop, AFailedPageEndsTheJobWithOneMessage) {
    Script s("start\nanswer OK\n");
    std::ostringstream out;
    FailingServices services(s, out, "/prog");
    services.RunScript([&](platform::Services& sys) {
        Owner owner(sys);
        platform::Printer printer(sys);
        printer.Select(0);
        CountingPrintout printout(4);
        EXPECT_EQ(printer.Print(owner, printout), platform::PrintResult::Failed);
        // Page 2 was drawn before its end failed, so it is listed, and pages 3 and 4 were never
        // begun.
        EXPECT_EQ(printout.printed, (std::vector<int>{1, 2}));
        EXPECT_EQ(printout.lastRect, (platform::Rect{0, 0, 100, 200}));
    });
    // The message comes only after the abort dialog has closed, and it appears once.
    EXPECT_EQ(out.str(),
              "open ABORTDIALOG \"Drucken\"\n"
              "closed ABORTDIALOG 0\n"
              "box \"Probe\" \"Der Ausdruck ist fehlgeschlagen.\" OK ! -> OK\n");
}

TEST(PrinterPageLoop, AJobThatCannotBeHandedOverIsReported) {
    Script s("start\nanswer OK\n");
    std::ostringstream out;
    FailingServices services(s, out, "/prog");
    // Set before RunScript, because StartJob reads the flag when the job is created.
    services.system.failAtEnd = true;
    services.RunScript([&](platform::Services& sys) {
        Owner owner(sys);
        platform::Printer printer(sys);
        printer.Select(0);
        CountingPrintout printout(2);
        EXPECT_EQ(printer.Print(owner, printout), platform::PrintResult::Failed);
        // Both pages went well here; the failure comes from Finish, after the page loop, yet the
        // result and the message are the same as for a failed page.
        EXPECT_EQ(printout.printed, (std::vector<int>{1, 2}));
    });
    EXPECT_EQ(out.str(),
              "open ABORTDIALOG \"Drucken\"\n"
              "closed ABORTDIALOG 0\n"
              "box \"Probe\" \"Der Ausdruck ist fehlgeschlagen.\" OK ! -> OK\n");
}

}  // namespace
