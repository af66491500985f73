/*
 * Shows one match over a painted pitch and takes its result through several checks before storing
 * it. SetupWindow fills the controls from the match and sets scale_, which painting uses to place
 * flags and labels. On OK, CmOk first runs ValidateEntry, which leaves the checked numbers in the
 * four entry members; they count only once it answers Accept. ConfirmWarnings then weighs them
 * against the stored result, and SetResult is called last. A missing number is −1 in the fields'
 * values, the entry members and the stored result alike. The wait cursor flag links CmOk with both
 * ways the dialog can end.
 */
#include "views/match_info_dialog.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "resources/dialogs/wmuu01_spiele_alle_info.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "timezones/kickoff.h"
#include "views/bracket.h"
#include "views/colors.h"
#include "views/picture.h"
#include "views/rows.h"

namespace views {

using platform::kIdCancel;
using platform::kIdOk;
using resources::LoadString;

namespace {

// Controls.
using resources::ids::wmuu01::kCapacity;
using resources::ids::wmuu01::kCity;
using resources::ids::wmuu01::kCode1;
using resources::ids::wmuu01::kCode2;
using resources::ids::wmuu01::kColon;
using resources::ids::wmuu01::kGoals1;
using resources::ids::wmuu01::kGoals2;
using resources::ids::wmuu01::kHeading;
using resources::ids::wmuu01::kHelp;
using resources::ids::wmuu01::kLocalDate;
using resources::ids::wmuu01::kLocalTime;
using resources::ids::wmuu01::kPenalties1;
using resources::ids::wmuu01::kPenalties2;
using resources::ids::wmuu01::kReferenceDate;
using resources::ids::wmuu01::kReferenceTime;
using resources::ids::wmuu01::kShootOutLabel;
using resources::ids::wmuu01::kStadium;
using resources::ids::wmuu01::kTeam1;
using resources::ids::wmuu01::kTeam1Flag;
using resources::ids::wmuu01::kTeam2;
using resources::ids::wmuu01::kTeam2Flag;

// SetupWindow gives each of these fields its length limit and digit filter, and ValidateEntry
// blanks them all when a team is still unknown.
constexpr int kEntryFields[] = {kGoals1, kGoals2, kPenalties1, kPenalties2};
constexpr int kFieldChars = 2;

namespace strings = resources::strings;

constexpr const char* kParagraph = "\r\n\r\n";

// The value of an entry field: −1 when empty. The fields take two digits at
// most; anything else that reached them reads as far as it is a number.
int FieldValue(std::string_view text) {
    // Cutting to two characters bounds the value at 99: "123" reads as 12 and "7x" as 7. For "" or
    // "x" from_chars reports an error, and "-5" parses but is negative, so all three end as −1.
    text = text.substr(0, kFieldChars);
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return error == std::errc() && value >= 0 ? value : -1;
}

// The counterpart of FieldValue: −1 turns back into an empty text, so a missing number never shows
// up as "-1".
std::string Number(int value) {
    return value < 0 ? std::string() : std::to_string(value);
}

// Pixel positions of the pitch, a field of 105 × 70 metres scaled into the window.
class Pitch {
  public:
    static constexpr double kLength = 105.0;
    static constexpr double kWidth = 70.0;

    explicit Pitch(const platform::Rect& client) {
        const double w = client.Width();
        const double h = client.Height();
        // Takes the smaller of the two possible scales, compared by cross-multiplying, so that the
        // pitch fits both ways. A client of 700 × 700 gives 630 / 105 = 6 pixels a metre, limited
        // by the width; 1050 × 600 gives 540 / 70, about 7.7, limited by the height.
        scale_ = 0.9 * h * kLength < 0.9 * w * kWidth ? 0.9 * h / kWidth : 0.9 * w / kLength;
        // Half of the space left over goes on either side. At 700 × 700 the pitch is 630 × 420
        // pixels, so it starts 35 pixels from the left and 140 from the top.
        x0_ = client.left + (w - kLength * scale_) / 2.0;
        y0_ = client.top + (h - kWidth * scale_) / 2.0;
    }
    // A point in metres, with an extra offset in whole pixels added before rounding.
    platform::Point operator()(double x, double y, int dxPixels = 0, int dyPixels = 0) const {
        // The pixel offset is added after scaling, so it keeps its size in every window, while the
        // metres grow and shrink with it.
        return {static_cast<int>(std::lround(x0_ + x * scale_ + dxPixels)),
                static_cast<int>(std::lround(y0_ + y * scale_ + dyPixels))};
    }

