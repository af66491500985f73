// The printer selection and the abort dialog on the desktop backend,
// offscreen: the selection lists the PDF file and carries the logo choice,
// the abort dialog shows title, printer and port and its button stops the job.
// Both are grabbed (to TW_SCREENSHOT_DIR when that is set, for looking at them).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "platform/qt/qt_printing.h"
#include "platform/qt/qt_services.h"
#include "printing/logo_printer.h"
#include "printing/match_list_printout.h"
#include "tests/temp_dir.h"
#include "views/session.h"

namespace {

class Owner final : public platform::Window {
  public:
    explicit Owner(platform::Services& services) : Window(services, nullptr) {}
};

// Does nothing when the variable is unset, so a normal run writes no pictures.
void Keep(QWidget* widget, const char* name) {
    if (const char* dir = std::getenv("TW_SCREENSHOT_DIR"))
        widget->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// Compares the whole text, with the ampersand that marks a shortcut key: "&OK" is found, "OK" is
// not. Returns null when no button matches.
QAbstractButton* Button(QWidget* dialog, const QString& text) {
    for (auto* b : dialog->findChildren<QAbstractButton*>()) {
        if (b->text() == text) return b;
    }
    return nullptr;
}

TEST(PrintDialogsLook, SelectionThenAbortStopsTheJob) {
    int argc = 1;
    char name[] = "printing_dialogs_look_test";
    char* argv[] = {name, nullptr};
    platform::qt::QtServices services(argc, argv);
    testsupport::TempDir dir("tw-print-look");
    // The cast to a reference throws if the services hold another print system, so the test can't
    // go on with the wrong backend.
    auto& system = dynamic_cast<platform::qt::QtPrintSystem&>(services.Printing());
    const std::string pdf = (dir.Path() / "alle.pdf").string();
    // Answers the question for a file name with a fixed path, so no file dialog has to be
    // operated.
    system.SetFileChooser([&](platform::Window*) { return pdf; });

    views::Session session;
    Owner owner(services);
    printing::LogoPrinter printer(services, session);

    QStringList entries, lines;
    bool sawSelection = false, sawAbort = false;
    QTimer poll;
    poll.setInterval(10);
    // Setup and Print don't return while their dialog is open, so the clicks have to come from a
    // timer that fires in the dialog's own event loop. The handler tells the dialogs apart by
    // order: the first one seen is the selection, the next the abort dialog.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Between the dialogs, or before one is on screen, the tick is skipped and the next one,
        // 10 ms later, looks again.
        if (dialog == nullptr || !dialog->isVisible()) return;
        if (!sawSelection) {
            // Set before the click, so that a further tick can't handle the selection a second
            // time.
            sawSelection = true;
            Keep(dialog, "printer_selection");
            auto* list = dialog->findChild<QListWidget*>();
            ASSERT_NE(list, nullptr);
            for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
            auto* logo = dialog->findChild<QCheckBox*>();
            ASSERT_NE(logo, nullptr);
            EXPECT_TRUE(logo->isChecked());
            // The box starts checked, so one click clears it; the check of printWithLogo after
            // Setup shows that the choice reached the session.
            logo->click();  // off: kept for the run
            Button(dialog, "&OK")->click();
        } else if (!sawAbort) {
            sawAbort = true;
            Keep(dialog, "abort_dialog");
            for (auto* label : dialog->findChildren<QLabel*>()) lines << label->text();
            Button(dialog, "Abbrechen")->click();
        }
    });
    // Has to run before Setup, which blocks until the handler presses OK.
    poll.start();

    ASSERT_TRUE(printer.Setup(owner));
    EXPECT_TRUE(printer.Confirmed());
    EXPECT_FALSE(session.printWithLogo);
    // The PDF file is the last entry of the list. Its text has two halves, "PDF-Datei" and
    // "Datei", which the abort dialog shows on separate lines, checked at the end.
    EXPECT_EQ(entries.back(), QStringLiteral("PDF-Datei an Datei"));
    std::vector<int> all;
    for (int m = 1; m <= 52; ++m) all.push_back(m);
    printing::MatchListPrintout printout("Alle Spiele drucken", views::PrintedList::AllMatches,
                                         printer, all);
    // The handler presses Abbrechen while this call runs, so the job must come back as aborted
    // rather than printed or failed.
    EXPECT_EQ(printer.Print(owner, printout), platform::PrintResult::Aborted);
    EXPECT_TRUE(sawAbort);
    EXPECT_TRUE(lines.contains(QStringLiteral("Alle Spiele drucken")));
    EXPECT_TRUE(lines.contains(QStringLiteral("auf dem PDF-Datei")));
    EXPECT_TRUE(lines.contains(QStringLiteral("verbunden mit Datei")));
}

}  // namespace
