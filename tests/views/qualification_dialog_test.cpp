// Who goes through on the headless backend: the example buttons follow the
// selected team's status, and an example names the lots its outcome needs.

#include "views/qualification_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "resources/dialogs/wmuu31_wer_kommt_weiter.h"
#include "resources/dialogs/wmuu32_beispiel_weiter.h"
#include "tests/model/fixtures.h"
#include "tests/views/dialog_run.h"
#include "tests/views/tournament_1994.h"

namespace views {
namespace {

namespace d = resources::ids::wmuu31;

using testing::DialogRun;
using testing::Press;

DialogRun RunWho(Session& session, const std::string& steps) {
    return testing::RunDialog<QualificationDialog>(steps, session);
}

// Takes the 1-based team number and sends the zero-based list index: Rußland is team 6, so index 5
// is selected, the same index its row carries in the dump.
std::string Select(int team) {
    return "select " + std::to_string(d::kTeams) + " " + std::to_string(team - 1) + "\n";
}

TEST(QualificationDialog, ExampleButtonsOnlyForOpenTeams) {
    Session session;
    views::testing::Play1994(session.tournament, 24);
    // Brasilien is sure of the round of 16, Rußland is still open.
    const DialogRun run = RunWho(session, Select(5) + "dump\n" + Select(6) + "dump\nclose\n");
    const std::string disabled = "3113 button \"Beispiel &weiter\" disabled";
    // The transcript holds one dump per selection, so positions tell them apart. This hit belongs
    // to Brasilien, the next window heading starts Rußland's dump, and from there on the disabled
    // button must not appear again.
    const auto first = run.transcript.find(disabled);
    ASSERT_NE(first, std::string::npos) << run.transcript;
    const auto second = run.transcript.find("window WMUU31", first);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(run.transcript.find(disabled, second), std::string::npos) << run.transcript;
    EXPECT_NE(run.transcript.find("5 \"B\\tRußland\\tnoch offen\\tDritter\""), std::string::npos);
}

TEST(QualificationDialog, ExamplesNameTheLotsTheyNeed) {
    struct Case {
        const char* name;
        model::Tournament state;
        int team;
        bool through;
        const char* row;
    };
    model::Tournament allDrawn;
    // With every match 0:0 all four teams of a group have 3 points and no goals, so nothing but a
    // lot can order them.
    for (int m = 1; m <= model::kGroupMatchCount; ++m) model::testing::Play(allDrawn, m, 0, 0);
    const Case cases[] = {
        {"four level teams in every group", allDrawn, 1, true,
         "Los: USA, Schweiz, Kolumbien und Rumänien gleichauf, USA muß Platz 1 erlosen"},
        {"six level thirds", model::testing::LevelThirds(), 3, false,
         "Los: Dritte Kolumbien, Kamerun, Spanien, Nigeria, Norwegen und Niederlande "
         "gleichauf, Kolumbien muß das Los verlieren"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session;
        // Each case works on its own copy in a new session, so nothing carries over to the next
        // case.
        session.tournament = c.state;
        // The example opens on top of the dialog: the dump catches its lots line, the first close
        // ends the example and the second the dialog itself.
        const DialogRun run = RunWho(
            session, Select(c.team) + Press(c.through ? d::kThroughExample : d::kOutExample) +
                         "dump\nclose\nclose\n");
        EXPECT_NE(run.transcript.find(c.row), std::string::npos) << run.transcript;
    }
}

}  // namespace
}  // namespace views
