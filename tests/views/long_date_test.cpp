/*
 * Pins the exact text of FormatLongDate: day first, a one-digit day padded with a blank, or, with
 * monthBeforeDay set, month first and the day unpadded.
 */
#include "views/long_date.h"

#include <gtest/gtest.h>

namespace {

TEST(LongDate, MonthNamesFromTheStringTableInBothOrders) {
    timezones::RegionalFormat german;
    timezones::RegionalFormat american;
    american.monthBeforeDay = true;
    EXPECT_EQ(views::FormatLongDate(17, 6, german), "17. Juni 1994");
    EXPECT_EQ(views::FormatLongDate(1, 7, german), " 1. Juli 1994");
    EXPECT_EQ(views::FormatLongDate(1, 7, american), "Juli, 1 1994");
    EXPECT_EQ(views::FormatLongDate(24, 12, german), "24. Dezember 1994");
}

}  // namespace
