#pragma once
// The results of the real group stage of 1994, match by match as the
// schedule numbers them (team 1 first).

#include <array>

#include "model/tournament.h"

namespace views::testing {

struct Score {
    int goals1;
    int goals2;
};

inline constexpr std::array<Score, model::kGroupMatchCount + 1> kGroupStage1994{{
    {-1, -1}, {1, 0},  // 1 Deutschland - Bolivien
    {2, 2},            // 2 Spanien - Südkorea
    {1, 1},            // 3 USA - Schweiz
    {0, 1},            // 4 Italien - Irland
    {1, 3},            // 5 Kolumbien - Rumänien
    {1, 0},            // 6 Belgien - Marokko
    {1, 0},            // 7 Norwegen - Mexiko
    {2, 2},            // 8 Kamerun - Schweden
    {2, 0},            // 9 Brasilien - Rußland
    {2, 1},            // 10 Niederlande - Saudi-Arabien
    {4, 0},            // 11 Argentinien - Griechenland
    {1, 1},            // 12 Deutschland - Spanien
    {3, 0},            // 13 Nigeria - Bulgarien
    {1, 4},            // 14 Rumänien - Schweiz
    {2, 1},            // 15 USA - Kolumbien
    {1, 0},            // 16 Italien - Norwegen
    {0, 0},            // 17 Südkorea - Bolivien
    {2, 1},            // 18 Mexiko - Irland
    {3, 0},            // 19 Brasilien - Kamerun
    {3, 1},            // 20 Schweden - Rußland
    {1, 0},            // 21 Belgien - Niederlande
    {2, 1},            // 22 Saudi-Arabien - Marokko
    {2, 1},            // 23 Argentinien - Nigeria
    {4, 0},            // 24 Bulgarien - Griechenland
    {0, 1},            // 25 USA - Rumänien
    {0, 2},            // 26 Schweiz - Kolumbien
    {1, 3},            // 27 Bolivien - Spanien
    {3, 2},            // 28 Deutschland - Südkorea
    {0, 0},            // 29 Irland - Norwegen
    {1, 1},            // 30 Italien - Mexiko
    {6, 1},            // 31 Rußland - Kamerun
    {1, 1},            // 32 Brasilien - Schweden
    {1, 2},            // 33 Marokko - Niederlande
    {0, 1},            // 34 Belgien - Saudi-Arabien
    {0, 2},            // 35 Griechenland - Nigeria
    {0, 2},            // 36 Argentinien - Bulgarien
}};

inline void PlayGroupStage1994(model::Tournament& t) {
    for (int m = 1; m <= model::kGroupMatchCount; ++m) {
        const Score s = kGroupStage1994[static_cast<std::size_t>(m)];
        t.SetResult(m, s.goals1, s.goals2, -1, -1);
    }
}

}  // namespace views::testing
