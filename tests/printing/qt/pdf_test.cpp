// The printouts (match lists, a group, the bracket) through the desktop
// backend into PDF files, on A4 and Letter, upright and landscape: the pages
// are counted and their text read back with pdfinfo and pdftotext
// (poppler-utils); pdftoppm renders them to TW_SCREENSHOT_DIR when that is
// set, for looking at them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPageLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qt/qt_printing.h"
#include "platform/qt/qt_services.h"
#include "printing/bracket_printout.h"
#include "printing/group_printout.h"
#include "printing/logo_printer.h"
#include "printing/match_list_printout.h"
#include "tests/temp_dir.h"
#include "tests/views/tournament_1994.h"
#include "views/rows.h"
#include "views/session.h"

namespace {

namespace fs = std::filesystem;

// Returns what the command writes to its standard output. The exit status is dropped, and a
// command that cannot be started gives an empty string, so a failing tool shows up as missing text
// in the checks.
std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        // Waits for the command to end, so files it writes are complete when Shell returns.
        pclose(pipe);
    }
    return out;
}

// The shell's "command -v" succeeds when it finds the tool; its output is discarded because only
// the exit status matters.
bool HaveTool(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Takes the number from the line of pdfinfo that starts with "Pages:". Returns -1 when there is no
// such line, for instance when the PDF was not written, so that no expected count can match.
int PageCount(const fs::path& pdf) {
    std::istringstream info(Shell("pdfinfo '" + pdf.string() + "'"));
    for (std::string line; std::getline(info, line);) {
        // The label is six characters long, and stoi skips the blanks that follow it: "Pages:   3"
        // gives 3.
        if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
    }
    return -1;
}

// First and last page are the same, so exactly one page is read, and the final "-" sends the text
// to standard output. The -layout option keeps the columns in place, which Below depends on.
std::string PageText(const fs::path& pdf, int page) {
    const std::string p = std::to_string(page);
    return Shell("pdftotext -layout -f " + p + " -l " + p + " '" + pdf.string() + "' -");
}

// The words of a page with their boxes, in points, as pdftotext -bbox reads them.
struct Word {
    std::string text;
    double xMin, yMin, xMax, yMax;
};
struct PageWords {
    double width = 0;
    std::vector<Word> words;
    std::vector<Word> All(const std::string& text) const {
        std::vector<Word> found;
        for (const Word& w : words) {
            if (w.text == text) found.push_back(w);
        }
        return found;
    }
};

double Attribute(const std::string& line, const std::string& name) {
    const std::size_t at = line.find(name + "=\"");
    if (at == std::string::npos) return -1;
    return std::stod(line.substr(at + name.size() + 2));
}

PageWords WordsOf(const fs::path& pdf, int page) {
    const std::string p = std::to_string(page);
    std::istringstream in(
        Shell("pdftotext -bbox -f " + p + " -l " + p + " '" + pdf.string() + "' -"));
    PageWords out;
    for (std::string line; std::getline(in, line);) {
        if (line.find("<page ") != std::string::npos) out.width = Attribute(line, "width");
        const std::size_t open = line.find("<word ");
        if (open == std::string::npos) continue;
        const std::size_t start = line.find('>', open) + 1;
        const std::size_t end = line.find("</word>", start);
        out.words.push_back({line.substr(start, end - start), Attribute(line, "xMin"),
                             Attribute(line, "yMin"), Attribute(line, "xMax"),
                             Attribute(line, "yMax")});
    }
    return out;
}

// A bare window without a parent, since Print requires an owner.
class Owner final : public platform::Window {
  public:
    explicit Owner(platform::Services& services) : Window(services, nullptr) {}
};

// One paper to run the tests on. The name goes into the test's name and into the names of the
// rendered images, so it has to be unique.
struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
};

