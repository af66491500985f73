// The match list printout on the recording canvas: the unit rule, the widened
// time column, the sections of each kind and when the logo is drawn.

#include "printing/match_list_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_services.h"
#include "platform/headless/script.h"
#include "platform/recording_canvas.h"
#include "printing/logo_printer.h"
#include "printing/page_layout.h"
#include "tests/temp_dir.h"
#include "views/match_list_dialog.h"
#include "views/rows.h"
#include "views/session.h"

namespace {

namespace fs = std::filesystem;
using platform::Rect;

// Two plain tests check the page arithmetic by itself: the unit with the font heights taken from
// it, and the shifted tab stops. The fixture tests run a whole printout through PrintAll, which
// collects each page's texts and counts its other drawing calls, so a logo shows only as figures
// beyond the one rule per heading row. The fixture works inside a temporary directory because the
// logo is looked up in the current one; a test that wants it must call WithLogoFile before
// printing. Choice and confirmation reach the printer through session_ and confirmed_.
constexpr Rect kA4{0, 0, 2480, 3508};
constexpr Rect kA4Landscape{0, 0, 3508, 2480};

TEST(PageUnit, UprightByWidthLandscapeScaledByTheRatio) {
    // The shorter side over 320 gives the upright unit: 2480 / 320 = 7.75.
    EXPECT_DOUBLE_EQ(printing::PageUnit(2480, 3508), 7.75);
    EXPECT_DOUBLE_EQ(printing::PageUnit(3508, 2480), 7.75 * 2480.0 / 3508.0);
    // A square page counts as landscape: its ratio is 1.
    EXPECT_DOUBLE_EQ(printing::PageUnit(640, 640), 2.0);
    // A page without width gives unit 0 rather than an error.
    EXPECT_DOUBLE_EQ(printing::PageUnit(0, 100), 0.0);
    const printing::PrintFonts upright = printing::MakePrintFonts(printing::PageUnit(2480, 3508));
    const printing::PrintFonts landscape = printing::MakePrintFonts(printing::PageUnit(3508, 2480));
    // Heights are rounded to whole pixels: ten units are 77.5 and become 78, fifteen are 116.25
    // and become 116; in landscape ten units of about 5.48 become 55.
    EXPECT_EQ(upright.normal.height, 78);
    EXPECT_EQ(upright.large.height, 116);
    EXPECT_EQ(landscape.normal.height, 55);  // about 0.71 of the upright size
    EXPECT_EQ(upright.bold.weight, 700);
    EXPECT_EQ(upright.normal.face, "Times New Roman");
}

TEST(WidenTimeColumn, OnlyTheStopsAfterTheTimeMove) {
    views::Row row;
    const int stops[] = {0, 16, 71, 126, 153, 183, 193, 199, 222};
    std::copy(std::begin(stops), std::end(stops), row.tabStops.begin());
    // The count limits the result: tabStops is a larger array, and the vector compared below has
    // just these nine entries.
    row.tabStopCount = 9;
    // The time column is 30 wide; 1.3 times that is 39, so 9 more.
    EXPECT_EQ(printing::WidenTimeColumn(row),
              (std::vector<int>{0, 16, 71, 126, 153, 192, 202, 208, 222}));
}

// A printout printed page by page onto recording canvases, in a directory that
// has the logo or not.
class MatchListPages : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved before the change of directory, so that TearDown can leave the temporary directory
        // before dir_ is destroyed.
        previous_ = fs::current_path();
        fs::current_path(dir_.Path());
    }
    void TearDown() override { fs::current_path(previous_); }

    void WithLogoFile() {
        // copy_file throws if the target exists, so a test that calls this repeatedly has to
        // remove the file first.
        fs::copy_file(fs::path(TW_APP_DIR) / "sball123.wmf", dir_.Path() / "sball123.wmf");
    }

    struct Page {
        std::vector<std::string> texts;
        // Every drawing call that is not text: heading rules and logo parts alike.
        int figures = 0;
    };
    std::vector<Page> PrintAll(views::PrintedList list, std::vector<int> matches,
                               const Rect& page = kA4) {
        printing::LogoPrinter printer(services_, session_);
        printer.SetConfirmed(confirmed_);
        printing::MatchListPrintout printout("Titel", list, printer, matches);
        std::vector<Page> pages;
        // The bound of five ends the loop even if HasNextPage keeps answering true; a printout
        // that runs on then fails the page count in the test.
        for (int p = 1; p <= 5; ++p) {
            platform::RecordingCanvas dc;
            // The parameters are set once, before the first page; the same printout object then
            // carries on over the later pages, each on a fresh canvas.
            if (p == 1) printout.SetPrintParams(dc, {page.Width(), page.Height()});
            printout.PrintPage(dc, p, page);
            Page out;
            for (const auto& call : dc.Calls()) {
                if (call.kind == platform::DrawKind::Text) {
                    out.texts.push_back(call.text.text);
                } else {
                    ++out.figures;
                }
            }
            pages.push_back(out);
            if (!printout.HasNextPage(p)) break;
        }
        return pages;
    }
    static bool Has(const Page& page, const std::string& text) {
        // Compares whole texts, so "37" is not found inside a longer string.
        return std::find(page.texts.begin(), page.texts.end(), text) != page.texts.end();
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> out;
        for (int m = first; m <= last; ++m) out.push_back(m);
        return out;
    }

    platform::headless::Script script_{""};
    std::ostringstream transcript_;
    // Built from script_ and transcript_, which must stay declared above it because members are
    // initialised in order of declaration.
    platform::headless::HeadlessServices services_{script_, transcript_, "/nowhere"};
    views::Session session_;
    bool confirmed_ = true;
    testsupport::TempDir dir_{"tw-print"};
    fs::path previous_;
};