  private:
    double scale_ = 1.0;
    double x0_ = 0.0;
    double y0_ = 0.0;
};

// The span only views the caller's list, which lives until the call has ended; nothing here may
// keep it longer.
void Lines(platform::Canvas& dc, std::initializer_list<platform::Point> points) {
    dc.Polyline(std::span<const platform::Point>(points.begin(), points.size()));
}

// The two corners span the box around the whole ellipse; start and end pick the part of it that is
// drawn. Swapping start and end draws the other part.
void Arc(platform::Canvas& dc, platform::Point corner1, platform::Point corner2,
         platform::Point start, platform::Point end) {
    dc.Arc(corner1.x, corner1.y, corner2.x, corner2.y, start.x, start.y, end.x, end.y);
}

// A filled spot of two pixels around a point.
void Spot(platform::Canvas& dc, const Pitch& at, double x, double y) {
    // Both corners are offset in pixels, not metres, so the spot stays equally small at any scale.
    const platform::Point a = at(x, y, -2, -2);
    const platform::Point b = at(x, y, 2, 2);
    dc.Ellipse(a.x, a.y, b.x, b.y);
}

}  // namespace

// --- construction -------------------------------------------------------------------

MatchInfoDialog::MatchInfoDialog(platform::Window& parent, Session& session, int match)
    : Dialog(parent, resources::ids::wmuu01::kName),
      session_(session),
      match_(std::clamp(match, 1, model::kMatchCount)) {
    // match_ is already clamped to a valid number here, so the lookups by match number need no
    // check of their own. Only a group match adds something to its heading, the letter of its
    // group.
    switch (model::RoundOfMatch(match_)) {
        case model::Round::Group:
            headingText_ = std::string(LoadString(strings::kHeadingGroupMatch)) + ' ' +
                           model::GroupLetter(session_.tournament.Schedule().GroupOfMatch(match_));
            break;
        case model::Round::RoundOf16:
            headingText_ = LoadString(strings::kHeadingRoundOf16);
            break;
        case model::Round::QuarterFinal:
            headingText_ = LoadString(strings::kHeadingQuarterFinal);
            break;
        case model::Round::SemiFinal:
            headingText_ = LoadString(strings::kHeadingSemiFinal);
            break;
        case model::Round::ThirdPlace:
            headingText_ = LoadString(strings::kHeadingThirdPlace);
            break;
        case model::Round::Final:
            headingText_ = LoadString(strings::kHeadingFinal);
            break;
    }
    // Replaces the plain closing on OK: the dialog now ends only where CmOk decides so.
    OnCommand(kIdOk, &MatchInfoDialog::CmOk);
    OnHelpButton(kHelp, session_.helpFile, resources::help::kMatchInfo);
}

// A dialog unwound before its end still gives the cursor back.
MatchInfoDialog::~MatchInfoDialog() {
    RestoreCursor();
}

// Gives the cursor back as soon as the window goes. The destructor calls the same method again,
// which then finds the flag cleared and does nothing.
void MatchInfoDialog::OnDestroy() {
    RestoreCursor();
}

// May be called any number of times: waitCursor_ records whether this dialog changed the cursor,
// so a cursor it did not set is left alone.
void MatchInfoDialog::RestoreCursor() {
    if (!waitCursor_) return;
    waitCursor_ = false;
    Sys().SetCursor(platform::Cursor::Normal);
}

// --- set-up ---------------------------------------------------------------------------

void MatchInfoDialog::SetupWindow() {
    platform::WindowHost& host = Host();
    // Pixels per template unit: a client 600 pixels wide over a template width of 300 gives 2.0.
    // The factor comes from the width but serves both directions in Paint and ClearBehind, and it
    // is not computed again later.
    scale_ = static_cast<double>(ClientRect().Width()) / Template()->cx;
    for (int id : kEntryFields) {
        host.LimitText(id, kFieldChars);
        host.SetDigitsOnly(id, true);
    }

    const model::Tournament& t = session_.tournament;
    const model::Match& match = CurrentMatch();
    // A group match gets an empty label rather than a hidden one. Paint reads this text back, and
    // with nothing in it ClearBehind leaves the centre circle whole.
    host.SetText(kShootOutLabel,
                 IsKnockout() ? LoadString(strings::kShootOut) : std::string_view());
    host.SetText(kTeam1, TeamOrSlotLabel(t, match_, 1));
    host.SetText(kCode1,
                 match.team1 > 0 ? t.Schedule().TeamAt(match.team1).code : std::string_view());
    host.SetText(kTeam2, TeamOrSlotLabel(t, match_, 2));
    host.SetText(kCode2,
                 match.team2 > 0 ? t.Schedule().TeamAt(match.team2).code : std::string_view());
    const model::MatchResult& stored = match.result;
    // The first number speaks for the pair: with goals1 at −1 both goal fields stay empty, and the
    // penalties follow the same rule.
    const bool hasGoals = stored.goals1 >= 0;
    host.SetText(kGoals1, hasGoals ? Number(stored.goals1) : std::string());
    host.SetText(kGoals2, hasGoals ? Number(stored.goals2) : std::string());
    const bool hasPenalties = stored.penalties1 >= 0;
    host.SetText(kPenalties1, hasPenalties ? Number(stored.penalties1) : std::string());
    host.SetText(kPenalties2, hasPenalties ? Number(stored.penalties2) : std::string());
    host.SetText(kHeading, headingText_);

    const std::string clock(LoadString(strings::kOClock));
    const timezones::KickoffText reference =
        timezones::FormatKickoff(match.hour, match.minute, session_.referenceOffsetHours,
                                 session_.referenceOffsetMinutes, session_.regional);
    host.SetText(kReferenceTime, ' ' + reference.text + ' ' + clock);
    // The shift moves the date along with the converted time: with match.day 10 and a dayShift of
    // 1, the reference line shows day 11 and the venue's line below shows day 10.
    host.SetText(kReferenceDate,
                 ' ' + MatchDateText(match.day + reference.dayShift, session_.regional));
    const model::Venue& venue = t.Schedule().VenueAt(match.venue);
    // The same stored kickoff, converted with the venue's offset from New York. Only the text of
    // the answer is used, since the venue's date comes straight from match.day.
    const timezones::KickoffText local = timezones::FormatKickoff(
        match.hour, match.minute, venue.offsetFromNewYork, 0, session_.regional);
    host.SetText(kLocalTime, local.text + ' ' + clock);
    // The venue's date is the match day; it needs a line of its own only when
    // the reference zone has already moved on to the next day.
    if (reference.dayShift > 0) {
        host.SetText(kLocalDate, MatchDateText(match.day, session_.regional));
        host.Show(kLocalDate, true);
    } else {
        host.SetText(kLocalDate, "");
        host.Show(kLocalDate, false);
    }
    host.SetText(kCity, ' ' + std::string(venue.city));
    host.SetText(kStadium, ' ' + std::string(venue.stadium));
    host.SetText(kCapacity, ' ' + std::to_string(venue.capacity));

    // The template already puts the shoot-out fields after the goals in the tab order.
    host.Show(kPenalties1, IsKnockout());
    host.Show(kPenalties2, IsKnockout());
}

// --- checking the entry -------------------------------------------------------------------

int MatchInfoDialog::Ask(int textId, int captionId, unsigned buttons) {
    return Ask(std::string(LoadString(textId)), captionId, buttons);
}

// Answers the id of the button pressed. Callers that ask for confirmation compare it with kIdOk,
// so every other answer counts as a refusal.
int MatchInfoDialog::Ask(const std::string& text, int captionId, unsigned buttons) {
    return Sys().MessageBox(this, text, LoadString(captionId), buttons);
}

// The steps run from the emptiest entry to the fullest, and each relies on the ones before having
// returned. The entry members are written in steps 2 and 4, before the last confirmation, so after
// Stay or Nothing they may hold numbers that were never accepted.
MatchInfoDialog::Outcome MatchInfoDialog::ValidateEntry() {
    const model::Tournament& t = session_.tournament;
    const model::Match& match = CurrentMatch();
    platform::WindowHost& host = Host();
    const std::string goals1Text = host.Text(kGoals1);
    const std::string goals2Text = host.Text(kGoals2);
    // A group match has no shoot-out: its hidden fields count as empty.
    const std::string penalties1Text = IsKnockout() ? host.Text(kPenalties1) : std::string();
    const std::string penalties2Text = IsKnockout() ? host.Text(kPenalties2) : std::string();
    const int goals1 = FieldValue(goals1Text);
    const int goals2 = FieldValue(goals2Text);
    const int penalties1 = FieldValue(penalties1Text);
    const int penalties2 = FieldValue(penalties2Text);
    // Counts the filled fields of each pair, 0 to 2: goals "2" and "" read as 2 and −1 and count
    // 1. A typed 0 counts as filled.
    const int goalFields = (goals1 >= 0) + (goals2 >= 0);
    const int penaltyFields = (penalties1 >= 0) + (penalties2 >= 0);

    // The line quoted in the confirmation boxes, extended as the checks go on. A drawn knockout
    // match ends up as "AAA - BBB   1 : 1 (4 : 3)".
    std::string matchText =
        match.team1 > 0 ? std::string(t.Schedule().TeamAt(match.team1).code) : "---";
    matchText +=
        match.team2 > 0 ? " - " + std::string(t.Schedule().TeamAt(match.team2).code) : " : ---";

    // 1. No result before both teams are known.
    if ((match.team1 == 0 || match.team2 == 0) && goalFields + penaltyFields > 0) {
        Ask(strings::kTooEarly, strings::kCaptionTooEarly, platform::kMbOk);
        // Without the blanking, the next OK would run into the same refusal. The loop also covers
        // the shoot-out fields that a group match hides.
        for (int id : kEntryFields) host.SetText(id, "");
        return Outcome::Stay;
    }

    // 2. No score: nothing to do, or the stored result is deleted.
    if (goalFields == 0) {
        // A shoot-out alone must be caught before the deletion below, or typing only penalties
        // would offer to delete the stored goals.
        if (penaltyFields > 0) {
            Ask(strings::kShootOutWithoutScore, strings::kCaptionMissing, platform::kMbOk);
            host.SetFocus(kGoals1);
            return Outcome::Stay;
        }
        if (!match.HasResult()) return Outcome::Nothing;
        const std::string text = std::string(LoadString(strings::kDeleteResultBefore)) +
                                 kParagraph + matchText + kParagraph +
                                 std::string(LoadString(strings::kDeleteResultAfter));
        if (Ask(text, strings::kCaptionDeleteResult, platform::kMbOkCancel) != kIdOk)
            return Outcome::Stay;
        // Four times −1 is the form a deletion takes: WinnerChanges recognises it by entryGoals1_,
        // and SetResult receives the same values.
        entryGoals1_ = entryGoals2_ = entryPenalties1_ = entryPenalties2_ = -1;
        return Outcome::Accept;
    }

    // 3. Half a score.
    if (goalFields == 1) {
        Ask(strings::kBothGoals, strings::kCaptionMissing, platform::kMbOk);
        host.SetFocus(goals1 < 0 ? kGoals1 : kGoals2);  // the one left empty
        return Outcome::Stay;
    }

    // 4. A score, and for a knockout match a shoot-out that decides a draw.
    entryGoals1_ = goals1;
    entryGoals2_ = goals2;
    matchText += "   " + Number(goals1) + " : " + Number(goals2);
    entryPenalties1_ = IsKnockout() ? penalties1 : -1;
    entryPenalties2_ = IsKnockout() ? penalties2 : -1;
    if (IsKnockout()) {
        // With a winner after the goals the shoot-out is superfluous: 2 : 1 with 4 : 3 typed
        // beside it goes on as plain 2 : 1 once confirmed. Only the entry members drop the
        // penalties; the fields keep their text.
        if (goals1 != goals2) {
            if (penaltyFields > 0) {
                if (Ask(strings::kNeedlessShootOut, strings::kCaptionNeedlessShootOut,
                        platform::kMbOkCancel) != kIdOk) {
                    return Outcome::Stay;
                }
                entryPenalties1_ = entryPenalties2_ = -1;
            }
        } else if (penaltyFields == 1) {
            Ask(strings::kBothPenalties, strings::kCaptionMissing, platform::kMbOk);
            host.SetFocus(penalties1 < 0 ? kPenalties1 : kPenalties2);
            return Outcome::Stay;
        } else if (penaltyFields == 0) {
            Ask(strings::kMissingShootOut, strings::kCaptionMissingShootOut, platform::kMbOk);
            host.SetFocus(kPenalties1);
            return Outcome::Stay;
        } else if (penalties1 == penalties2) {
            // A shoot-out must have a winner, so 4 : 4 is refused although both fields are filled.
            Ask(strings::kWrongShootOut, strings::kCaptionWrongShootOut, platform::kMbOk);
            return Outcome::Stay;
        }
        // Penalties still present here belong to a draw and differ from each other, since every
        // other case has returned or reset them to −1.
        if (entryPenalties1_ >= 0) {
            matchText += " (" + Number(entryPenalties1_) + " : " + Number(entryPenalties2_) + ")";
        }
    }

    // 5. Against the stored result.
    const model::MatchResult& stored = match.result;
    // Compared only after superfluous penalties were dropped: with 2 : 1 stored, entering 2 : 1
    // and a shoot-out that is then given up counts as unchanged and asks nothing further.
    if (entryGoals1_ == stored.goals1 && entryGoals2_ == stored.goals2 &&
        entryPenalties1_ == stored.penalties1 && entryPenalties2_ == stored.penalties2) {
        return Outcome::Nothing;
    }
    const bool isNew = !match.HasResult();
    const std::string text =
        std::string(LoadString(isNew ? strings::kResultEntry : strings::kResultChange)) +
        kParagraph + matchText;
    if (Ask(text, isNew ? strings::kCaptionResultEntry : strings::kCaptionResultChange,
            platform::kMbOkCancel) != kIdOk) {
        return Outcome::Stay;
    }
    return Outcome::Accept;
}

// The stored winner against the winner of the entry; a deletion always counts.
bool MatchInfoDialog::WinnerChanges() const {
    using model::Side;
    // Decides between the two winners, not the scores: going from 2 : 1 to 3 : 1 changes nothing
    // for later matches, while 2 : 1 to 1 : 2 does. A deletion needs its own test in the return,
    // as an empty entry names neither team as winner.
    const Side stored = model::Winner(CurrentMatch().result);
    const Side entered =
        model::Winner({entryGoals1_, entryGoals2_, entryPenalties1_, entryPenalties2_});
    return (stored == Side::Team2 && entered == Side::Team1) ||
           (stored == Side::Team1 && entered == Side::Team2) || entryGoals1_ == -1;
}

// Runs after ValidateEntry has accepted, because WinnerChanges reads the entry members. It changes
// nothing itself; several boxes may follow one another, and a single cancel makes CmOk leave
// everything as it was.
bool MatchInfoDialog::ConfirmWarnings() {
    const model::Tournament& t = session_.tournament;
    const bool group = !IsKnockout();
    // The 0 for a knockout match is never looked up: each use of g stands behind a test of group.
    const int g = group ? t.Schedule().GroupOfMatch(match_) : 0;
    auto confirmed = [this](const std::string& text) {
        return Ask(text, strings::kCaptionResultWarning, platform::kMbOkCancel) == kIdOk;
    };

    // This box only informs, with no way to cancel, and it ends the checks: the questions about
    // lots and later results are not asked for such a group.
    if (group && t.Standings().RankStateOf(g) == model::RankState::SetByUser) {
        Ask(strings::kPlacesSet, strings::kCaptionPlacesSet, platform::kMbOk);
        return true;
    }
    // A first entry replaces nothing, so it goes through without a question.
    if (!CurrentMatch().HasResult()) return true;
    // The final and the match for third place lead nowhere; a knockout result
    // whose winner stays leaves the later matches as they are.
    if (!group && !(WinnerChanges() && model::RoundOfMatch(match_) <= model::Round::SemiFinal))
        return true;
    if (group && t.Standings().RankStateOf(g) == model::RankState::ByLot &&
        !confirmed(std::string(LoadString(strings::kGroupLotsDeleted)))) {
        return false;
    }
    // Lots among the third-placed teams are tested apart from the group's own lot, so one change
    // can raise both questions.
    if (group && t.Thirds().AnyThirdLot() &&
        !confirmed(std::string(LoadString(strings::kThirdLotsDeleted)))) {
        return false;
    }
    // The answer 0 means nothing to warn about. 1, 51 and 52 have sentences of their own; another
    // number, such as 49, is set between the two halves of a sentence.
    const int k = t.Schedule().FindDependentResult(match_);
    std::string text;
    if (k == 1) {
        text = LoadString(strings::kKnockoutResultsAtRisk);
    } else if (k == 52) {
        text = LoadString(strings::kFinalResultsDeleted);
    } else if (k == 51) {
        text = LoadString(strings::kThirdPlaceResultDeleted);
    } else if (k != 0) {
        text = std::string(LoadString(strings::kLaterResultsBefore)) + ' ' + std::to_string(k) +
               ' ' + std::string(LoadString(strings::kLaterResultsAfter));
    }
    // An empty text means no dependent result was found, and the change passes without a box.
    return text.empty() || confirmed(text);
}

// --- handlers ------------------------------------------------------------------------------

void MatchInfoDialog::CmOk() {
    // Stay keeps the window with what was typed. Nothing ends with the cancel id, so the caller of
    // Execute sees no difference from a cancelled dialog.
    switch (ValidateEntry()) {
        case Outcome::Stay:
            return;
        case Outcome::Nothing:
            if (CanClose()) EndDialog(kIdCancel);
            return;
        case Outcome::Accept:
            break;
    }
    // Up to this point the tournament is untouched, so backing out of a warning needs no undoing.
    if (!ConfirmWarnings()) return;

    model::Tournament& t = session_.tournament;
    if (!IsKnockout()) {
        // With one to three open matches the group analysis takes a moment.
        const int open =
            t.Schedule().ListGroupMatches(t.Schedule().GroupOfMatch(match_), true).size();
        if (open >= 1 && open <= 3 && !waitCursor_) {
            Sys().SetCursor(platform::Cursor::Wait);
            // The flag hands the cursor over to RestoreCursor. It is not given back here, so the
            // wait cursor lasts through SetResult until the window is destroyed.
            waitCursor_ = true;
        }
    }
    t.SetResult(match_, entryGoals1_, entryGoals2_, entryPenalties1_, entryPenalties2_);
    if (CanClose()) EndDialog(kIdOk);
}

// --- painting --------------------------------------------------------------------------------

// A football pitch in white lines on the green dialog, filling 90 % of the
// limiting dimension, and the two flags in the places the template keeps for them.
void MatchInfoDialog::Paint(platform::Canvas& dc) {
    // Paired with Restore at the end, so the brush, pen and font chosen in between do not stay
    // behind in the canvas.
    dc.Save();
    dc.SelectBrush(platform::SolidBrush(platform::kWhite));
    dc.SelectPen(platform::WhitePen());
    const Pitch at(ClientRect());

    Lines(dc, {at(0, 0), at(105, 0), at(105, 70), at(0, 70), at(0, 0)});  // boundary
    Lines(dc, {at(52, 0), at(52, 70)});                                   // halfway line
    // The box from 43 to 61 by 26 to 44 is a circle of radius 9 around (52, 35). It is drawn as
    // two halves, the second with start and end swapped.
    Arc(dc, at(43, 26), at(61, 44), at(52, 26), at(52, 44));              // centre circle
    Arc(dc, at(43, 26), at(61, 44), at(52, 44), at(52, 26));
    Spot(dc, at, 52, 35);

    Lines(dc, {at(0, 15), at(16, 15), at(16, 55), at(0, 55)});  // left penalty area
    Lines(dc, {at(0, 25), at(5, 25), at(5, 45), at(0, 45)});    // left goal area
    Spot(dc, at, 11, 35);
    // Part of a circle of radius 9 around the penalty spot at (11, 35). Start and end lie on the
    // front line of the area at x = 16, 7 metres either side of the middle, so only the piece
    // outside the area appears.
    Arc(dc, at(2, 26), at(20, 44), at(16, 42), at(16, 28, -2));

    Lines(dc, {at(105, 15), at(89, 15), at(89, 55), at(105, 55)});  // right penalty area
    Lines(dc, {at(105, 25), at(100, 25), at(100, 45), at(105, 45)});
    Spot(dc, at, 94, 35);
    // The mirror image around the spot at 94. Start and end change places top to bottom, so that
    // the arc bulges towards the centre of the pitch here too.
    Arc(dc, at(103, 26), at(85, 44), at(89, 28, 2), at(89, 42));

    // Corner arcs: quarter circles of five pixels inside the pitch.
    Arc(dc, at(0, 0, -5, -5), at(0, 0, 5, 5), at(0, 0, 0, 5), at(0, 0, 5, 0));
    // Start and end turn with the corner, so the quarter drawn is the one inside the pitch: here
    // from 5 pixels left of the corner to 5 pixels below it.
    Arc(dc, at(105, 0, -5, -5), at(105, 0, 5, 5), at(105, 0, -5, 0), at(105, 0, 0, 5));
    Arc(dc, at(105, 70, -5, -5), at(105, 70, 5, 5), at(105, 70, 0, -5), at(105, 70, -5, 0));
    Arc(dc, at(0, 70, -5, -5), at(0, 70, 5, 5), at(0, 70, 5, 0), at(0, 70, 0, -5));

    // The goals, one pixel outside the goal lines.
    Lines(dc, {at(0, 31, -1), at(0, 39, -1)});
    Lines(dc, {at(105, 31, 1), at(105, 39, 1)});

    // The flag places are the template's hidden statics, scaled as the window is.
    const model::Match& match = CurrentMatch();
    const double f = scale_;
    auto scaled = [f](int units) { return static_cast<int>(std::lround(units * f)); };
    const std::pair<int, resources::ids::Placeholder> flags[] = {{match.team1, kTeam1Flag},
                                                                 {match.team2, kTeam2Flag}};
    for (const auto& [team, place] : flags) {
        const resources::ControlTemplate* area = resources::FindPlaceholder(*Template(), place);
        // A team not yet known has no flag, and a template without the place is passed over; the
        // other flag is still drawn.
        if (team <= 0 || area == nullptr) continue;
        const int left = scaled(area->x), top = scaled(area->y);
        // Directory and file name are joined as they are, with no separator added in between, so
        // one of them has to bring it.
        PlayPicture(
            dc, {left, top, left + scaled(area->cx), top + scaled(area->cy)},
            session_.programDir + std::string(session_.tournament.Schedule().TeamFlagFile(team)));
    }

    // ":" and "Elfmeterschießen" stand on the halfway line and the centre
    // circle: the lines stop a blank short of their letters.
    dc.SelectFont(platform::Font{});
    // Clearing comes after the pitch lines, which would otherwise run through the letters again,
    // and after the font is selected, because ClearBehind measures the text with it. kColon serves
    // as a position in the control array here, whereas the other label is searched by its id.
    const resources::ControlTemplate& colon = Template()->controls[kColon];
    ClearBehind(dc, colon, colon.text);
    if (const resources::ControlTemplate* label =
            resources::FindControl(*Template(), kShootOutLabel)) {
        // Takes the text from the window, not the template, because SetupWindow empties it for
        // group matches.
        ClearBehind(dc, *label, Host().Text(kShootOutLabel));
    }
    dc.Restore();
}

// Uses the same Pitch as Paint, so the area matches the drawing at any window size. The extra
// pixel takes in the right and bottom boundary lines themselves.
std::vector<platform::AccessibleArea> MatchInfoDialog::AccessibleAreas() const {
    const Pitch at(ClientRect());
    const platform::Point topLeft = at(0, 0);
    const platform::Point bottomRight = at(Pitch::kLength, Pitch::kWidth);
    return {{{topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1},
             SpokenMatch(session_, match_),
             true}};
}

// Green behind a centred label's text and a blank either side of it, over
// the label's height or the text's, whichever is more.
void MatchInfoDialog::ClearBehind(platform::Canvas& dc, const resources::ControlTemplate& label,
                                  std::string_view text) {
    if (text.empty()) return;
    const platform::Size extent = dc.TextExtent(text);
    const int margin = dc.TextExtent(" ").cx;
    // Template units become pixels around the label's centre. A centre at pixel 200 with a text 30
    // wide and a blank of 4 gives a half width of 19, clearing from 181 to 219.
    const double centreX = (label.x + label.cx / 2.0) * scale_;
    const double centreY = (label.y + label.cy / 2.0) * scale_;
    const double halfWidth = extent.cx / 2.0 + margin;
    const double halfHeight = std::max(label.cy * scale_, static_cast<double>(extent.cy)) / 2.0;
    // Rounding outwards on all four sides keeps a fraction of a pixel from leaving a sliver of
    // line beside the text.
    dc.FillRect({static_cast<int>(std::floor(centreX - halfWidth)),
                 static_cast<int>(std::floor(centreY - halfHeight)),
                 static_cast<int>(std::ceil(centreX + halfWidth)),
                 static_cast<int>(std::ceil(centreY + halfHeight))},
                platform::SolidBrush(platform::kGreen));
}

// Buttons opaque, texts black on the pitch, the dialog green; the edit fields
// keep their own look.
platform::ControlColors MatchInfoDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return GreenDialogColors(kind);
}

}  // namespace views