class PdfPrintout : public ::testing::TestWithParam<Paper> {
  protected:
    void SetUp() override {
        // Skipping comes before anything is changed. TearDown still runs after a skip and
        // recognises the case by the empty previous_.
        if (!HaveTool("pdfinfo") || !HaveTool("pdftotext"))
            GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext) are not installed";
        // The printouts take their logo from the current directory.
        fs::copy_file(fs::path(TW_APP_DIR) / "sball123.wmf", dir_.Path() / "sball123.wmf");
        previous_ = fs::current_path();
        fs::current_path(dir_.Path());
    }
    void TearDown() override {
        // Empty means that SetUp was skipped and the directory never changed.
        if (!previous_.empty()) fs::current_path(previous_);
    }

    // Prints that match list into a PDF file on the test's paper.
    fs::path Print(views::PrintedList list, const std::string& title, std::vector<int> matches) {
        return Print(title, [&](printing::LogoPrinter& printer) {
            return std::make_unique<printing::MatchListPrintout>(title, list, printer, matches);
        });
    }

    // Prints the printout the factory makes into a PDF file named by title.
    using Factory =
        std::function<std::unique_ptr<platform::Printout>(printing::LogoPrinter& printer)>;
    // Takes a factory instead of a finished printout because the printout may need the
    // LogoPrinter, which can only be made here, after the services. The locals are destroyed in
    // reverse order, so the printout goes before the LogoPrinter and both go before the services.
    fs::path Print(const std::string& title, const Factory& make) {
        int argc = 1;
        char name[] = "printing_pdf_test";
        char* argv[] = {name, nullptr};
        platform::qt::QtServices services(argc, argv);
        auto& system = dynamic_cast<platform::qt::QtPrintSystem&>(services.Printing());
        // The title becomes the file name, so it must not contain a slash, and a second print with
        // the same title in one test would go to the same path.
        const fs::path pdf = dir_.Path() / (title + ".pdf");
        system.SetFileChooser([&](platform::Window*) { return pdf.string(); });
        // The PDF file is the last entry of the list, whatever printers are installed before it.
        const int pdfEntry = static_cast<int>(system.Printers().size()) - 1;
        // A reference, so that paper size and orientation are set on the backend's own printer
        // object. This has to happen before the job starts.
        QPrinter& printer = system.PrinterAt(pdfEntry);
        printer.setPageSize(QPageSize(GetParam().size));
        printer.setPageOrientation(GetParam().orientation);

        Owner owner(services);
        printing::LogoPrinter logoPrinter(services, session_);
        logoPrinter.Select(pdfEntry);
        logoPrinter.SetConfirmed(true);
        const std::unique_ptr<platform::Printout> printout = make(logoPrinter);
        // EXPECT and not ASSERT: the function returns a value, and ASSERT works only in functions
        // returning void.
        EXPECT_EQ(logoPrinter.Print(owner, *printout), platform::PrintResult::Printed);
        Keep(pdf);
        return pdf;
    }

    // A group as its dialog prints it: the table rows in order of place.
    fs::path PrintGroup(int group) {
        const model::MatchList list = session_.tournament.Schedule().ListGroupMatches(group, false);
        const std::vector<int> matches(list.begin(), list.end());
        std::vector<std::string> table;
        const views::RowBuilder rows(session_);
        for (int r = 0; r < 4; ++r) table.push_back(rows.TableRow(r, group).text);
        std::sort(table.begin(), table.end());
        return Print("Gruppenausdruck", [&](printing::LogoPrinter& printer) {
            return std::make_unique<printing::GroupPrintout>("Gruppenausdruck", group,
                                                             printer.Session(), matches, table);
        });
    }

    // Does nothing unless a directory is set and pdftoppm is installed, so missing images never
    // fail a test.
    void Keep(const fs::path& pdf) {
        const char* keep = std::getenv("TW_SCREENSHOT_DIR");
        if (keep == nullptr || !HaveTool("pdftoppm")) return;
        // The paper's name is part of the file name, otherwise the four runs of a test would
        // overwrite each other's images.
        const std::string stem =
            std::string(keep) + "/" + pdf.stem().string() + "-" + GetParam().name;
        // The quotes are needed because the titles, and with them the file names, contain blanks.
        // pdftoppm adds the page number and the extension to the stem.
        Shell("pdftoppm -r 50 -png '" + pdf.string() + "' '" + stem + "'");
    }

    // gtest builds a new fixture for each test, so results played into this tournament do not
    // reach other tests.
    views::Session session_;
    testsupport::TempDir dir_{"tw-pdf"};
    fs::path previous_;
};

// Both ends are included: Range(1, 36) gives 36 matches.
std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int m = first; m <= last; ++m) out.push_back(m);
    return out;
}

