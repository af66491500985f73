#include "views/thirds_dialog.h"

#include "resources/dialogs/wmuu15_drittplazierte.h"
#include "resources/dialogs/wmuu17_losen_fuer_dritte.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/colors.h"
#include "views/rows.h"

namespace views {

using platform::kIdCancel;
using platform::kIdOk;
using resources::LoadString;

namespace {

namespace d = resources::ids::wmuu15;
namespace l = resources::ids::wmuu17;

namespace strings = resources::strings;

// The line for none, for one, or the count and the line for more.
std::string CountLine(int count, int none, int one, int more) {
    if (count == 0) return std::string(LoadString(none));
    if (count == 1) return std::string(LoadString(one));
    return ' ' + std::to_string(count) + ' ' + std::string(LoadString(more));
}

}  // namespace

std::string GroupListText(const model::GroupList& groups) {
    std::string text = " ";
    for (int i = 0; i < groups.size(); ++i) {
        if (i > 0) {
            text += i == groups.size() - 1
                        ? ' ' + std::string(LoadString(strings::kThirdsAnd)) + ' '
                        : ", ";
        }
        text += model::GroupLetter(groups[i]);
    }
    return text + ' ';
}

std::string InGroupsText(const model::GroupList& groups, int singular, int plural) {
    const bool one = groups.size() == 1;
    return std::string(LoadString(one ? strings::kThirdsInGroup : strings::kThirdsInGroups)) +
           GroupListText(groups) + std::string(LoadString(one ? singular : plural));
}

// --- the third-placed teams -----------------------------------------------------------------

ThirdsDialog::ThirdsDialog(platform::Window& parent, Session& session)
    : Dialog(parent, d::kName), session_(session) {
    OnNotify(d::kThirds, &ThirdsDialog::OnThirds);
    OnHelpButton(d::kHelp, session_.helpFile, resources::help::kThirds);
    OnCommand(d::kLots, &ThirdsDialog::CmLots);
}

void ThirdsDialog::SetupWindow() {
    Refresh();
}

void ThirdsDialog::Refresh() {
    platform::WindowHost& host = Host();
    const model::Tournament& t = session_.tournament;
    host.ResetContent(d::kThirds);
    host.SetText(d::kHeading, LoadString(strings::kThirdsHeading));

    model::GroupList incomplete, awaitingLots;
    for (int g = 1; g <= model::kGroupCount; ++g) {
        if (!t.Standings().GroupComplete(g)) incomplete.push_back(g);
        if (t.Standings().GroupAwaitsLots(g)) awaitingLots.push_back(g);
    }
    matchesOutstanding_ = !incomplete.empty();
    const std::string lineA = matchesOutstanding_
                                  ? InGroupsText(incomplete, strings::kThirdsStillToPlay,
                                                 strings::kThirdsStillToPlayPlural)
                                  : std::string(LoadString(strings::kThirdsAllPlayed));
    groupLotsPending_ = !awaitingLots.empty();
    std::string lineB = groupLotsPending_ ? InGroupsText(awaitingLots, strings::kThirdsOrderToDraw,
                                                         strings::kThirdsOrderToDrawPlural)
                                          : "";

    std::string lineC;
    thirdLotsNeeded_ = false;
    if (!matchesOutstanding_ && !groupLotsPending_) {
        if (!t.Thirds().OpenThirdGroups().empty()) {
            thirdLotsNeeded_ = true;
            lineC = LoadString(strings::kThirdsToDraw);
        } else if (!t.Thirds().AnyThirdLot()) {
            lineC = LoadString(strings::kThirdsFixed);
        } else {
            const int byLot = t.Thirds().CountThirdsQualifiedByLot();
            if (byLot >= 1 && byLot <= 4) lineC = LoadString(strings::kThirdsOneByLot + byLot - 1);
        }
    }
    // No empty line between the lines shown.
    if (lineB.empty()) lineB = std::move(lineC), lineC.clear();
    host.SetText(d::kStatusLine1, lineA);
    host.SetText(d::kStatusLine2, lineB);
    host.SetText(d::kStatusLine3, lineC);

    const RowBuilder rows(session_);
    for (int g = 1; g <= model::kGroupCount; ++g) {
        const Row row = rows.ThirdRow(g);
        host.SetTabStops(d::kThirds, row.Stops());
        host.AddString(d::kThirds, row.text);
    }
}

// The text arrives ready-made because callers assemble it from group lists; the caption is a
// string id.
void ThirdsDialog::Tell(const std::string& text, int caption) {
    Sys().MessageBox(this, text, LoadString(caption), platform::kMbOk);
}

// The list is for reading only.
void ThirdsDialog::OnThirds(int code) {
    (void)code;
    // Every notification clears the selection, whatever its code, so no row stays marked.
    Host().SetCurSel(d::kThirds, -1);
}

void ThirdsDialog::CmLots() {
    model::Tournament& t = session_.tournament;
    if (matchesOutstanding_) {
        const model::ThirdStatusCounts counts = t.Thirds().CountThirdStatuses();
        const bool known = counts.qualified == 4 && counts.eliminated == 2;
        Tell(std::string(
                 LoadString(known ? strings::kThirdsKnown : strings::kThirdsMatchesOutstanding)),
             strings::kCaptionThirdsLots);
        return;
    }
    if (groupLotsPending_) {
        model::GroupList needLots;
        for (int g = 1; g <= model::kGroupCount; ++g)
            if (t.Standings().GroupNeedsLots(g)) needLots.push_back(g);
        if (!t.Thirds().OpenThirdGroups().empty()) {
            Tell(InGroupsText(needLots, strings::kThirdsDrawFirst, strings::kThirdsDrawFirstPlural),
                 strings::kCaptionThirds);
        } else {
            Tell(std::string(LoadString(strings::kThirdsGroupsFixed)) +
                     InGroupsText(needLots, strings::kThirdsMustDraw, strings::kThirdsMustDraw),
                 strings::kCaptionThirds);
        }
        return;
    }
    if (!thirdLotsNeeded_) {
        if (!t.Thirds().AnyThirdLot()) {
            Tell(std::string(LoadString(strings::kThirdsUnique)), strings::kCaptionThirdsLots);
            return;
        }
        if (Sys().MessageBox(this, LoadString(strings::kThirdsDrawAgain),
                             LoadString(strings::kCaptionThirdsLots),
                             platform::kMbYesNo) != platform::kIdYes) {
            return;
        }
        const model::MatchRange round = model::MatchesOf(model::Round::RoundOf16);
        bool played = false;
        for (int m = round.first; m <= round.last; ++m)
            played |= t.Schedule().MatchAt(m).HasResult();
        if (played && Sys().MessageBox(this, LoadString(strings::kKnockoutResultsAtRisk),
                                       LoadString(strings::kCaptionThirdsLots),
                                       platform::kMbOkCancel) != kIdOk) {
            return;
        }
        t.ClearThirdLots(true);
    }
    {
        ThirdLotsDialog lots(*this, session_);
        lots.Execute();
    }
    Refresh();
}

platform::ControlColors ThirdsDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return GreenDialogColors(kind);
}

