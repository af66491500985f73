// Regional settings in the old notation, derived from strftime formats.

#include "platform/regional.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace platform {
namespace {

// Two strftime formats as input, then the four values that must be derived from them.
struct FormatCase {
    const char* dateFormat;
    const char* timeFormat;
    const char* sDate;
    const char* sShortDate;
    const char* sTime;
    const char* iTime;
};

class RegionalFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Passes both formats for every key, although each key draws on one of them. The long date is only
// checked for its leading weekday, which does not depend on the row.
TEST_P(RegionalFormatTest, DerivesTheOldKeys) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(RegionalSettingFrom("sDate", c.dateFormat, c.timeFormat), c.sDate);
    EXPECT_EQ(RegionalSettingFrom("sShortDate", c.dateFormat, c.timeFormat), c.sShortDate);
    EXPECT_EQ(RegionalSettingFrom("sTime", c.dateFormat, c.timeFormat), c.sTime);
    EXPECT_EQ(RegionalSettingFrom("iTime", c.dateFormat, c.timeFormat), c.iTime);
    EXPECT_TRUE(
        RegionalSettingFrom("sLongDate", c.dateFormat, c.timeFormat)->starts_with("dddd, "));
}

// "%e/%m/%y" gives "d/MM/yy": %e is a day without a leading zero, %y a year of two digits. iTime
// is "1" for the 24-hour fields %H and %T, and "0" for %I, %l and %r. In "%d. %m. %Y" the short
// date keeps the blanks, but sDate is the dot alone.
INSTANTIATE_TEST_SUITE_P(
    Locales, RegionalFormatTest,
    ::testing::Values(FormatCase{"%d.%m.%Y", "%T", ".", "dd.MM.yyyy", ":", "1"},        // de_DE
                      FormatCase{"%m/%d/%Y", "%r", "/", "MM/dd/yyyy", ":", "0"},        // en_US
                      FormatCase{"%D", "%I:%M:%S %p", "/", "MM/dd/yy", ":", "0"},       // %D
                      FormatCase{"%Y-%m-%d", "%H.%M.%S", "-", "yyyy-MM-dd", ".", "1"},  // sv/fi
                      FormatCase{"%e/%m/%y", "%H:%M", "/", "d/MM/yy", ":", "1"},
                      FormatCase{"%d. %m. %Y", "%l:%M %P", ".", "dd. MM. yyyy", ":", "0"},
                      // A separator of several bytes stays whole.
                      FormatCase{"%Y年%m月%d日", "%H時%M分%S秒", "年", "yyyy年MM月dd日", "時",
                                 "1"}));

// An empty format, one without a known field and an unknown key all give no value, not an empty
// string. The last line shows the long date taking order and separators from the date format, with
// the month as MMMM.
TEST(RegionalFormatTest, FormatsWithoutFieldsOrUnknownKeysGiveNothing) {
    EXPECT_EQ(RegionalSettingFrom("sShortDate", "", "%T"), std::nullopt);
    EXPECT_EQ(RegionalSettingFrom("sDate", "%x", "%T"), std::nullopt);
    EXPECT_EQ(RegionalSettingFrom("iTime", "%d.%m.%Y", ""), std::nullopt);
    EXPECT_EQ(RegionalSettingFrom("iCountry", "%d.%m.%Y", "%T"), std::nullopt);
    EXPECT_EQ(RegionalSettingFrom("sLongDate", "%d.%m.%Y", "%T"), "dddd, dd.MMMM.yyyy");
}

TEST(RegionalSettingTest, CLocaleStatesNothingAndIsLeftAsItWas) {
    // Only the plain locales exist on every machine; they state no conventions.
    ::setenv("LC_ALL", "C", 1);
    // With a null locale setlocale only asks. The answer is copied because a later setlocale call
    // may overwrite its buffer.
    const char* before = std::setlocale(LC_TIME, nullptr);
    const std::string saved = before != nullptr ? before : "";
    for (const char* key : {"sDate", "sTime", "sShortDate", "iTime", "sLongDate"}) {
        EXPECT_EQ(RegionalSetting(key), std::nullopt) << key;
    }
    // The lookups must leave the process's own time locale unchanged.
    EXPECT_EQ(std::setlocale(LC_TIME, nullptr), saved);
    ::unsetenv("LC_ALL");
}

}  // namespace
}  // namespace platform
