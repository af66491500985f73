#include "views/thirds_dialog.h"

#include "resources/dialogs/wmuu15_drittplazierte.h"
#include "resources/dialogs/wmuu17_losen_fuer_dritte.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "views/colors.h"
#include "views/rows.h"

namespace views {

using platform::kIdCancel;
using platform::kIdOk;
using resources::LoadString;

namespace {

namespace d = resources::ids::wmuu15;
namespace l = resources::ids::wmuu17;

// Strings of the list of thirds.
constexpr int kTextRoundOf16Results = 39;
constexpr int kHeading = 881;
constexpr int kAllGroupMatchesPlayed = 882;
constexpr int kInGroup = 883;
constexpr int kInGroups = 884;
constexpr int kStillToPlay = 885;  // 886 for more groups
constexpr int kStillToPlayPlural = 886;
constexpr int kOrderToDraw = 887;
constexpr int kOrderToDrawPlural = 888;
constexpr int kQualifiedByLot = 889;  // 889..892: one to four teams
constexpr int kThirdsFixed = 893;
constexpr int kThirdsToDraw = 894;
constexpr int kDrawFirst = 895;
constexpr int kDrawFirstPlural = 896;
constexpr int kCaptionThirds = 897;
constexpr int kThirdGroupsFixed = 898;
constexpr int kToDraw = 901;
constexpr int kTextThirdsKnown = 902;
constexpr int kTextMatchesOutstanding = 903;
constexpr int kTextUnique = 904;
constexpr int kTextDrawAgain = 905;
constexpr int kCaptionLots = 906;
constexpr int kAnd = 907;

// Strings of the lots among the thirds.
constexpr int kNoneQualified = 944;
constexpr int kOneQualified = 945;
constexpr int kSomeQualified = 946;
constexpr int kNoneEliminated = 947;
constexpr int kOneEliminated = 948;
constexpr int kSomeEliminated = 949;
constexpr int kChooseAmong = 950;
constexpr int kTeams = 951;
constexpr int kLotsFinished = 952;
constexpr int kTextAnnul = 953;
constexpr int kCaptionAnnul = 954;
constexpr int kTextCancel = 955;
constexpr int kCaptionCancel = 956;
constexpr int kTextFinish = 957;
constexpr int kCaptionFinish = 958;
constexpr int kTextChoice = 959;
constexpr int kCaptionChoice = 960;
constexpr int kTextNoLots = 961;
constexpr int kCaptionDraw = 962;

// " Keine …", " Eine …" or " n  Mannschaften …".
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
            text += i == groups.size() - 1 ? ' ' + std::string(LoadString(kAnd)) + ' ' : ", ";
        }
        text += model::GroupLetter(groups[i]);
    }
    return text + ' ';
}

std::string InGroupsText(const model::GroupList& groups, int singular, int plural) {
    const bool one = groups.size() == 1;
    return std::string(LoadString(one ? kInGroup : kInGroups)) + GroupListText(groups) +
           std::string(LoadString(one ? singular : plural));
}

// --- the third-placed teams -----------------------------------------------------------------

ThirdsDialog::ThirdsDialog(platform::Window& parent, Session& session)
    : Dialog(parent, d::kName), session_(session) {
    OnNotify(d::kThirds, &ThirdsDialog::OnThirds);
    OnCommand(d::kHelp, &ThirdsDialog::CmHelp);
    OnCommand(d::kLots, &ThirdsDialog::CmLots);
}

void ThirdsDialog::SetupWindow() {
    Refresh();
}

