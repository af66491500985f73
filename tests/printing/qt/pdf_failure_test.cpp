// A PDF printout that cannot be written: onto a full file system (a small
// tmpfs, where the test may mount one) and with the write failing at an
// injected step. The job is reported, leaves no file, and the next job of
// the same run prints as if nothing had happened.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/qt/qt_printing.h"
#include "platform/qt/qt_services.h"
#include "printing/logo_printer.h"
#include "printing/match_list_printout.h"
#include "resources/dialogs/message_box.h"
#include "tests/temp_dir.h"
#include "views/session.h"

namespace {

namespace fs = std::filesystem;

class Owner final : public platform::Window {
  public:
    explicit Owner(platform::Services& services) : Window(services, nullptr) {}
};

platform::qt::QtServices& Services() {
    static int argc = 1;
    static char name[] = "printing_pdf_failure_test";
    static char* argv[] = {name, nullptr};
    static auto* services = new platform::qt::QtServices(argc, argv);
    return *services;
}

// Answers every message box shown while it lives with its first button and
// keeps the texts.
class BoxAnswerer {
  public:
    BoxAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr) return;
            namespace id = resources::ids::message_box;
            auto* text = box->findChild<QWidget*>(QStringLiteral("control_%1").arg(id::kText));
            auto* ok = box->findChild<QWidget*>(QStringLiteral("control_%1").arg(id::kOk));
            if (text == nullptr || ok == nullptr || !ok->isVisible()) return;
            texts.push_back(text->property("text").toString().toStdString());
            QMetaObject::invokeMethod(ok, "click");
        });
        timer_.start(20);
    }
    std::vector<std::string> texts;

  private:
    QTimer timer_;
};

class PdfFailure : public ::testing::Test {
  protected:
    void SetUp() override { Services(); }

    // One job of the list of all matches into that file.
    platform::PrintResult PrintTo(const fs::path& pdf) {
        auto& system = dynamic_cast<platform::qt::QtPrintSystem&>(Services().Printing());
        system.SetFileChooser([pdf](platform::Window*) { return pdf.string(); });
        Owner owner(Services());
        printing::LogoPrinter printer(Services(), session_);
        printer.Select(static_cast<int>(system.Printers().size()) - 1);
        printer.SetConfirmed(true);
        printing::MatchListPrintout printout("Alle Spiele drucken", views::PrintedList::AllMatches,
                                             printer, matches_);
        return printer.Print(owner, printout);
    }

    // A failed job, then one to a good place in the same run.
    void ExpectFailureThenSuccess(const fs::path& bad) {
        {
            BoxAnswerer answers;
            EXPECT_EQ(PrintTo(bad), platform::PrintResult::Failed);
            EXPECT_EQ(answers.texts, std::vector<std::string>{"Der Ausdruck ist fehlgeschlagen."});
        }
        EXPECT_FALSE(fs::exists(bad)) << "partial file left";
        const fs::path good = dir_ / "gut.pdf";
        {
            BoxAnswerer answers;
            EXPECT_EQ(PrintTo(good), platform::PrintResult::Printed);
            EXPECT_TRUE(answers.texts.empty());
        }
        ASSERT_TRUE(fs::exists(good));
        EXPECT_GT(fs::file_size(good), 1000u);
        std::ifstream in(good, std::ios::binary);
        std::string head(5, '\0');
        in.read(head.data(), 5);
        EXPECT_EQ(head, "%PDF-");
        std::string all((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(all.find("%%EOF"), std::string::npos) << "the file is not complete";
    }

    views::Session session_;
    std::vector<int> matches_ = [] {
        std::vector<int> all;
        for (int m = 1; m <= 52; ++m) all.push_back(m);
        return all;
    }();
    testsupport::TempDir dir_{"tw-pdf-failure"};
};

TEST_F(PdfFailure, FullFileSystemIsReportedAndTheNextJobIsUnaffected) {
    const fs::path full = dir_ / "voll";
    fs::create_directory(full);
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    // In a mount namespace of this process where the system allows one, so
    // that not even a crash leaves the mount behind.
    if (::unshare(CLONE_NEWNS) == 0) ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    if (::mount("tmpfs", full.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "no tmpfs could be mounted: " << std::strerror(errno);
    }
    struct Unmount {
        const fs::path& at;
        ~Unmount() { ::umount(at.c_str()); }
    } unmount{full};
    {
        // Filled to the last block.
        std::ofstream fill(full / "fuellung", std::ios::binary);
        const std::string block(4096, 'x');
        for (int i = 0; i < 64 && fill; ++i) fill << block;
    }
    ExpectFailureThenSuccess(full / "x.pdf");
    EXPECT_TRUE(fs::exists(full / "fuellung"));
    EXPECT_EQ(std::distance(fs::directory_iterator(full), fs::directory_iterator()), 1)
        << "a file of the job left on the full disk";
}

// The same with the write failing as a full disk makes it fail, at each of
// the steps of writing the file in turn.
TEST_F(PdfFailure, FailedWriteIsReportedAndTheNextJobIsUnaffected) {
    struct Faulty : platform::FileSystem {
        int failAt = 0;
        int steps = 0;
        bool Fails() {
            if (steps++ != failAt) return false;
            errno = ENOSPC;
            return true;
        }
        int Create(const std::string& path) override {
            return Fails() ? -1 : FileSystem::Create(path);
        }
        ssize_t Write(int fd, const void* data, std::size_t size) override {
            return Fails() ? -1 : FileSystem::Write(fd, data, size);
        }
        int Flush(int fd) override { return Fails() ? -1 : FileSystem::Flush(fd); }
        int Close(int fd) override {
            const int result = FileSystem::Close(fd);
            return Fails() ? -1 : result;
        }
        int Rename(const std::string& from, const std::string& to) override {
            return Fails() ? -1 : FileSystem::Rename(from, to);
        }
    };
    auto& system = dynamic_cast<platform::qt::QtPrintSystem&>(Services().Printing());
    for (int at = 0; at < 5; ++at) {
        SCOPED_TRACE("failing step " + std::to_string(at));
        Faulty files;
        files.failAt = at;
        system.SetFiles(files);
        const fs::path bad = dir_ / ("x" + std::to_string(at) + ".pdf");
        {
            BoxAnswerer answers;
            EXPECT_EQ(PrintTo(bad), platform::PrintResult::Failed);
            EXPECT_EQ(answers.texts, std::vector<std::string>{"Der Ausdruck ist fehlgeschlagen."});
        }
        EXPECT_FALSE(fs::exists(bad));
        system.SetFiles(platform::SystemFiles());
        ExpectFailureThenSuccess(dir_ / "fehlt" / "x.pdf");
        for (const auto& entry : fs::directory_iterator(dir_.Path())) {
            EXPECT_EQ(entry.path().filename(), "gut.pdf") << "left: " << entry.path();
        }
        fs::remove(dir_ / "gut.pdf");
    }
}

}  // namespace

// The font library keeps a little memory to the end of the program on purpose
// (the services live to the end here); the leak checker of the sanitizer
// build is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