TEST_P(PdfPrintout, AllMatchesOnThreePagesWithTheirSections) {
    const fs::path pdf = Print(views::PrintedList::AllMatches, "Alle Spiele drucken", Range(1, 52));
    ASSERT_EQ(PageCount(pdf), 3);
    const std::string one = PageText(pdf, 1), two = PageText(pdf, 2), three = PageText(pdf, 3);
    EXPECT_NE(one.find("Gruppenspiele"), std::string::npos);
    EXPECT_NE(one.find("Mannschaft 1"), std::string::npos);
    // All 36 group matches fit on the first page, the last one included.
    EXPECT_NE(one.find("Bulgarien"), std::string::npos) << one;
    EXPECT_NE(one.find("36"), std::string::npos);
    EXPECT_EQ(one.find("Achtelfinalspiele"), std::string::npos);
    EXPECT_NE(two.find("Achtelfinalspiele"), std::string::npos);
    EXPECT_NE(two.find("Viertelfinalspiele"), std::string::npos);
    EXPECT_NE(two.find("Sieger aus 43"), std::string::npos);
    EXPECT_NE(three.find("Halbfinalspiele"), std::string::npos);
    EXPECT_NE(three.find("Spiel um Platz 3"), std::string::npos);
    EXPECT_NE(three.find("Finale"), std::string::npos);
}

TEST_P(PdfPrintout, FinalsOnOnePage) {
    const fs::path pdf = Print(views::PrintedList::Finals, "Finalspiele drucken", {51, 52});
    ASSERT_EQ(PageCount(pdf), 1);
    const std::string text = PageText(pdf, 1);
    const auto third = text.find("Spiel um Platz 3"), final = text.find("Finale");
    ASSERT_NE(third, std::string::npos);
    ASSERT_NE(final, std::string::npos);
    EXPECT_LT(third, text.find("Verlierer aus 50"));
    EXPECT_LT(text.find("Verlierer aus 50"), final);
    EXPECT_LT(final, text.find("Sieger aus 50"));
}

TEST_P(PdfPrintout, GroupMatchesOnOnePage) {
    const fs::path pdf =
        Print(views::PrintedList::GroupMatches, "Gruppenspiele drucken", Range(1, 36));
    ASSERT_EQ(PageCount(pdf), 1);
    EXPECT_NE(PageText(pdf, 1).find("Bulgarien"), std::string::npos);
}

// In pdftotext's layout: the word that stands first below a label, in the
// label's column.
std::string Below(const std::string& text, const std::string& label) {
    std::istringstream in(text);
    // Doubles as the state of the search: npos as long as the label has not been found, afterwards
    // the column where it starts.
    std::size_t column = std::string::npos;
    for (std::string line; std::getline(in, line);) {
        if (column == std::string::npos) {
            // A line without the label gives npos again, so the search simply goes on with the
            // next line.
            column = line.find(label);
            continue;
        }
        // Skips lines that end before the label's column or have a blank there, such as empty
        // lines and text standing elsewhere.
        if (line.size() <= column || line[column] == ' ') continue;
        // Takes the text up to the next blank. If there is none, the length becomes very large and
        // substr stops at the end of the line.
        return line.substr(column, line.find(' ', column) - column);
    }
    // Reached when the label is missing or nothing stands below it; the comparison with a name
    // then fails.
    return {};
}

// Ordered lines: each text after the one before it in pdftotext's reading.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const std::string& part : parts) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << " after position " << at << " in\n" << text;
        // Continues behind the text just found, so a text listed twice must also occur twice.
        at = found + part.size();
    }
}

// Group number 2 is printed as group B. Only the group matches are played, which is enough to
// decide the table and the fate of the third team.
TEST_P(PdfPrintout, GroupOnOnePageMatchesTableAndStatus) {
    views::testing::Play1994(session_.tournament, 36);
    const fs::path pdf = PrintGroup(2);
    ASSERT_EQ(PageCount(pdf), 1);
    const std::string text = PageText(pdf, 1);
    // Schweden and Kamerun are listed twice on purpose: first among the matches, then at their
    // places in the table below.
    ExpectInOrder(text, {"Spiele der Gruppe B", "Mannschaft 1", "Kamerun", "Schweden",
                         "Tabelle der Gruppe B", "Punkte", "Brasilien", "Schweden", "Rußland",
                         "Kamerun", "Die drittplazierte Mannschaft ist ausgeschieden"});
}