TEST_F(MatchListPages, AllMatchesThreePagesLogoOnlyOnTheLastTwo) {
    WithLogoFile();
    const auto pages = PrintAll(views::PrintedList::AllMatches, Range(1, 52));
    // An assertion, since the loop below indexes three pages.
    ASSERT_EQ(pages.size(), 3u);
    const std::vector<std::vector<std::string>> headings = {
        {"Gruppenspiele"},
        {"Achtelfinalspiele", "Viertelfinalspiele"},
        {"Halbfinalspiele", "Spiel um Platz 3", "Finale"}};
    for (std::size_t p = 0; p < 3; ++p) {
        for (const auto& heading : headings[p]) EXPECT_TRUE(Has(pages[p], heading)) << heading;
        // One rule under each heading row; the rest is the logo.
        const int lines = static_cast<int>(headings[p].size());
        if (p == 0) {
            EXPECT_EQ(pages[p].figures, lines);
        } else {
            EXPECT_GT(pages[p].figures, lines);
        }
    }
    EXPECT_TRUE(Has(pages[0], "36"));
    EXPECT_FALSE(Has(pages[0], "37"));
    EXPECT_TRUE(Has(pages[1], "48"));
    EXPECT_TRUE(Has(pages[2], "52"));
}

TEST_F(MatchListPages, LogoNeedsTheFileTheChoiceAndAConfirmedPrinter) {
    struct Case {
        bool file, choice, confirmed, logo;
    };
    const Case cases[] = {{true, true, true, true},
                          {false, true, true, false},
                          {true, false, true, false},
                          {true, true, false, false}};
    for (const Case& c : cases) {
        // Removing a file that is not there is no error, so the first round passes here too.
        fs::remove(dir_.Path() / "sball123.wmf");
        if (c.file) WithLogoFile();
        session_.printWithLogo = c.choice;
        confirmed_ = c.confirmed;
        const auto pages = PrintAll(views::PrintedList::RoundOf16, Range(37, 44));
        ASSERT_EQ(pages.size(), 1u);
        // This list has one heading and so one rule; a second figure can only come from the logo.
        EXPECT_EQ(pages[0].figures > 1, c.logo) << c.file << c.choice << c.confirmed;
    }
}