// --- the lots among the thirds --------------------------------------------------------------

ThirdLotsDialog::ThirdLotsDialog(platform::Window& parent, Session& session)
    : Dialog(parent, l::kName), session_(session) {
    OnCommand(l::kDraw, &ThirdLotsDialog::CmDraw);
    OnCommand(l::kCancel, &ThirdLotsDialog::CmCancel);
    OnNotify(l::kCandidates, &ThirdLotsDialog::OnCandidates);
    OnHelpButton(l::kHelp, session_.helpFile, resources::help::kThirdLots);
    OnCommand(l::kFinish, &ThirdLotsDialog::CmFinish);
    OnCommand(l::kAnnul, &ThirdLotsDialog::CmAnnul);
}

// Runs however the dialog was left, so the slots also follow a cancel that cleared the lots.
ThirdLotsDialog::~ThirdLotsDialog() {
    session_.tournament.RefreshKnockoutSlots();
}

void ThirdLotsDialog::SetupWindow() {
    Refresh();
}

void ThirdLotsDialog::Refresh() {
    platform::WindowHost& host = Host();
    const model::Tournament& t = session_.tournament;
    host.ResetContent(l::kCandidates);
    candidates_.clear();
    const model::ThirdTeamList open = t.Thirds().OpenThirdTeams();
    lotsNeeded_ = !open.empty();
    if (!lotsNeeded_) completed_ = true;

    const model::ThirdStatusCounts counts = t.Thirds().CountThirdStatuses();
    host.SetText(l::kQualifiedLine,
                 CountLine(counts.qualified, strings::kThirdLotsNoneQualified,
                           strings::kThirdLotsOneQualified, strings::kThirdLotsSomeQualified));
    host.SetText(l::kEliminatedLine,
                 CountLine(counts.eliminated, strings::kThirdLotsNoneEliminated,
                           strings::kThirdLotsOneEliminated, strings::kThirdLotsSomeEliminated));
    host.SetText(l::kChoiceLine, counts.open > 0
                                     ? std::string(LoadString(strings::kThirdLotsChooseAmong)) +
                                           ' ' + std::to_string(counts.open) + ' ' +
                                           std::string(LoadString(strings::kThirdLotsTeams))
                                     : std::string(LoadString(strings::kThirdLotsFinished)));
    if (!lotsNeeded_) return;
    for (int team : open) {
        // A group without a certain third offers nobody to choose.
        if (team == 0) continue;
        candidates_.push_back(team);
        host.AddString(l::kCandidates, t.Schedule().TeamAt(team).name);
    }
    if (!candidates_.empty()) host.SetCurSel(l::kCandidates, 0);
}

