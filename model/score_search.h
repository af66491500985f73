#pragma once
// An exact search for goal counts: at most twelve integers, each within its
// bounds (0..cap unless narrowed), under linear conditions with small
// coefficients (a team's goals and difference against another's). Each
// equation first takes out a count whose coefficient is ±1, which keeps the
// rest whole-numbered. Then every box of counts is narrowed by the
// conditions and bounded by its real relaxation (a small simplex), and
// split in two at a count that is not yet whole until the relaxation's
// optimum is. A box is given up only where it provably holds no solution,
// or none better than one already found, so the search misses nothing:
// where it finds no solution there is none. Used for the groups' open
// matches; the most important methods are Find and Maximize.

#include <array>
#include <cstdint>
#include <optional>

namespace model {

constexpr int kSearchVariables = 12;

// Σ a·v + c over the counts v.
struct LinearForm {
    std::array<int, kSearchVariables> a{};
    int c = 0;

    LinearForm operator-(const LinearForm& other) const;
    LinearForm operator+(int k) const;
    LinearForm operator-() const;
};

using SearchValues = std::array<int, kSearchVariables>;

class ScoreSearch {
  public:
    ScoreSearch(int variables, int cap);

    // Narrows count j to low..high (within 0..cap).
    void Bound(int j, int low, int high);

    void AtLeastZero(const LinearForm& form);  // form ≥ 0
    void Zero(const LinearForm& form);         // form = 0
    void Positive(const LinearForm& form) { AtLeastZero(form + -1); }

    // A solution, if there is one: the least corner of a box where that does.
    std::optional<SearchValues> Find() const;
    // A solution with the greatest value of `form`, if any reaches `floor`.
    std::optional<SearchValues> Maximize(const LinearForm& form, int floor) const;

    static int Value(const LinearForm& form, const SearchValues& v);

  private:
    struct Bounds {
        std::array<int, kSearchVariables> low{}, high{};
    };
    // The conditions once the equations have taken out what they can.
    struct Reduced {
        std::array<LinearForm, 64> conditions{};  // each ≥ 0
        int count = 0;
        std::array<LinearForm, kSearchVariables> taken{};  // = 0, solved for `takenVariable`
        std::array<int, kSearchVariables> takenVariable{};
        int takenCount = 0;
        Bounds start;
        bool impossible = false;

        void Add(const LinearForm& form);
        LinearForm Substituted(LinearForm form) const;
        SearchValues Completed(SearchValues v) const;
        bool Narrow(Bounds& b) const;
        // Depth first, each box bounded by its real relaxation. Without a
        // goal it stops at the first solution; with one it keeps the best
        // reaching `floor`, which then rises past it.
        void Search(Bounds b, const LinearForm* goal, int& floor, bool& found,
                    SearchValues& out) const;
        int variables = 0;
    };

    Reduced Reduce() const;

    int variables_;
    Bounds bounds_;
    std::array<LinearForm, 32> conditions_{};  // each ≥ 0
    int count_ = 0;
    std::array<LinearForm, 16> equations_{};  // each = 0
    int equationCount_ = 0;
};

}  // namespace model
