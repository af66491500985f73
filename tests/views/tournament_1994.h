#pragma once
// The 1994 world cup as it was played: every result in match order, with the
// shoot-outs of matches 44, 48 and 52. Brasilien is champion, Italien
// runner-up and Schweden third.

#include <array>

#include "model/tournament.h"

namespace views::testing {

struct PlayedMatch {
    int match, goals1, goals2, penalties1 = -1, penalties2 = -1;
};

inline constexpr std::array<PlayedMatch, 52> k1994 = {{
    {1, 1, 0},  {2, 2, 2},        {3, 1, 1},  {4, 0, 1},        {5, 1, 3},  {6, 1, 0},
    {7, 1, 0},  {8, 2, 2},        {9, 2, 0},  {10, 2, 1},       {11, 4, 0}, {12, 1, 1},
    {13, 3, 0}, {14, 1, 4},       {15, 2, 1}, {16, 1, 0},       {17, 0, 0}, {18, 2, 1},
    {19, 3, 0}, {20, 3, 1},       {21, 1, 0}, {22, 2, 1},       {23, 2, 1}, {24, 4, 0},
    {25, 0, 1}, {26, 0, 2},       {27, 1, 3}, {28, 3, 2},       {29, 0, 0}, {30, 1, 1},
    {31, 6, 1}, {32, 1, 1},       {33, 1, 2}, {34, 0, 1},       {35, 0, 2}, {36, 0, 2},
    {37, 3, 2}, {38, 3, 0},       {39, 1, 3}, {40, 3, 2},       {41, 2, 0}, {42, 1, 0},
    {43, 1, 2}, {44, 1, 1, 1, 3}, {45, 2, 1}, {46, 2, 3},       {47, 2, 1}, {48, 2, 2, 4, 5},
    {49, 1, 2}, {50, 0, 1},       {51, 4, 0}, {52, 0, 0, 3, 2},
}};

inline void Play1994(model::Tournament& t, int lastMatch = model::kMatchCount) {
    for (const PlayedMatch& m : k1994) {
        if (m.match > lastMatch) break;
        t.SetResult(m.match, m.goals1, m.goals2, m.penalties1, m.penalties2);
    }
}

inline void PlayGroupStage1994(model::Tournament& t) {
    Play1994(t, model::kGroupMatchCount);
}

}  // namespace views::testing
