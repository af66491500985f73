#include "tools/writedoc/cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace writedoc {
namespace {

TEST(Utf8ToCp1252, MapsGermanTextAndTypography) {
    struct Case {
        std::string utf8;
        std::string cp1252;
    };
    const std::vector<Case> cases = {
        {"abc", "abc"},
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F",
         "\xE4\xF6\xFC\xC4\xD6\xDC\xDF"},            // äöüÄÖÜß
        {"\xE2\x82\xAC", "\x80"},                    // euro sign
        {"\xE2\x80\x93 \xE2\x80\x94", "\x96 \x97"},  // en and em dash
        {"\xE2\x80\x9E"
         "a\xE2\x80\x9C",
         "\x84"
         "a\x93"},                                     // German quotes
        {"\xC2\xA0\xC2\xA9\xC3\xBF", "\xA0\xA9\xFF"},  // Latin-1 range
        {"\xC5\xB8", "\x9F"},                          // Y with diaeresis
    };
    for (const Case& c : cases) {
        ConversionError error;
        const auto out = Utf8ToCp1252(c.utf8, error);
        ASSERT_TRUE(out.has_value()) << c.utf8;
        EXPECT_EQ(*out, c.cp1252) << c.utf8;
    }
}

TEST(Utf8ToCp1252, RefusesWhatItCannotStoreAndSaysWhere) {
    struct Case {
        std::string utf8;
        int line;
        int column;
    };
    const std::vector<Case> cases = {
        {"ab\nc\xE2\x86\x92", 2, 2},             // arrow: not in the code page
        {"\xC2\x81", 1, 1},                      // U+0081: one of the unassigned bytes
        {"x\xC3", 1, 2},                         // cut off
        {"\xC0\x80", 1, 1},                      // overlong NUL
        {"\xED\xA0\x80", 1, 1},                  // surrogate
        {"\xFF", 1, 1},                          // not UTF-8 at all
        {"\xC3\xA4\n\n\xF0\x9F\x98\x80", 3, 1},  // emoji after umlaut lines
    };
    for (const Case& c : cases) {
        ConversionError error;
        EXPECT_FALSE(Utf8ToCp1252(c.utf8, error).has_value());
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.column, c.column);
    }
}

}  // namespace
}  // namespace writedoc
