// The string table: lookup, the shape of the format strings, and texts that
// the program uses in pairs or families.

#include <gtest/gtest.h>

#include <climits>
#include <regex>
#include <string>
#include <string_view>

#include "resources/help_texts.h"
#include "resources/resources.h"
#include "resources/string_ids.h"

namespace {

using resources::AllStrings;
using resources::HasString;
using resources::LoadString;

// Counts occurrences that do not overlap, as the search resumes behind each match: "%s\t%s" holds
// "%s" twice. The part must not be empty, since the position would then never advance and the loop
// would not end.
int Count(std::string_view text, std::string_view part) {
    int n = 0;
    for (auto pos = text.find(part); pos != std::string_view::npos;
         pos = text.find(part, pos + part.size())) {
        ++n;
    }
    return n;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte tell how many bytes follow. For "Ü", stored as C3 9C, C3
        // >> 5 is 6, so one follows. A continuation byte in the lead position, or a byte from F8
        // up, gives -1.
        int follow = c < 0x80           ? 0
                     : (c >> 5) == 0x6  ? 1
                     : (c >> 4) == 0xE  ? 2
                     : (c >> 3) == 0x1E ? 3
                                        : -1;
        // C0 and C1 could only encode values below 0x80 in two bytes, a form that UTF-8 forbids.
        if (follow < 0 || (c >= 0xC0 && c < 0xC2)) return false;
        // i + follow is the index of the sequence's last byte. Checking it first keeps the loop
        // below from reading past the end when a text stops in mid-character.
        if (i + follow >= text.size()) return false;
        for (int k = 1; k <= follow; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += follow + 1;
    }
    return true;
}

TEST(StringTable, IdsAreUniqueAndAscending) {
    const auto all = AllStrings();
    // With an empty table the loops over AllStrings in this and the following tests would pass
    // without checking anything.
    ASSERT_FALSE(all.empty());
    for (std::size_t i = 1; i < all.size(); ++i) {
        // Strictly less covers both claims at once: equal neighbours fail as well as falling ones.
        EXPECT_LT(all[i - 1].id, all[i].id) << "at entry " << i;
    }
}

TEST(StringTable, EveryEntryIsFoundByItsId) {
    for (const auto& entry : AllStrings()) {
        EXPECT_TRUE(HasString(entry.id)) << entry.id;
        EXPECT_EQ(LoadString(entry.id), entry.text) << entry.id;
        // LoadString answers an unknown id with an empty text, so an empty entry could not be told
        // from a missing one by its text.
        EXPECT_FALSE(entry.text.empty()) << entry.id;
    }
}

TEST(StringTable, UnknownIdsGiveAnEmptyText) {
    // Besides the extremes, these include ids just outside a series: 99 and 199 come before the
    // two month lists, and 5015 follows the wide result row.
    for (int id : {INT_MIN, -1, 0, 12, 99, 199, 5015, 5035, INT_MAX}) {
        EXPECT_FALSE(HasString(id)) << id;
        EXPECT_TRUE(LoadString(id).empty()) << id;
    }
}

TEST(StringTable, TextsAreCleanUtf8WithRealControlCharacters) {
    for (const auto& entry : AllStrings()) {
        EXPECT_TRUE(IsValidUtf8(entry.text)) << entry.id;
        // A backslash in a text is an escape that was written twice.
        EXPECT_EQ(entry.text.find('\\'), std::string_view::npos) << entry.id;
        for (std::size_t i = 0; i < entry.text.size(); ++i) {
            if (entry.text[i] == '\r') {
                // A carriage return has to be followed by a line feed. A line feed alone is
                // allowed, and text 144 uses one.
                EXPECT_TRUE(i + 1 < entry.text.size() && entry.text[i + 1] == '\n') << entry.id;
            }
        }
    }
}

TEST(StringTable, OnlyKnownFormatConversions) {
    // %1 and %2 are the help file reader's numbered places (line, context).
    const std::regex conversion("%(s|i|d|c|2d|02d|1|2)");
    for (const auto& entry : AllStrings()) {
        const std::string text(entry.text);
        // Removes the permitted conversions, so a percent sign that remains belongs to one that is
        // not permitted. "Spiel %i: %s" becomes "Spiel : " and passes; "%5d" would stay and fail.
        const std::string rest = std::regex_replace(text, conversion, "");
        EXPECT_EQ(rest.find('%'), std::string::npos) << entry.id << ": " << text;
    }
}

TEST(StringTable, RowFormatsJoinOneMoreFieldThanTheirNumber) {
    // Id 5000 + k joins k + 1 fields with k tabs: 5000 is "%s" alone and 5002 is "%s\t%s\t%s".
    for (int k = 0; k <= 13; ++k) {
        std::string expected = "%s";
        for (int i = 0; i < k; ++i) expected += "\t%s";
        EXPECT_EQ(LoadString(5000 + k), expected) << 5000 + k;
    }
    // The wide result keeps eight fields in six columns.
    const auto wide = LoadString(5014);
    EXPECT_EQ(Count(wide, "%s"), 8);
    EXPECT_EQ(Count(wide, "\t"), 5);
}

TEST(StringTable, LongDatesNameTheSameMonthInBothOrders) {
    const std::regex dayFirst(R"(%2d\. (\S+) 1994)");
    const std::regex monthFirst(R"((\S+), %d 1994)");
    for (int month = 1; month <= 12; ++month) {
        // Month 1 is at ids 100 and 200, month 12 at 111 and 211.
        const std::string a(LoadString(99 + month));
        const std::string b(LoadString(199 + month));
        std::smatch ma, mb;
        ASSERT_TRUE(std::regex_match(a, ma, dayFirst)) << a;
        ASSERT_TRUE(std::regex_match(b, mb, monthFirst)) << b;
        EXPECT_EQ(ma[1].str(), mb[1].str()) << month;
    }
    // The loop only compares the two lists with each other and would miss the same shift in both.
    // These fixed texts tie the months to their ids: 99 + 6 is June, 199 + 7 is July.
    EXPECT_EQ(LoadString(105), "%2d. Juni 1994");
    EXPECT_EQ(LoadString(206), "Juli, %d 1994");
}

TEST(StringTable, ZoneMessagesTakeNameThenHoursThenMinutes) {
    struct Case {
        int id;
        int hours;    // %i for the hours
        bool plural;  // "Stunden" rather than "Stunde"
    };
    const Case cases[] = {{114, 1, false}, {115, 2, false}, {116, 1, true}, {117, 2, true},
                          {119, 1, false}, {120, 2, false}, {121, 1, true}, {122, 2, true}};
    for (const Case& c : cases) {
        const auto text = LoadString(c.id);
        // The two positions are equal when the first conversion is %s. They are also equal when
        // the text has no percent sign at all, which the count on the next line rules out.
        EXPECT_EQ(text.find("%s"), text.find('%')) << c.id << ": the place name comes first";
        EXPECT_EQ(Count(text, "%s"), 1) << c.id;
        EXPECT_EQ(Count(text, "%i"), c.hours) << c.id;
        // The plural is counted because "Stunde" is also the beginning of "Stunden" and would be
        // found in both forms.
        EXPECT_EQ(Count(text, "Stunden"), c.plural ? 1 : 0) << c.id;
    }
}

TEST(StringTable, TextsUsedAsOneReadTheSame) {
    // Pairs that share an id form a chain: {5, 77} and {77, 133} together require three equal
    // texts.
    const std::pair<int, int> same[] = {{885, 886}, {887, 888}, {895, 896}, {89, 906},  {90, 814},
                                        {807, 953}, {811, 957}, {801, 883}, {806, 952}, {834, 868},
                                        {5, 77},    {77, 133},  {816, 839}, {808, 954}, {810, 956},
                                        {812, 958}, {815, 962}};
    for (auto [a, b] : same) {
        EXPECT_EQ(LoadString(a), LoadString(b)) << a << " and " << b;
    }
    // The analysis status lines are the group dialog's with a leading blank.
    EXPECT_EQ(LoadString(844), " " + std::string(LoadString(83)));
    EXPECT_EQ(LoadString(845), " " + std::string(LoadString(84)));
}

TEST(StringTable, BlanksAndControlCharactersAreExact) {
    const std::pair<int, std::string_view> cases[] = {
        {9, "3. Gruppe "},
        {66, " Zeitangaben: Zeitzone von "},
        {146, "         ----       [neue Ergebnisdatei]"},
        {161, " Datei - Layout "},
        {5024, "  n.Elfm."},
        {843, "    "},
        {946, " Mannschaften haben sich qualifiziert"},
        {135, "Spiel %i: %s, %s, %s, %s  %s"},
        {82, "Pl\tMannschaft\tSp\tg\tu\tv\tTore\tPunkte"},
        {44,
         "In dieser Gruppe wurden die Ränge von Ihnen\r\ngesetzt. Es wird keine "
         "Neuberechnung vorgenommen!"},
        {144,
         "Die Ergebnisse wurden noch nicht gesichert.\nSoll dieses vor Beenden nachgeholt "
         "werden?"},
    };
    for (auto [id, text] : cases) EXPECT_EQ(LoadString(id), text) << id;
}

}  // namespace