void ThirdLotsDialog::CmDraw() {
    if (!lotsNeeded_) {
        Sys().MessageBox(this, LoadString(strings::kThirdLotsUnambiguous),
                         LoadString(strings::kCaptionThirdLotsDraw), platform::kMbOk);
        return;
    }
    const int row = Host().CurSel(l::kCandidates);
    if (row < 0 || row >= static_cast<int>(candidates_.size())) return;
    const int team = candidates_[static_cast<std::size_t>(row)];
    const std::string text = std::string(session_.tournament.Schedule().TeamAt(team).name) +
                             std::string(LoadString(strings::kThirdLotsQualifies));
    if (Sys().MessageBox(this, text, LoadString(strings::kCaptionThirdLotsChoice),
                         platform::kMbOkCancel) != kIdOk)
        return;
    drawn_ = true;
    session_.tournament.ThirdWinsLot(team);
    Refresh();
}

// "&Abbrechen", Escape, the close box and "&Beenden" end here.
void ThirdLotsDialog::CmCancel() {
    const bool finishing = finishing_;
    finishing_ = false;
    if (!finishing) {
        if (drawn_) {
            if (Sys().MessageBox(this, LoadString(strings::kThirdLotsCancel),
                                 LoadString(strings::kCaptionThirdLotsCancel),
                                 platform::kMbOkCancel) != kIdOk) {
                return;
            }
            session_.tournament.ClearThirdLots(true);
        }
    } else if (drawn_ && !completed_) {
        Sys().MessageBox(this, LoadString(strings::kThirdLotsUnfinished),
                         LoadString(strings::kCaptionThirdLotsFinish), platform::kMbOk);
        return;
    }
    if (CanClose()) EndDialog(kIdCancel);
}

void ThirdLotsDialog::OnCandidates(int code) {
    if (code == platform::kListDblClick) CmDraw();
}

// Shares the closing path with CmCancel, which tells the two apart by this flag alone, so it must
// be set before the call.
void ThirdLotsDialog::CmFinish() {
    finishing_ = true;
    CmCancel();
}

void ThirdLotsDialog::CmAnnul() {
    if (Sys().MessageBox(this, LoadString(strings::kThirdLotsAnnul),
                         LoadString(strings::kCaptionThirdLotsAnnul),
                         platform::kMbYesNo) != platform::kIdYes) {
        return;
    }
    session_.tournament.ClearThirdLots(true);
    completed_ = false;
    drawn_ = false;
    Refresh();
}

platform::ControlColors ThirdLotsDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return GreenDialogColors(kind);
}

}  // namespace views
