#pragma once
// The knockout stage drawn as a bracket: the round of 16 on the left, each
// later round to the right of the matches it is fed from, the world champion
// and runner-up beside the final and the match for third place with its winner
// below. The window and the printout draw it with the same DrawBracket.

#include <array>
#include <string>

#include "model/tournament.h"
#include "platform/canvas.h"
#include "views/session.h"

namespace views {

inline constexpr int kBracketBoxCount = 16;

// The matches in drawing order: the columns top to bottom, then the match for
// third place.
inline constexpr std::array<int, kBracketBoxCount> kBracketOrder = {40, 39, 41, 42, 44, 37, 43, 38,
                                                                    48, 46, 47, 45, 50, 49, 52, 51};

// A drawn match and the rectangle that answers the mouse over it: both its
// team lines, as wide as the widest team text of its column; the match for
// third place, drawn in the final's column, measures the final's texts too.
struct BracketBox {
    int match = 0;
    platform::Rect rect;
};
using BracketBoxes = std::array<BracketBox, kBracketBoxCount>;

// The fonts of a printed bracket: headings and champions in bold, the rest
// normal. The window draws everything in the canvas's current font.
struct BracketFonts {
    platform::Font normal;
    platform::Font bold;
};

// Draws the bracket into rect. In the window (printing false) the first
// column starts 15 pixels from the left and boxes receives where each match
// was drawn; a printout (printing true) starts at rect.left, writes the
// round headings just above rect and each match's date or result beside it,
// in fonts; boxes is not touched then and may be null.
void DrawBracket(platform::Canvas& dc, const platform::Rect& rect, bool printing,
                 const Session& session, BracketBoxes* boxes, const BracketFonts& fonts = {});

// The right edge of a printed bracket's rectangle from left to textRight such
// that the texts beside the final (labels in bold, names normal, any team or
// the unknown one) end at textRight whatever the results.
int PrintedBracketRight(platform::Canvas& dc, const Session& session, const BracketFonts& fonts,
                        int left, int textRight);

// The first box whose rectangle holds the point (edges included); −1 for none.
int BracketHitTest(const BracketBoxes& boxes, platform::Point p);

// The name of the stage a box shows (box 15 is the match for third place).
std::string_view BracketStageName(int box);

// The date and time of a match without result ("17.06, 21:30" in the parts
// the caller joins), or its result text (" 2 :  1") and an empty text.
struct MatchWhenOrResult {
    std::string first;
    std::string second;
    bool hasResult = false;
};
MatchWhenOrResult MatchInfoTexts(const Session& session, int match);
// A match as a screen reader reads it: its two teams (or the places they come
// from) and, as the info line says it, its result or its date and time.
std::string SpokenMatch(const Session& session, int match);

// The winner of a knockout match, by goals plus shoot-out goals; 0 while it
// has no result.
int KnockoutWinner(const model::Match& match);
// The team the final's runner-up or any knockout match's loser is; 0 while open.
int KnockoutLoser(const model::Match& match);

}  // namespace views
