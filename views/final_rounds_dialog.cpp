/*
 * Shows the knockout bracket in a dialog and, while the pointer is over a match, a frame round
 * that match and a line of text about it at the bottom. Painting fills boxes_ with the matches'
 * rectangles; hit tests, double clicks, spoken areas and the dump read them from there, so they
 * find no match before the first painting. A set infoLine_ also means that the highlight shows:
 * the frame is painted while it exists, from highlight_.
 */
#include "views/final_rounds_dialog.h"

#include <array>

#include "resources/dialogs/wmhauptr_hauptrunde_baum.h"
#include "resources/format.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/colors.h"
#include "views/match_info.h"
#include "views/printouts_interface.h"

namespace views {
namespace {

namespace id = resources::ids::wmhauptr;

namespace strings = resources::strings;
constexpr int kFrameWidth = 3;  // the pen of the highlight frame
constexpr char kInfoLineName[] = "info";

platform::Pen FramePen() {
    return {platform::PenStyle::Solid, kFrameWidth, platform::kBlack};
}

}  // namespace

// --- the info line ------------------------------------------------------------------------

MatchInfoLine::MatchInfoLine(FinalRoundsDialog& dialog, std::string text)
    : Window(dialog.Sys(), &dialog), dialog_(dialog), text_(std::move(text)) {}

MatchInfoLine::~MatchInfoLine() {
    Close();
}

void MatchInfoLine::Open(const platform::Rect& rect) {
    // The text at (5, 5), as wide as the line and one line high.
    const platform::Rect textRect{5, 5, 5 + rect.Width(), 5 + kHeight};
    dialog_.Host().OpenTextChild(*this, kInfoLineName, rect, textRect, text_);
    open_ = true;
}

void MatchInfoLine::Close() {
    // Closing twice does no harm: CloseInfoLine closes the line and then destroys it, and the
    // destructor calls Close again.
    if (!open_) return;
    open_ = false;
    if (dialog_.IsRealised()) dialog_.Host().CloseTextChild(*this);
}

void MatchInfoLine::OnMouseMove(platform::Point p) {
    (void)p;
    // The point (0, 0) lies in no box, since the first column starts at x = 15, so the dialog
    // takes the pointer as having left the match and drops the line. That destroys this object
    // during the call: nothing may touch a member after it.
    dialog_.OnMouseMove({0, 0});
}

// Green as the dialog, the text black on it.
platform::ControlColors MatchInfoLine::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    platform::ControlColors colors = GreenDialogColors(kind);
    // GreenDialogColors leaves a label's background colour unset.
    if (kind == platform::ControlKind::Static) colors.bkColor = platform::kGreen;
    return colors;
}

// --- construction ---------------------------------------------------------------------

FinalRoundsDialog::FinalRoundsDialog(platform::Window& parent, Session& session)
    : Dialog(parent, id::kName), session_(session) {
    OnCommand(platform::kIdOk, &FinalRoundsDialog::CmOk);
    OnCommand(id::kPrint, &FinalRoundsDialog::CmPrint);
    OnHelpButton(id::kHelp, session_.helpFile, resources::help::kFinalRounds);
}

FinalRoundsDialog::~FinalRoundsDialog() = default;

void FinalRoundsDialog::OnDestroy() {
    CloseInfoLine();
}

// Leaves highlight_ and highlightedBox_ as they were; OnMouseMove still needs the old rectangle to
// have the frame painted away.
void FinalRoundsDialog::CloseInfoLine() {
    if (infoLine_ == nullptr) return;
    infoLine_->Close();
    infoLine_.reset();
}

// --- handlers -------------------------------------------------------------------------

void FinalRoundsDialog::CmPrint() {
    if (session_.printouts != nullptr) session_.printouts->PrintBracket(*this);
}

// The box must be one that has been drawn, as those from BracketHitTest are. For a match with a
// result, when.second is empty.
std::string FinalRoundsDialog::InfoText(int box) const {
    const int match = boxes_[static_cast<std::size_t>(box)].match;
    const model::Tournament& t = session_.tournament;
    const model::Venue& venue = t.Schedule().VenueAt(t.Schedule().MatchAt(match).venue);
    const MatchWhenOrResult when = MatchInfoTexts(session_, match);
    return resources::Format(
        resources::LoadString(strings::kBracketInfoLine),
        {match, BracketStageName(box), venue.city, venue.stadium, when.first, when.second});
}