TEST_F(MatchListPages, GroupMatchesNeverWithLogo) {
    WithLogoFile();
    const auto pages = PrintAll(views::PrintedList::GroupMatches, Range(1, 36));
    ASSERT_EQ(pages.size(), 1u);
    // The file is there and the printer confirmed, yet only the heading's rule is drawn.
    EXPECT_EQ(pages[0].figures, 1);
}

TEST_F(MatchListPages, FinalsThirdPlaceThenFinalOnOnePage) {
    const auto pages = PrintAll(views::PrintedList::Finals, {51, 52});
    ASSERT_EQ(pages.size(), 1u);
    const auto& t = pages[0].texts;
    const auto at = [&](const std::string& s) {
        // A text that is missing yields t.size(), which is past every real position.
        return std::find(t.begin(), t.end(), s) - t.begin();
    };
    EXPECT_LT(at("Spiel um Platz 3"), at("51"));
    EXPECT_LT(at("51"), at("Finale"));
    EXPECT_LT(at("Finale"), at("52"));
    // One rule for each of the two headings; no logo file was copied here.
    EXPECT_EQ(pages[0].figures, 2);
}

// Each list dialog that prints: its printout lists exactly the dialog's
// matches, by number, whatever list position they have.
TEST_F(MatchListPages, EachPrintingListPrintsItsOwnMatches) {
    for (const views::MatchListKind* kind :
         {&views::lists::kAll, &views::lists::kGroupMatches, &views::lists::kRoundOf16,
          &views::lists::kQuarterFinals, &views::lists::kSemiFinals, &views::lists::kFinals}) {
        SCOPED_TRACE(kind->resource);
        const auto pages = PrintAll(kind->printKind, Range(kind->firstMatch, kind->lastMatch));
        std::vector<std::string> printed;
        for (const Page& page : pages) {
            for (std::string text : page.texts) {
                text.erase(0, text.find_first_not_of(' '));  // " 1" stands under "10"
                // The test for empty is needed: find_first_not_of returns npos for an empty string
                // as well, which would count it as a number.
                const bool number =
                    !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
                if (number) printed.push_back(text);
            }
        }
        std::vector<std::string> expected;
        for (int m = kind->firstMatch; m <= kind->lastMatch; ++m)
            expected.push_back(std::to_string(m));
        // Comparing the vectors checks order as well as content, so a number missing, doubled or
        // out of place on any page fails.
        EXPECT_EQ(printed, expected);
    }
}

TEST_F(MatchListPages, LandscapeRowsAreCloserTogether) {
    auto rowY = [&](const Rect& page) {
        printing::LogoPrinter printer(services_, session_);
        printer.SetConfirmed(true);
        printing::MatchListPrintout printout("T", views::PrintedList::SemiFinals, printer,
                                             std::vector<int>{49, 50});
        platform::RecordingCanvas dc;
        // Printed without SetPrintParams: the row distance has to follow from the page rectangle
        // alone.
        printout.PrintPage(dc, 1, page);
        std::vector<int> ys;
        for (const auto& run : dc.TextRuns()) {
            if (run.text == "49" || run.text == "50") ys.push_back(run.origin.y);
        }
        return ys;
    };
    const auto upright = rowY(kA4), landscape = rowY(kA4Landscape);
    ASSERT_EQ(upright.size(), 2u);
    ASSERT_EQ(landscape.size(), 2u);
    // One row is one normal line high, 78 upright and 55 in landscape, the same heights the
    // PageUnit test expects.
    EXPECT_EQ(upright[1] - upright[0], 78);
    EXPECT_EQ(landscape[1] - landscape[0], 55);
}

}  // namespace
