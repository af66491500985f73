// The refusals and questions of "&Losen" in the list of thirds on the headless
// backend, for states that take many results to reach by hand, and the group
// list texts the lines are made of.

#include "views/thirds_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "platform/headless/headless_services.h"
#include "resources/dialogs/wmuu15_drittplazierte.h"
#include "resources/dialogs/wmuu17_losen_fuer_dritte.h"
#include "tests/model/fixtures.h"
#include "tests/views/dialog_run.h"

namespace views {
namespace {

using model::testing::PlayRows;
namespace d = resources::ids::wmuu15;
namespace l = resources::ids::wmuu17;

using testing::DialogRun;
using testing::Press;

DialogRun RunThirds(Session& session, const std::string& steps) {
    return testing::RunDialog<ThirdsDialog>(steps, session);
}

// Every group ends in row order; the third of group g has 3 points and goals
// thirdGoals[g]:2 (so the higher, the better), or :3 where secondBeatsThird is 2.
model::Tournament RowOrder(const std::array<int, 7>& thirdGoals, int weakGroup = 0) {
    model::Tournament t;
    for (int g = 1; g <= model::kGroupCount; ++g) {
        PlayRows(t, g, 0, 1, 1, 0);
        PlayRows(t, g, 0, 2, 1, 0);
        PlayRows(t, g, 0, 3, 1, 0);
        PlayRows(t, g, 1, 2, g == weakGroup ? 2 : 1, 0);
        PlayRows(t, g, 1, 3, 1, 0);
        PlayRows(t, g, 2, 3, thirdGoals[static_cast<std::size_t>(g)], 0);
    }
    return t;
}

TEST(ThirdsDialog, GroupListTexts) {
    auto list = [](std::initializer_list<int> groups) {
        model::GroupList l;
        for (int g : groups) l.push_back(g);
        return l;
    };
    EXPECT_EQ(GroupListText(list({4})), " D ");
    EXPECT_EQ(GroupListText(list({1, 2})), " A und B ");
    EXPECT_EQ(GroupListText(list({1, 3, 6})), " A, C und F ");
    EXPECT_EQ(InGroupsText(list({4}), 885, 886), " In der Gruppe D muß noch gespielt werden");
    EXPECT_EQ(InGroupsText(list({1, 3, 6}), 887, 888),
              " In den Gruppen A, C und F muß die Rangfolge ausgelost werden");
}

TEST(ThirdsDialog, LotsRefusedWhileMatchesOrGroupLotsAreOutstanding) {
    struct Case {
        const char* name;
        std::function<model::Tournament()> state;
        const char* box;
    };
    const Case cases[] = {
        {"no result yet", [] { return model::Tournament(); },
         "box \"Losverfahren\" \"Es fanden noch nicht alle Gruppenspiele statt.\" OK"},
        {"a match open, the four thirds known",
         [] {
             model::Tournament t = RowOrder({0, 1, 2, 3, 4, 5, 6});
             t.SetResult(model::testing::MatchOfRows(t, 1, 0, 1), -1, -1, -1, -1);
             return t;
         },
         "box \"Losverfahren\" \"Es fanden noch nicht alle Gruppenspiele statt.\\nDie Gruppen, "
         "aus denen die qualifizierten\\nGruppendritten kommen, stehen schon fest.\" OK"},
        {"one group to draw, thirds open",
         [] {
             model::Tournament t = model::testing::LevelThirds();
             t.ClearGroupLots(1);
             return t;
         },
         "box \"Drittplazierte Mannschaften\" \" In der Gruppe A muß zuerst gelost werden\" OK"},
        {"every group to draw",
         [] {
             model::Tournament t;
             for (int m = 1; m <= model::kGroupCount * 6; ++m) t.SetResult(m, 0, 0, -1, -1);
             return t;
         },
         "box \"Drittplazierte Mannschaften\" \" In den Gruppen A, B, C, D, E und F muß zuerst "
         "gelost werden\" OK"},
        {"one group to draw, thirds known",
         [] {
             model::Tournament t = RowOrder({0, 1, 2, 3, 4, 5, 6});
             // Both A teams on top level: first place needs lots, the third is out.
             t.SetResult(model::testing::MatchOfRows(t, 1, 0, 1), 0, 0, -1, -1);
             return t;
         },
         "box \"Drittplazierte Mannschaften\" \"Die Gruppen, aus denen die qualifizierten "
         "Gruppendritten\\nkommen, stehen fest.\\n In der Gruppe A muß gelost werden.\" OK"},
        {"nothing to draw",
         [] {
             return RowOrder({0, 1, 2, 3, 4, 5, 6});
         },
         "box \"Losverfahren\" \"Die Auswahl der drittplazierten Mannschaften ist eindeutig.\" OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.tournament = c.state();
        const std::uint64_t changes = s.tournament.ResultChangeCount();
        const DialogRun run = RunThirds(s, Press(d::kLots) + "answer OK\n" + Press(d::kClose));
        ASSERT_EQ(run.status, 0) << run.transcript;
        EXPECT_NE(run.transcript.find(c.box), std::string::npos) << run.transcript;
        EXPECT_EQ(run.transcript.find("open " + std::string(l::kName)), std::string::npos);
        EXPECT_EQ(s.tournament.ResultChangeCount(), changes);
    }
}

// The thirds of A and B sure, those of C, D and E level, F's out; the draw
// made for Spanien and Nigeria, and match 38 (which no third plays) played.
Session DrawnWithARoundOf16Result() {
    Session s;
    s.tournament = RowOrder({0, 3, 3, 1, 1, 1, 1}, 6);
    s.tournament.ThirdWinsLot(11);
    s.tournament.ThirdWinsLot(15);
    s.tournament.SetResult(38, 1, 0, -1, -1);
    return s;
}

TEST(ThirdsDialog, DrawingAgainAsksAboutTheRoundOf16) {
    Session s = DrawnWithARoundOf16Result();
    ASSERT_EQ(s.tournament.Thirds().CountThirdsQualifiedByLot(), 2);
    const std::string again = Press(d::kLots) + "answer YES\n";
    DialogRun run = RunThirds(s, again + "answer CANCEL\n" + Press(d::kClose));
    ASSERT_EQ(run.status, 0) << run.transcript;
    EXPECT_NE(run.transcript.find("box \"Losverfahren\" \"Sollen die früheren Eingaben gelöscht "
                                  "werden\\nund soll neu gelost werden?\" YESNO -> YES\n"
                                  "box \"Losverfahren\""),
              std::string::npos)
        << run.transcript;
    EXPECT_EQ(run.transcript.find("open " + std::string(l::kName)), std::string::npos);
    EXPECT_EQ(s.tournament.Thirds().CountThirdsQualifiedByLot(), 2);

    // OK clears the draw and opens the lots; finishing with nothing drawn closes at once.
    run =
        RunThirds(s, again + "answer OK\ndump\n" + Press(l::kFinish) + "dump\n" + Press(d::kClose));
    ASSERT_EQ(run.status, 0) << run.transcript;
    EXPECT_NE(run.transcript.find("  2733 static \" Wählen Sie unter 3 Mannschaften\"\n"),
              std::string::npos)
        << run.transcript;
    EXPECT_NE(run.transcript.find("closed " + std::string(l::kName) + " 2\n"), std::string::npos);
    EXPECT_FALSE(s.tournament.Thirds().AnyThirdLot());
    EXPECT_NE(run.transcript.find("  2533 static \" Unter den drittplazierten Mannschaften muß "
                                  "gelost werden\"\n"),
              std::string::npos)
        << run.transcript;
}

TEST(ThirdsDialog, CancellingADrawUndoesItAndTheSlotsFollow) {
    Session s;
    s.tournament = RowOrder({0, 3, 3, 1, 1, 1, 1}, 6);
    const DialogRun run =
        RunThirds(s, Press(d::kLots) + Press(l::kDraw) + "answer OK\n" + Press(l::kDraw) +
                         "answer OK\n" + Press(l::kCancel) + "answer OK\n" + Press(d::kClose));
    ASSERT_EQ(run.status, 0) << run.transcript;
    EXPECT_FALSE(s.tournament.Thirds().AnyThirdLot());
    // Once the dialog has gone, the round of 16 has no third of C, D or E.
    for (int m : {37, 40, 42, 43}) {
        const int third = s.tournament.Schedule().MatchAt(m).team2;
        EXPECT_TRUE(third == 0 || third == 3 || third == 7) << m << ": " << third;
    }
}

}  // namespace
}  // namespace views