void ThirdsDialog::Refresh() {
    platform::WindowHost& host = Host();
    const model::Tournament& t = session_.tournament;
    host.ResetContent(d::kThirds);
    host.SetText(d::kHeading, LoadString(kHeading));

    model::GroupList incomplete, awaitingLots;
    for (int g = 1; g <= model::kGroupCount; ++g) {
        if (!t.Standings().GroupComplete(g)) incomplete.push_back(g);
        if (t.Standings().GroupAwaitsLots(g)) awaitingLots.push_back(g);
    }
    matchesOutstanding_ = !incomplete.empty();
    const std::string lineA = matchesOutstanding_
                                  ? InGroupsText(incomplete, kStillToPlay, kStillToPlayPlural)
                                  : std::string(LoadString(kAllGroupMatchesPlayed));
    groupLotsPending_ = !awaitingLots.empty();
    std::string lineB =
        groupLotsPending_ ? InGroupsText(awaitingLots, kOrderToDraw, kOrderToDrawPlural) : "";

    std::string lineC;
    thirdLotsNeeded_ = false;
    if (!matchesOutstanding_ && !groupLotsPending_) {
        if (!t.Thirds().OpenThirdGroups().empty()) {
            thirdLotsNeeded_ = true;
            lineC = LoadString(kThirdsToDraw);
        } else if (!t.Thirds().AnyThirdLot()) {
            lineC = LoadString(kThirdsFixed);
        } else {
            const int byLot = t.Thirds().CountThirdsQualifiedByLot();
            if (byLot >= 1 && byLot <= 4) lineC = LoadString(kQualifiedByLot + byLot - 1);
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

void ThirdsDialog::Tell(const std::string& text, int caption) {
    Sys().MessageBox(this, text, LoadString(caption), platform::kMbOk);
}

// The list is for reading only.
void ThirdsDialog::OnThirds(int code) {
    (void)code;
    Host().SetCurSel(d::kThirds, -1);
}

void ThirdsDialog::CmHelp() {
    Sys().Help(session_.helpFile, platform::HelpCommand::Context, resources::help::kThirds);
}

void ThirdsDialog::CmLots() {
    model::Tournament& t = session_.tournament;
    if (matchesOutstanding_) {
        const model::ThirdStatusCounts counts = t.Thirds().CountThirdStatuses();
        const bool known = counts.qualified == 4 && counts.eliminated == 2;
        Tell(std::string(LoadString(known ? kTextThirdsKnown : kTextMatchesOutstanding)),
             kCaptionLots);
        return;
    }
    if (groupLotsPending_) {
        model::GroupList needLots;
        for (int g = 1; g <= model::kGroupCount; ++g)
            if (t.Standings().GroupNeedsLots(g)) needLots.push_back(g);
        if (!t.Thirds().OpenThirdGroups().empty()) {
            Tell(InGroupsText(needLots, kDrawFirst, kDrawFirstPlural), kCaptionThirds);
        } else {
            Tell(std::string(LoadString(kThirdGroupsFixed)) +
                     InGroupsText(needLots, kToDraw, kToDraw),
                 kCaptionThirds);
        }
        return;
    }
    if (!thirdLotsNeeded_) {
        if (!t.Thirds().AnyThirdLot()) {
            Tell(std::string(LoadString(kTextUnique)), kCaptionLots);
            return;
        }
        if (Sys().MessageBox(this, LoadString(kTextDrawAgain), LoadString(kCaptionLots),
                             platform::kMbYesNo) != platform::kIdYes) {
            return;
        }
        const model::MatchRange round = model::MatchesOf(model::Round::RoundOf16);
        bool played = false;
        for (int m = round.first; m <= round.last; ++m)
            played |= t.Schedule().MatchAt(m).HasResult();
        if (played && Sys().MessageBox(this, LoadString(kTextRoundOf16Results),
                                       LoadString(kCaptionLots), platform::kMbOkCancel) != kIdOk) {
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
    OnCommand(l::kHelp, &ThirdLotsDialog::CmHelp);
    OnCommand(l::kFinish, &ThirdLotsDialog::CmFinish);
    OnCommand(l::kAnnul, &ThirdLotsDialog::CmAnnul);
}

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
                 CountLine(counts.qualified, kNoneQualified, kOneQualified, kSomeQualified));
    host.SetText(l::kEliminatedLine,
                 CountLine(counts.eliminated, kNoneEliminated, kOneEliminated, kSomeEliminated));
    host.SetText(l::kChoiceLine, counts.open > 0 ? std::string(LoadString(kChooseAmong)) + ' ' +
                                                       std::to_string(counts.open) + ' ' +
                                                       std::string(LoadString(kTeams))
                                                 : std::string(LoadString(kLotsFinished)));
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
        Sys().MessageBox(this, LoadString(kTextNoLots), LoadString(kCaptionDraw), platform::kMbOk);
        return;
    }
    const int row = Host().CurSel(l::kCandidates);
    if (row < 0 || row >= static_cast<int>(candidates_.size())) return;
    const int team = candidates_[static_cast<std::size_t>(row)];
    const std::string text = std::string(session_.tournament.Schedule().TeamAt(team).name) +
                             std::string(LoadString(kTextChoice));
    if (Sys().MessageBox(this, text, LoadString(kCaptionChoice), platform::kMbOkCancel) != kIdOk)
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
            if (Sys().MessageBox(this, LoadString(kTextCancel), LoadString(kCaptionCancel),
                                 platform::kMbOkCancel) != kIdOk) {
                return;
            }
            session_.tournament.ClearThirdLots(true);
        }
    } else if (drawn_ && !completed_) {
        Sys().MessageBox(this, LoadString(kTextFinish), LoadString(kCaptionFinish),
                         platform::kMbOk);
        return;
    }
    if (CanClose()) EndDialog(kIdCancel);
}

void ThirdLotsDialog::OnCandidates(int code) {
    if (code == platform::kListDblClick) CmDraw();
}

void ThirdLotsDialog::CmHelp() {
    Sys().Help(session_.helpFile, platform::HelpCommand::Context, resources::help::kThirdLots);
}

void ThirdLotsDialog::CmFinish() {
    finishing_ = true;
    CmCancel();
}

void ThirdLotsDialog::CmAnnul() {
    if (Sys().MessageBox(this, LoadString(kTextAnnul), LoadString(kCaptionAnnul),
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
