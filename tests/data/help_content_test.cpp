// The shipped wm.hlp: it parses, the program finds every topic it opens, the
// contents reach every topic, and each team portrait belongs to its team.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/helpfile.h"
#include "resources/help_contexts.h"

namespace {

using platform::HelpFile;
using platform::HelpTopic;

// Gives all tests the same parsed file. The static is filled on the first call, so a load error is
// reported once, in whichever test calls first.
const HelpFile& Shipped() {
    static const std::optional<HelpFile> file = [] {
        std::string error;
        auto loaded = HelpFile::Load(std::string(TW_APP_DIR) + "/wm.hlp", &error);
        EXPECT_TRUE(loaded) << error;
        return loaded;
    }();
    // The fallback spares the tests from dereferencing an empty optional; they go on and fail on
    // the topics it lacks. Its text must stay acceptable to Parse, whose result is dereferenced
    // without a check.
    if (!file) {
        static const HelpFile empty = *HelpFile::Parse("@index 1\n@helponhelp 1\n@topic 1 x\n");
        return empty;
    }
    return *file;
}

// Link 0 marks a span without a link. The set drops repeated links, so callers can compare it
// directly with the expected topics.
std::set<int> Links(const HelpTopic& topic) {
    std::set<int> links;
    for (const auto& paragraph : topic.paragraphs) {
        for (const auto& span : paragraph.spans) {
            if (span.link != 0) links.insert(span.link);
        }
    }
    return links;
}

// Spans are joined without a separator, so a phrase that is partly a link or differently styled is
// still found. The line feed after each paragraph prevents matches across two of them.
std::string PlainText(const HelpTopic& topic) {
    std::string text;
    for (const auto& paragraph : topic.paragraphs) {
        for (const auto& span : paragraph.spans) text += span.text;
        text += '\n';
    }
    return text;
}

TEST(HelpContentTest, EveryContextTheProgramOpensHasATopicWithText) {
    const HelpFile& file = Shipped();
    for (int context : resources::help::kAllContexts) {
        SCOPED_TRACE(context);
        const HelpTopic* topic = file.Find(context);
        ASSERT_NE(topic, nullptr);
        EXPECT_FALSE(topic->title.empty());
        // A topic with only a heading or a line of links tells the user nothing.
        EXPECT_GE(PlainText(*topic).size(), 80u);
    }
}

TEST(HelpContentTest, IndexAndHelpOnHelpExistAndTheIndexReachesEveryTopic) {
    const HelpFile& file = Shipped();
    const HelpTopic* index = file.Index();
    ASSERT_NE(index, nullptr);
    ASSERT_NE(file.HelpOnHelp(), nullptr);
    EXPECT_NE(index->context, file.HelpOnHelp()->context);

    // Only direct links count: a topic that can be reached just through another topic is reported
    // as missing from the index.
    std::set<int> links = Links(*index);
    for (const HelpTopic& topic : file.Topics()) {
        if (topic.context == index->context) continue;
        EXPECT_TRUE(links.count(topic.context)) << topic.context << " " << topic.title;
    }
}

// The teams in the order of the teams dialog; "Info" opens 400 + team.
constexpr std::array<std::string_view, 25> kTeamNames = {
    "",          "USA",       "Schweiz",  "Kolumbien",   "Rumänien",
    "Brasilien", "Rußland",   "Kamerun",  "Schweden",    "Deutschland",
    "Bolivien",  "Spanien",   "Südkorea", "Argentinien", "Griechenland",
    "Nigeria",   "Bulgarien", "Italien",  "Irland",      "Norwegen",
    "Mexiko",    "Belgien",   "Marokko",  "Niederlande", "Saudi-Arabien",
};

TEST(HelpContentTest, EachTeamPortraitNamesItsTeamGroupAndOpponents) {
    const HelpFile& file = Shipped();
    // Starts at 1 because the empty entry 0 is a filler that lets the team number index the names
    // directly.
    for (int team = 1; team <= 24; ++team) {
        SCOPED_TRACE(kTeamNames[team]);
        const HelpTopic* topic = file.Find(resources::help::TeamTopic(team));
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(topic->title, kTeamNames[team]);

        // Four teams in a row form a group. Team 9 gives (9 - 1) / 4 + 1 = 3, so its text must
        // contain "Gruppe C mit".
        int group = (team - 1) / 4 + 1;
        std::string groupLine = std::string("Gruppe ") + char('A' + group - 1) + " mit";
        EXPECT_NE(PlainText(*topic).find(groupLine), std::string::npos);

        // Links to other portraits go exactly to the three group opponents.
        std::set<int> teamLinks;
        for (int link : Links(*topic)) {
            // Links to topics other than portraits are allowed and ignored. The range test relies
            // on the portraits having consecutive context numbers.
            if (link >= resources::help::TeamTopic(1) && link <= resources::help::TeamTopic(24)) {
                teamLinks.insert(link);
            }
        }
        std::set<int> opponents;
        // Group 3 covers teams 9 to 12, which leaves 10, 11 and 12 as the opponents of team 9.
        // Comparing whole sets catches a missing opponent as well as a link to a foreign team or
        // to the portrait itself.
        for (int other = 4 * group - 3; other <= 4 * group; ++other) {
            if (other != team) opponents.insert(resources::help::TeamTopic(other));
        }
        EXPECT_EQ(teamLinks, opponents);
    }
}

}  // namespace
