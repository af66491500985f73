/*
 * Checks how script text becomes steps and how text is quoted for the transcript. SplitLine turns
 * one line into words and throws with the line number on bad syntax; Script skips lines without
 * words, splits the others one at a time and counts them all. Quote is the reverse of reading a
 * quoted text, so its results are fed back through SplitLine.
 */
#include "platform/headless/script.h"

#include <gtest/gtest.h>

namespace platform::headless {
namespace {

// Each expected word carries a flag that tells whether it was quoted, so "2" in quotes and a bare
// 2 are different words.
struct SplitCase {
    const char* line;
    std::vector<Word> words;
};

TEST(SplitLine, WordsTextsEscapesAndComments) {
    // The raw strings leave backslashes for SplitLine to interpret. A # begins a comment even when
    // glued to a word, but not inside quotes, and an empty quoted text still counts as a word.
    const SplitCase cases[] = {
        {"command 201", {{"command", false}, {"201", false}}},
        {"  select\t1501   -1  ", {{"select", false}, {"1501", false}, {"-1", false}}},
        {"type 17 \"2\"", {{"type", false}, {"17", false}, {"2", true}}},
        {R"(intl sDate "a \"b\" \\ c")",
         {{"intl", false}, {"sDate", false}, {"a \"b\" \\ c", true}}},
        {R"(x "1\n2\r3\t4")", {{"x", false}, {"1\n2\r3\t4", true}}},
        {"dump # prints the window", {{"dump", false}}},
        {"dump# glued comment", {{"dump", false}}},
        {R"(type 3 "# no comment" # but this)",
         {{"type", false}, {"3", false}, {"# no comment", true}}},
        {R"(type 3 "")", {{"type", false}, {"3", false}, {"", true}}},
        {"type 3 \"Südkorea – 1:1\"", {{"type", false}, {"3", false}, {"Südkorea – 1:1", true}}},
        {"# only a comment", {}},
        {"", {}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(SplitLine(c.line, 1), c.words) << c.line;
    }
}

TEST(SplitLine, MalformedLinesNameTheirLine) {
    const char* cases[] = {
        R"(type 1 "open)",       // no closing quote
        R"(type 1 "ends in \)",  // escape at the end
        R"(type 1 "\x")",        // unknown escape
        R"(type 1 a"b")",        // quote inside a word
        R"(type 1 "a"b)",        // text glued to a word
    };
    for (const char* line : cases) {
        try {
            SplitLine(line, 42);
            // Reached only when no exception was thrown.
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScriptSyntaxError& e) {
            EXPECT_EQ(e.Line(), 42) << line;
        }
    }
}

TEST(Script, HandsOutStepsWithTheirLineNumbers) {
    Script script("\xEF\xBB\xBF# scenario\r\nstart\r\n\r\n   \n  # nothing\ncommand 201\ndump");
    std::optional<Step> a = script.Next();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->line, 2);
    EXPECT_EQ(a->words, (std::vector<Word>{{"start", false}}));
    std::optional<Step> b = script.Next();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->line, 6);
    EXPECT_EQ(b->words[1].text, "201");
    std::optional<Step> c = script.Next();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->line, 7);
    EXPECT_FALSE(script.Next());
    // After the end, the next line is the one after the last: seven lines give 8.
    EXPECT_EQ(script.NextLine(), 8);
}

TEST(Script, AMalformedLineFailsOnlyWhenReached) {
    // Neither building the script nor fetching the first step throws; a line is split only when
    // its turn comes.
    Script script("start\ntype 1 \"open\ndump\n");
    ASSERT_TRUE(script.Next());
    EXPECT_THROW(script.Next(), ScriptSyntaxError);
    // The broken line is consumed; the script goes on after it.
    std::optional<Step> next = script.Next();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->line, 3);
}

TEST(Quote, WritesTheEscapesTheScriptReads) {
    const std::pair<const char*, const char*> cases[] = {
        {"plain", R"("plain")"},
        {"a\"b", R"("a\"b")"},
        {"back\\slash", R"("back\\slash")"},
        {"Tab\there\nline\rcr", R"("Tab\there\nline\rcr")"},
        {"", R"("")"},
        {"Überraschung", "\"Überraschung\""},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(Quote(text), quoted);
        // Reading the quoted form back must give one word with the original text, so a transcript
        // line can be copied into a script.
        std::vector<Word> back = SplitLine(Quote(text), 1);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].text, text);
        EXPECT_TRUE(back[0].quoted);
    }
}

}  // namespace
}  // namespace platform::headless