// Every heading of the group table stands over its column: it starts left
// of the column's numbers and right of the column before it ("Punkte" over
// the points, not over the goals against, however wide "Tore" is set).
TEST_P(PdfPrintout, GroupTableHeadingsOverTheirColumns) {
    views::testing::Play1994(session_.tournament, 36);
    const fs::path pdf = PrintGroup(2);
    const PageWords page = WordsOf(pdf, 1);
    ASSERT_FALSE(page.words.empty());
    // The table's rows: Brasilien 3 2 1 0 6 : 1 7, and so on; the words
    // right of the team name on its line, left to right.
    auto rowOf = [&](const std::string& team) {
        const std::vector<Word> names = page.All(team);
        EXPECT_FALSE(names.empty()) << team;
        // The last one: the table comes after the matches.
        const Word name = names.empty() ? Word{} : names.back();
        std::vector<Word> row;
        for (const Word& w : page.words) {
            if (std::abs(w.yMax - name.yMax) < 1 && w.xMin > name.xMax) row.push_back(w);
        }
        std::sort(row.begin(), row.end(),
                  [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
        return row;
    };
    const std::vector<Word> headings = page.All("Punkte");
    ASSERT_EQ(headings.size(), 1u);
    const Word punkte = headings[0];
    const Word tore = page.All("Tore").at(0);
    for (const char* team : {"Brasilien", "Schweden", "Rußland", "Kamerun"}) {
        SCOPED_TRACE(team);
        const std::vector<Word> row = rowOf(team);
        // Sp g u v, goals for, ":", goals against, points.
        ASSERT_EQ(row.size(), 8u);
        EXPECT_LE(tore.xMin, row[4].xMin);
        EXPECT_GT(tore.xMin, row[3].xMax);
        EXPECT_LE(punkte.xMin, row[7].xMin);
        EXPECT_GT(punkte.xMin, row[6].xMax);
        EXPECT_LT(tore.xMax, punkte.xMin);
    }
}

TEST_P(PdfPrintout, BracketOnOnePageAfterThe1994WorldCup) {
    views::testing::Play1994(session_.tournament);
    const fs::path pdf = Print("Finalrunden drucken", [&](printing::LogoPrinter& printer) {
        return std::make_unique<printing::BracketPrintout>("Finalrunden drucken",
                                                           printer.Session());
    });
    ASSERT_EQ(PageCount(pdf), 1);
    const std::string text = PageText(pdf, 1);
    ExpectInOrder(
        text, {"Spiele der Finalrunden", "Achtelfinale", "Viertelfinale", "Halbfinale", "Finale"});
    for (const char* part : {"Rumänien", "Argentinien", "Schweiz", "n.Elfm."})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
    // Champion, runner-up and third, each under its label.
    EXPECT_EQ(Below(text, "Weltmeister:"), "Brasilien") << text;
    EXPECT_EQ(Below(text, "Zweiter:"), "Italien") << text;
    EXPECT_EQ(Below(text, "Dritter:"), "Schweden") << text;
    // Across the page: the texts beside the final end near the right margin,
    // which is no narrower than the left one.
    const PageWords page = WordsOf(pdf, 1);
    ASSERT_GT(page.width, 0);
    double left = page.width, right = 0;
    for (const Word& w : page.words) {
        left = std::min(left, w.xMin);
        right = std::max(right, w.xMax);
    }
    EXPECT_GT(right, page.width - 2 * left) << "the bracket leaves the page's right part empty";
    EXPECT_LE(right, page.width - left + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, PdfPrintout,
    ::testing::Values(Paper{"a4", QPageSize::A4, QPageLayout::Portrait},
                      Paper{"a4-landscape", QPageSize::A4, QPageLayout::Landscape},
                      Paper{"letter", QPageSize::Letter, QPageLayout::Portrait},
                      Paper{"letter-landscape", QPageSize::Letter, QPageLayout::Landscape}),
    [](const auto& param) {
        // gtest allows only letters, digits and underscores in the names of parameters, so
        // "a4-landscape" becomes "a4_landscape".
        std::string name = param.param.name;
        for (char& c : name) {
            if (c == '-') c = '_';
        }
        return name;
    });

}  // namespace