// Going straight from box 3 to box 4 runs both steps in one call: the line for 3 closes, then the
// one for 4 opens. Within one box neither runs, and off the boxes only the first can.
void FinalRoundsDialog::OnMouseMove(platform::Point p) {
    const int k = BracketHitTest(boxes_, p);
    if (infoLine_ != nullptr && k != highlightedBox_) {
        CloseInfoLine();
        // This must come before highlight_ is overwritten below, or the old frame would stay on
        // the screen.
        Host().Invalidate(&highlight_, true);
    }
    if (infoLine_ == nullptr && k >= 0) {
        const platform::Rect& box = boxes_[static_cast<std::size_t>(k)].rect;
        // The margins leave room for the frame's pen. A box from x = 100 to 200 gives 95 to 206;
        // Paint draws the frame's sides at 97 and 203, three pixels outside the box on both sides.
        highlight_ = {box.left - 5, box.top - 5, box.right + 6, box.bottom + 6};
        highlightedBox_ = k;
        const platform::Rect client = ClientRect();
        infoLine_ = std::make_unique<MatchInfoLine>(*this, InfoText(k));
        infoLine_->Open(
            {5, client.bottom - MatchInfoLine::kHeight - 5, client.right - 5, client.bottom - 5});
        Host().Invalidate(&highlight_, false);
    }
}

void FinalRoundsDialog::OnLButtonDblClk(platform::Point p) {
    const int k = BracketHitTest(boxes_, p);
    if (k < 0) return;
    ShowMatchInfo(*this, session_, boxes_[static_cast<std::size_t>(k)].match);
    // The bracket shows the new state, whatever the dialog changed, and so does
    // the info line of the box under the pointer.
    Invalidate(true);
    // OnMouseMove keeps an open line while the pointer stays in its box, so a line with outdated
    // text has to be closed first to be built anew.
    if (infoLine_ != nullptr && infoLine_->Text() != InfoText(highlightedBox_)) {
        CloseInfoLine();
        OnMouseMove(p);
    }
}

// --- painting --------------------------------------------------------------------------

void FinalRoundsDialog::Paint(platform::Canvas& dc) {
    const platform::Rect client = ClientRect();
    // DrawBracket takes its column width from the right edge, and the last seventh leaves room for
    // the names beside the final. With a client 700 wide the edge is 600, a column 125 and its
    // connector 13, so those names start at 15 + 4 * 138 = 567.
    const platform::Rect area{0, 0, client.right * 6 / 7, client.bottom - MatchInfoLine::kHeight};
    dc.Save();
    dc.SelectPen(platform::BlackPen());
    dc.SetTextColor(platform::kBlack);
    DrawBracket(dc, area, false, session_, &boxes_);
    dc.SelectPen(FramePen());
    if (infoLine_ != nullptr) {
        const platform::Rect& r = highlight_;
        // The first corner is repeated at the end because a polyline does not close itself.
        const platform::Point frame[] = {{r.left + 2, r.top + 2},
                                         {r.right - 3, r.top + 2},
                                         {r.right - 3, r.bottom - 3},
                                         {r.left + 2, r.bottom - 3},
                                         {r.left + 2, r.top + 2}};
        dc.Polyline(frame);
    }
    dc.Restore();
}

// Green dialog, black labels straight on it, buttons with their own face.
platform::ControlColors FinalRoundsDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return GreenDialogColors(kind);
}

std::vector<platform::AccessibleArea> FinalRoundsDialog::AccessibleAreas() const {
    std::vector<platform::AccessibleArea> areas;
    for (const BracketBox& b : boxes_) {
        if (b.match != 0) areas.push_back({b.rect, SpokenMatch(session_, b.match)});
    }
    return areas;
}

// Each box where the last painting drew its match, and the frame while it shows.
std::vector<std::string> FinalRoundsDialog::DumpLines() const {
    std::vector<std::string> lines;
    for (int k = 0; k < kBracketBoxCount; ++k) {
        const BracketBox& b = boxes_[static_cast<std::size_t>(k)];
        if (b.match == 0) continue;
        // The numbers are the box index, the match, then left, top, right and bottom; the final's
        // line starts with "box 14 52".
        lines.push_back("box " + std::to_string(k) + " " + std::to_string(b.match) + " " +
                        std::to_string(b.rect.left) + " " + std::to_string(b.rect.top) + " " +
                        std::to_string(b.rect.right) + " " + std::to_string(b.rect.bottom));
    }
    if (infoLine_ != nullptr) {
        lines.push_back("frame " + std::to_string(highlightedBox_) + " " +
                        std::to_string(highlight_.left) + " " + std::to_string(highlight_.top) +
                        " " + std::to_string(highlight_.right) + " " +
                        std::to_string(highlight_.bottom));
    }
    return lines;
}

}  // namespace views
