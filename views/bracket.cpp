#include "views/bracket.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "resources/format.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/rows.h"

namespace views {
namespace {

namespace strings = resources::strings;

constexpr int kFinal = 52;
constexpr int kThirdPlaceMatch = 51;

// The field of a tab-separated row, from 0; empty past its end.
std::string Field(const std::string& row, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = row.find('\t', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    return row.substr(start, row.find('\t', start) - start);
}

// The row from a field on to its end, with blanks for the tabs.
std::string FieldsFrom(const std::string& row, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = row.find('\t', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    std::string rest = row.substr(start);
    std::replace(rest.begin(), rest.end(), '\t', ' ');
    return rest;
}

// The fields of a match row: date, time, and from the goals of team 1 on the result.
constexpr int kDateField = 3;
constexpr int kTimeField = 4;
constexpr int kResultField = 5;

std::string UnknownTeam() {
    return std::string(resources::LoadString(strings::kBracketUnknownTeam));
}

std::string NameOr(const model::Tournament& t, int team, const std::string& otherwise) {
    return team > 0 ? std::string(t.Schedule().TeamAt(team).name) : otherwise;
}

// One column of matches, drawn as in a printed tournament poster: for each
// match its two team texts on two lines, joined on the right by a vertical
// line, and a short connector from its middle to the next column.
class Column {
  public:
    Column(platform::Canvas& dc, const Session& session, bool printing, const BracketFonts& fonts)
        : dc_(dc), session_(session), printing_(printing), fonts_(fonts) {}

    // The two team texts of a match in this column.
    std::array<std::string, 2> Texts(int match, bool firstColumn) const {
        const model::Tournament& t = session_.tournament;
        const model::Match& m = t.Schedule().MatchAt(match);
        std::array<std::string, 2> texts;
        for (int side = 1; side <= 2; ++side) {
            const int team = side == 1 ? m.team1 : m.team2;
            texts[side - 1] =
                NameOr(t, team, firstColumn ? SlotLabel(t, match, side) : UnknownTeam());
        }
        return texts;
    }

    int Widest(std::span<const int> matches, bool firstColumn) {
        int widest = 0;
        for (int match : matches) {
            for (const std::string& text : Texts(match, firstColumn))
                widest = std::max(widest, dc_.TextExtent(text).cx);
        }
        return widest;
    }

    // Draws the matches from level y on; widest is the width of the boxes.
    void Draw(std::span<const int> matches, int heading, bool firstColumn, int top, int x, int y,
              int g, int d, int w, int widest, BracketBoxes* boxes, int& k) {
        if (printing_) {
            dc_.SelectFont(fonts_.bold);
            if (heading != 0) dc_.TextOut(x, top, resources::LoadString(heading));
            dc_.SelectFont(fonts_.normal);
        }
        const int t = CharHeight(dc_);
        const RowBuilder rows(session_);
        for (std::size_t i = 0; i < matches.size(); ++i) {
            const int match = matches[i];
            const int yi = y + static_cast<int>(i) * d;
            const std::array<std::string, 2> texts = Texts(match, firstColumn);
            dc_.SetBkMode(platform::BkMode::Transparent);
            dc_.TextOut(x, yi + t / 2, texts[0]);
            dc_.MoveTo(x + dc_.TextExtent(texts[0]).cx, yi);
            dc_.LineTo(x + w, yi);
            dc_.TextOut(x, yi + g + t / 2, texts[1]);
            dc_.MoveTo(x + w, yi);
            dc_.LineTo(x + w, yi + g);
            dc_.MoveTo(x + dc_.TextExtent(texts[1]).cx, yi + g);
            dc_.LineTo(x + w, yi + g);
            dc_.MoveTo(x + w, yi + g / 2);
            dc_.LineTo(x + w + w / 9, yi + g / 2);
            if (!printing_ && boxes != nullptr && k < kBracketBoxCount) {
                (*boxes)[static_cast<std::size_t>(k)] = {
                    match, {x, yi - t / 2, x + widest, yi + g + t / 2}};
            }
            ++k;
            if (printing_) {
                const MatchWhenOrResult info = MatchInfoTexts(session_, match);
                const std::string text =
                    info.hasResult ? info.first : info.first + ", " + info.second;
                dc_.TextOut(x, yi + g / 2 + t / 2, text);
            }
        }
    }

    static int CharHeight(platform::Canvas& dc) { return dc.TextExtent("0").cy; }

  private:
    platform::Canvas& dc_;
    const Session& session_;
    bool printing_;
    const BracketFonts& fonts_;
};

struct ColumnLayout {
    std::array<int, 8> matches;
    std::size_t count;
    int heading;
};

constexpr ColumnLayout kColumns[] = {
    {{40, 39, 41, 42, 44, 37, 43, 38}, 8, strings::kBracketRoundOf16},
    {{48, 46, 47, 45}, 4, strings::kBracketQuarterFinal},
    {{50, 49}, 2, strings::kBracketSemiFinal},
    {{kFinal}, 1, strings::kBracketFinal},
};

}  // namespace

MatchWhenOrResult MatchInfoTexts(const Session& session, int match) {
    const Row row = RowBuilder(session).MatchRow(match);
    MatchWhenOrResult out;
    out.hasResult = session.tournament.Schedule().MatchAt(match).result.goals1 >= 0;
    if (out.hasResult) {
        out.first = FieldsFrom(row.text, kResultField);
    } else {
        out.first = Field(row.text, kDateField);
        out.second = Field(row.text, kTimeField);
    }
    return out;
}

std::string SpokenMatch(const Session& session, int match) {
    const MatchWhenOrResult when = MatchInfoTexts(session, match);
    // The columns' blanks are for the eye.
    std::string said;
    for (char c : when.first + ' ' + when.second) {
        if (c == ' ' && (said.empty() || said.back() == ' ')) continue;
        said += c;
    }
    if (!said.empty() && said.back() == ' ') said.pop_back();
    const model::Tournament& t = session.tournament;
    return resources::Format(resources::LoadString(strings::kSpokenMatch),
                             {TeamOrSlotLabel(t, match, 1), TeamOrSlotLabel(t, match, 2), said});
}

int KnockoutWinner(const model::Match& m) {
    const model::MatchResult& r = m.result;
    if (r.goals1 == -1 && r.goals2 == -1) return 0;
    return r.goals2 + r.penalties2 < r.goals1 + r.penalties1 ? m.team1 : m.team2;
}

int KnockoutLoser(const model::Match& m) {
    const model::MatchResult& r = m.result;
    if (r.goals1 == -1 && r.goals2 == -1) return 0;
    return r.goals1 + r.penalties1 < r.goals2 + r.penalties2 ? m.team1 : m.team2;
}

std::string_view BracketStageName(int box) {
    int id = strings::kBracketRoundOf16;
    if (box >= 8) id = strings::kBracketQuarterFinal;
    if (box >= 12) id = strings::kBracketSemiFinal;
    if (box == 14) id = strings::kBracketFinal;
    if (box == 15) id = strings::kBracketThirdPlace;
    return resources::LoadString(id);
}

void DrawBracket(platform::Canvas& dc, const platform::Rect& rect, bool printing,
                 const Session& session, BracketBoxes* boxes, const BracketFonts& fonts) {
    const model::Tournament& t = session.tournament;
    const int top = rect.top;
    const int bottom = rect.bottom;
    const int height = bottom - top;
    int g = height / 20;  // between the two lines of a first-round match
    int y = top + g;
    int d = (height - 3 * g) / 7;  // between two matches of a column
    // The column width follows the right edge itself, not the rectangle's width.
    const int w = static_cast<int>(std::lround(rect.right / 4.8));
    int x = printing ? rect.left : 15;
    int k = 0;

    Column column(dc, session, printing, fonts);
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
        const ColumnLayout& layout = kColumns[c];
        if (c > 0) {
            // Each match's lines at the levels of the connectors it is fed from.
            y += g / 2;
            g = d;
            d = 2 * d;
            x += w + w / 9;
        }
        const std::span<const int> matches(layout.matches.data(), layout.count);
        const int widest = column.Widest(matches, c == 0);
        column.Draw(matches, layout.heading, c == 0, top, x, y, g, d, w, widest, boxes, k);
        if (layout.matches[0] != kFinal) continue;

        // Champion and runner-up beside the final's connector.
        if (printing) dc.SelectFont(fonts.bold);
        const int tb = Column::CharHeight(dc);
        const int xc = x + w + w / 9;
        const int yc = y + g / 2;
        dc.TextOut(xc, yc - tb, resources::LoadString(strings::kBracketChampion));
        dc.TextOut(xc, yc + 3 * tb, resources::LoadString(strings::kBracketRunnerUp));
        if (printing) dc.SelectFont(fonts.normal);
        const int tn = Column::CharHeight(dc);
        const model::Match& final = t.Schedule().MatchAt(kFinal);
        dc.TextOut(xc, yc + tn / 2, NameOr(t, KnockoutWinner(final), UnknownTeam()));
        dc.TextOut(xc, yc + 4 * tb + tn / 2, NameOr(t, KnockoutLoser(final), UnknownTeam()));

        // The match for third place below, its lower line e above the bottom.
        const int e = (bottom - y - g) / (printing ? 3 : 5);
        int y3 = y + g + e;
        const int g3 = bottom - 2 * e - g - y;
        // A printed column writes its heading first, empty here, which still
        // takes one bold line.
        if (printing) y3 += tb;
        // Only this box measures the final's texts too; the final's own box
        // stays as wide as its own teams.
        const int third[] = {kThirdPlaceMatch};
        const int widestThird = std::max(widest, column.Widest(third, false));
        column.Draw(third, 0, false, top, x, y3, g3, 0, w, widestThird, boxes, k);
        const int y51 = y3 + g3 / 2;
        // The column step left the normal font selected: the label is placed
        // as the champions' are, a bold line above, but not set in bold.
        dc.TextOut(xc, y51 - tb, resources::LoadString(strings::kBracketThird));
        dc.TextOut(
            xc, y51 + tn / 2,
            NameOr(t, KnockoutWinner(t.Schedule().MatchAt(kThirdPlaceMatch)), UnknownTeam()));
    }
}

// Right of the final's connector stand its texts, xc = left + 4 (w + w div 9)
// with w = round(R / 4.8): the widest w that leaves them room gives R.
int PrintedBracketRight(platform::Canvas& dc, const Session& session, const BracketFonts& fonts,
                        int left, int textRight) {
    dc.SelectFont(fonts.bold);
    int widest = 0;
    for (int label : {strings::kBracketChampion, strings::kBracketRunnerUp})
        widest = std::max(widest, dc.TextExtent(resources::LoadString(label)).cx);
    dc.SelectFont(fonts.normal);
    widest = std::max(widest, dc.TextExtent(resources::LoadString(strings::kBracketThird)).cx);
    widest = std::max(widest, dc.TextExtent(UnknownTeam()).cx);
    for (int team = 1; team <= model::kTeamCount; ++team) {
        widest =
            std::max(widest, dc.TextExtent(session.tournament.Schedule().TeamAt(team).name).cx);
    }
    const int w = std::max(9, (textRight - left - widest) * 9 / 40);
    return static_cast<int>(std::floor(w * 4.8));
}

int BracketHitTest(const BracketBoxes& boxes, platform::Point p) {
    for (int k = 0; k < kBracketBoxCount; ++k) {
        const platform::Rect& r = boxes[static_cast<std::size_t>(k)].rect;
        if (boxes[static_cast<std::size_t>(k)].match == 0) continue;
        if (r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom) return k;
    }
    return -1;
}

}  // namespace views