// The code reaches some texts as the first name of a series plus an offset:
// the series run without gaps, in the order the code counts them.
TEST(StringNames, SeriesRunInTheOrderTheCodeCounts) {
    namespace s = resources::strings;
    struct Series {
        int first, last, length;
    };
    const Series series[] = {
        {s::kDayFirstJanuary, s::kDayFirstDecember, 12},
        {s::kMonthFirstJanuary, s::kMonthFirstDecember, 12},
        {s::kZoneKeptOneHour, s::kZoneKeptHoursMinutes, 4},
        {s::kZoneChangedOneHour, s::kZoneChangedHoursMinutes, 4},
        {s::kHelpProblemCannotRead, s::kHelpProblemHelpOnHelpMissing,
         static_cast<int>(resources::help::FileProblem::HelpOnHelpMissing) + 1},
        {s::kAnalysisThirdEliminated, s::kAnalysisThirdNoStatement, 4},
        {s::kStatusEliminated, s::kStatusNoStatement, 4},
        {s::kThirdsOneByLot, s::kThirdsFourByLot, 4},
        {s::kRowFields1, s::kRowFields14, 14},
    };
    for (const Series& c : series) {
        EXPECT_EQ(c.last - c.first + 1, c.length) << c.first;
        // The length alone would still be right if an id inside the series had no text, so each id
        // is looked up.
        for (int id = c.first; id <= c.last; ++id) EXPECT_TRUE(HasString(id)) << id;
    }
    // The length depends only on the first and last names. Checking an inner one catches two names
    // that were swapped within the series.
    EXPECT_EQ(LoadString(s::kAnalysisThirdQualified),
              " Der Drittplazierte dieser Gruppe ist qualifiziert");
    EXPECT_EQ(LoadString(s::kStatusQualified), "qualifiziert");
}
