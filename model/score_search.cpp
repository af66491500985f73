#include "model/score_search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

namespace model {
namespace {

int FloorDiv(int n, int d) {
    const int q = n / d;
    return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

int CeilDiv(int n, int d) {
    return -FloorDiv(-n, d);
}

// The greatest c·z over A·z ≤ b, z ≥ 0, for real z: a dictionary simplex
// with Bland's rule, small enough to run at every node of the search.
class Simplex {
  public:
    static constexpr int kRows = 96, kColumns = kSearchVariables + 1;
    static constexpr double kEpsilon = 1e-9;

    // Filled by the caller: rows 0..m−1 and columns 0..n−1 only.
    int m = 0, n = 0;
    double a[kRows][kColumns];
    double b[kRows];
    double c[kColumns];

    enum Outcome { kEmpty, kSolved, kUnknown };

    // kEmpty when there is no z at all; kSolved with z and the value;
    // kUnknown where the pivots gave up, which bounds nothing.
    Outcome Solve(double* z, double& value) {
        for (int j = 0; j < n; ++j) nonbasic_[j] = j;
        for (int i = 0; i < m; ++i) basic_[i] = n + i;
        v_ = 0;
        int lowest = 0;
        for (int i = 1; i < m; ++i)
            if (b[i] < b[lowest]) lowest = i;
        if (m > 0 && b[lowest] < -kEpsilon) {
            // First a point: the least x0 with A·z − x0 ≤ b.
            double keep[kColumns];
            for (int j = 0; j < n; ++j) keep[j] = c[j];
            nonbasic_[n] = n + m;
            for (int i = 0; i < m; ++i) a[i][n] = -1;
            for (int j = 0; j < n; ++j) c[j] = 0;
            c[n] = -1;
            ++n;
            Pivot(lowest, n - 1);
            if (!Run()) return kUnknown;
            if (v_ < -1e-7) return kEmpty;
            // x0 leaves the basis if it is in it, then goes.
            for (int i = 0; i < m; ++i)
                if (basic_[i] == n - 1 + m) {
                    int e = 0;
                    while (e < n && std::abs(a[i][e]) < kEpsilon) ++e;
                    if (e < n) Pivot(i, e);
                    break;
                }
            int col = 0;
            while (col < n && nonbasic_[col] != n - 1 + m) ++col;
            --n;
            if (col < n + 1) {
                for (int i = 0; i < m; ++i) a[i][col] = a[i][n];
                nonbasic_[col] = nonbasic_[n];
            }
            // The objective again, in the current nonbasic counts.
            v_ = 0;
            for (int j = 0; j < n; ++j) c[j] = 0;
            for (int k = 0; k < n; ++k) {
                const int var = k;  // original variable k
                const double weight = keep[k];
                if (weight == 0) continue;
                int at = -1;
                for (int j = 0; j < n; ++j)
                    if (nonbasic_[j] == var) at = j;
                if (at >= 0) {
                    c[at] += weight;
                    continue;
                }
                for (int i = 0; i < m; ++i)
                    if (basic_[i] == var) {
                        v_ += weight * b[i];
                        for (int j = 0; j < n; ++j) c[j] -= weight * a[i][j];
                    }
            }
        }
        if (!Run()) return kUnknown;
        for (int j = 0; j < n; ++j) z[j] = 0;
        for (int i = 0; i < m; ++i)
            if (basic_[i] < n) z[basic_[i]] = b[i];
        value = v_;
        return kSolved;
    }

  private:
    int basic_[kRows];
    int nonbasic_[kColumns + 1];
    double v_ = 0;

    void Pivot(int l, int e) {
        const double p = a[l][e];
        b[l] /= p;
        for (int j = 0; j < n; ++j)
            if (j != e) a[l][j] /= p;
        a[l][e] = 1 / p;
        for (int i = 0; i < m; ++i) {
            if (i == l || a[i][e] == 0) continue;
            const double f = a[i][e];
            b[i] -= f * b[l];
            for (int j = 0; j < n; ++j)
                if (j != e) a[i][j] -= f * a[l][j];
            a[i][e] = -f * a[l][e];
        }
        const double f = c[e];
        v_ += f * b[l];
        for (int j = 0; j < n; ++j)
            if (j != e) c[j] -= f * a[l][j];
        c[e] = -f * a[l][e];
        std::swap(basic_[l], nonbasic_[e]);
    }

    // False where no row limits the entering count (not within a box) or
    // rounding keeps it pivoting.
    bool Run() {
        for (int pivots = 0; pivots < 1000; ++pivots) {
            int e = -1;
            for (int j = 0; j < n; ++j)
                if (c[j] > kEpsilon && (e < 0 || nonbasic_[j] < nonbasic_[e])) e = j;
            if (e < 0) return true;
            int l = -1;
            double best = 0;
            for (int i = 0; i < m; ++i) {
                if (a[i][e] <= kEpsilon) continue;
                const double ratio = b[i] / a[i][e];
                if (l < 0 || ratio < best - kEpsilon ||
                    (ratio < best + kEpsilon && basic_[i] < basic_[l])) {
                    l = i;
                    best = ratio;
                }
            }
            if (l < 0) return false;
            Pivot(l, e);
        }
        return false;
    }
};

LinearForm Scaled(const LinearForm& f, int k) {
    LinearForm out = f;
    for (int& a : out.a) a *= k;
    out.c *= k;
    return out;
}

}  // namespace

LinearForm LinearForm::operator-(const LinearForm& other) const {
    LinearForm out = *this;
    for (std::size_t j = 0; j < out.a.size(); ++j) out.a[j] -= other.a[j];
    out.c -= other.c;
    return out;
}

LinearForm LinearForm::operator+(int k) const {
    LinearForm out = *this;
    out.c += k;
    return out;
}

LinearForm LinearForm::operator-() const {
    return LinearForm{} - *this;
}

ScoreSearch::ScoreSearch(int variables, int cap) : variables_(variables) {
    for (int j = 0; j < variables; ++j) bounds_.high[static_cast<std::size_t>(j)] = cap;
}

void ScoreSearch::Bound(int j, int low, int high) {
    bounds_.low[static_cast<std::size_t>(j)] = low;
    bounds_.high[static_cast<std::size_t>(j)] = high;
}

void ScoreSearch::AtLeastZero(const LinearForm& form) {
    if (count_ == static_cast<int>(conditions_.size()))
        throw std::length_error("ScoreSearch: too many conditions");
    conditions_[static_cast<std::size_t>(count_++)] = form;
}

void ScoreSearch::Zero(const LinearForm& form) {
    if (equationCount_ == static_cast<int>(equations_.size()))
        throw std::length_error("ScoreSearch: too many equations");
    equations_[static_cast<std::size_t>(equationCount_++)] = form;
}

int ScoreSearch::Value(const LinearForm& form, const SearchValues& v) {
    int sum = form.c;
    for (std::size_t j = 0; j < v.size(); ++j) sum += form.a[j] * v[j];
    return sum;
}

void ScoreSearch::Reduced::Add(const LinearForm& form) {
    if (count == static_cast<int>(conditions.size()))
        throw std::length_error("ScoreSearch: too many conditions");
    conditions[static_cast<std::size_t>(count++)] = Substituted(form);
}

LinearForm ScoreSearch::Reduced::Substituted(LinearForm form) const {
    for (int t = 0; t < takenCount; ++t) {
        const auto k = static_cast<std::size_t>(takenVariable[static_cast<std::size_t>(t)]);
        const LinearForm& e = taken[static_cast<std::size_t>(t)];
        if (form.a[k] != 0) form = form - Scaled(e, form.a[k] * e.a[k]);
    }
    return form;
}

SearchValues ScoreSearch::Reduced::Completed(SearchValues v) const {
    for (int t = takenCount - 1; t >= 0; --t) {
        const auto k = static_cast<std::size_t>(takenVariable[static_cast<std::size_t>(t)]);
        const LinearForm& e = taken[static_cast<std::size_t>(t)];
        v[k] = 0;
        v[k] = -e.a[k] * Value(e, v);
    }
    return v;
}

// Every equation is reduced by those before it; one with a coefficient ±1
// then gives that count as a sum of the others (integral whatever they
// are), whose bounds become two conditions. An equation with none stays as
// two conditions, which the search still checks exactly. Completed fills
// the counts taken out in the reverse order, each from those after it.
ScoreSearch::Reduced ScoreSearch::Reduce() const {
    Reduced r;
    r.start = bounds_;
    std::array<LinearForm, 16> rest{};
    int restCount = 0;
    for (int i = 0; i < equationCount_; ++i) {
        LinearForm e = r.Substituted(equations_[static_cast<std::size_t>(i)]);
        int divisor = 0;
        for (int a : e.a) divisor = std::gcd(divisor, std::abs(a));
        if (divisor == 0) {
            if (e.c != 0) r.impossible = true;
            continue;
        }
        if (e.c % divisor != 0) {
            r.impossible = true;
            continue;
        }
        for (int& a : e.a) a /= divisor;
        e.c /= divisor;
        int unit = -1;
        for (int j = 0; j < variables_ && unit < 0; ++j)
            if (std::abs(e.a[static_cast<std::size_t>(j)]) == 1) unit = j;
        if (unit < 0) {
            rest[static_cast<std::size_t>(restCount++)] = e;
            continue;
        }
        const auto k = static_cast<std::size_t>(unit);
        for (int c = 0; c < r.count; ++c) {
            LinearForm& f = r.conditions[static_cast<std::size_t>(c)];
            if (f.a[k] != 0) f = f - Scaled(e, f.a[k] * e.a[k]);
        }
        r.taken[static_cast<std::size_t>(r.takenCount)] = e;
        r.takenVariable[static_cast<std::size_t>(r.takenCount++)] = unit;
        const int low = r.start.low[k], high = r.start.high[k];
        r.start.low[k] = r.start.high[k] = 0;
        // The count taken out, as the others give it, stays within its bounds.
        LinearForm count = Scaled(e, -e.a[k]);
        count.a[k] = 0;
        r.Add(count + -low);
        r.Add(Scaled(count, -1) + high);
    }
    for (int i = 0; i < restCount; ++i) {
        r.Add(rest[static_cast<std::size_t>(i)]);
        r.Add(-rest[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < count_; ++i) r.Add(conditions_[static_cast<std::size_t>(i)]);
    return r;
}

// Each condition in turn bounds every count it holds by what the others can
// give at most. One round only: the relaxation that follows does the rest,
// and further rounds often shrink a range by just one each. Raising a lower
// bound where the coefficient is positive, or lowering an upper one where it
// is negative, leaves the condition's greatest sum as it was, so one sum
// serves all its counts. Sound: a failure here proves that the box holds no
// solution.
bool ScoreSearch::Reduced::Narrow(Bounds& b) const {
    for (int i = 0; i < count; ++i) {
        const LinearForm& f = conditions[static_cast<std::size_t>(i)];
        int most = f.c;
        for (std::size_t k = 0; k < f.a.size(); ++k)
            most += f.a[k] * (f.a[k] > 0 ? b.high[k] : b.low[k]);
        if (most < 0) return false;
        for (std::size_t k = 0; k < f.a.size(); ++k) {
            const int a = f.a[k];
            if (a == 0) continue;
            // a·v ≥ −(most − a·v at its best)
            const int need = a * (a > 0 ? b.high[k] : b.low[k]) - most;
            if (a > 0) {
                const int low = CeilDiv(need, a);
                if (low > b.low[k]) b.low[k] = low;
            } else {
                const int high = FloorDiv(need, a);
                if (high < b.high[k]) b.high[k] = high;
            }
            if (b.low[k] > b.high[k]) return false;
        }
    }
    return true;
}

void ScoreSearch::Reduced::Search(Bounds b, const LinearForm* goal, int& floor, bool& found,
                                  SearchValues& out) const {
    if ((found && goal == nullptr) || !Narrow(b)) return;
    // Only the counts not yet fixed enter the relaxation.
    std::array<int, kSearchVariables> free{};
    int freeCount = 0;
    for (int j = 0; j < variables; ++j)
        if (b.high[static_cast<std::size_t>(j)] > b.low[static_cast<std::size_t>(j)])
            free[static_cast<std::size_t>(freeCount++)] = j;
    if (goal == nullptr) {
        // The least corner often does: no relaxation needed then.
        bool meets = true;
        for (int i = 0; i < count && meets; ++i)
            meets = Value(conditions[static_cast<std::size_t>(i)], b.low) >= 0;
        if (meets) {
            found = true;
            out = Completed(b.low);
            return;
        }
    }
    Simplex lp;
    lp.n = freeCount;
    // Shifted to z = v − low ≥ 0: each condition −a·z ≤ c + a·low, and z ≤ high − low.
    for (int i = 0; i < count; ++i) {
        const LinearForm& f = conditions[static_cast<std::size_t>(i)];
        const int rhs = Value(f, b.low);
        bool any = false;
        for (int j = 0; j < freeCount; ++j) {
            const int a = f.a[static_cast<std::size_t>(free[static_cast<std::size_t>(j)])];
            lp.a[lp.m][j] = -a;
            any = any || a != 0;
        }
        if (!any) {
            if (rhs < 0) return;
            continue;
        }
        lp.b[lp.m++] = rhs;
    }
    for (int j = 0; j < freeCount; ++j) {
        const auto k = static_cast<std::size_t>(free[static_cast<std::size_t>(j)]);
        for (int i = 0; i < freeCount; ++i) lp.a[lp.m][i] = i == j ? 1 : 0;
        lp.b[lp.m++] = b.high[k] - b.low[k];
    }
    const int base = goal != nullptr ? Value(*goal, b.low) : 0;
    for (int j = 0; j < freeCount; ++j)
        lp.c[j] = goal != nullptr
                      ? goal->a[static_cast<std::size_t>(free[static_cast<std::size_t>(j)])]
                      : 0;
    double z[Simplex::kColumns]{};
    double value = 0;
    const Simplex::Outcome relaxed = lp.Solve(z, value);
    if (relaxed == Simplex::kEmpty) return;
    if (relaxed == Simplex::kSolved && goal != nullptr && base + value < floor - 1e-6) return;

    // A whole-numbered optimum that meets every condition is this box's best.
    SearchValues v = b.low;
    int split = -1;
    double splitAt = 0, fraction = 0;
    for (int j = 0; j < freeCount; ++j) {
        const auto k = static_cast<std::size_t>(free[static_cast<std::size_t>(j)]);
        const double x = b.low[k] + z[j];
        const double whole = std::round(x);
        v[k] = static_cast<int>(whole);
        // The count furthest from whole is split first.
        if (std::abs(x - whole) > std::max(1e-6, fraction)) {
            fraction = std::abs(x - whole);
            split = static_cast<int>(k);
            splitAt = x;
        }
    }
    if (relaxed == Simplex::kUnknown) {
        v = b.low;
        split = -1;
    }
    bool meets = relaxed == Simplex::kSolved;
    for (int i = 0; i < count && meets; ++i)
        meets = Value(conditions[static_cast<std::size_t>(i)], v) >= 0;
    if (meets && (goal == nullptr || Value(*goal, v) >= floor)) {
        found = true;
        out = Completed(v);
        if (goal != nullptr) floor = Value(*goal, v) + 1;
        // Whole-numbered, the optimum is this box's best; rounded, it is one
        // to beat, which lets the relaxation cut more of the rest.
        if (split < 0 || goal == nullptr) return;
    } else if (split < 0 && meets) {
        return;
    }
    if (split < 0) {
        // Rounding broke a condition, or the relaxation gave up: halve the
        // widest range instead.
        int width = 0;
        for (int j = 0; j < freeCount; ++j) {
            const auto k = static_cast<std::size_t>(free[static_cast<std::size_t>(j)]);
            if (b.high[k] - b.low[k] > width) {
                width = b.high[k] - b.low[k];
                split = static_cast<int>(k);
            }
        }
        if (split < 0) return;
        splitAt =
            (b.low[static_cast<std::size_t>(split)] + b.high[static_cast<std::size_t>(split)]) /
            2.0;
    }
    const auto k = static_cast<std::size_t>(split);
    Bounds lower = b, upper = b;
    lower.high[k] = static_cast<int>(std::floor(splitAt));
    upper.low[k] = lower.high[k] + 1;
    const bool upFirst = goal != nullptr && goal->a[k] > 0;
    Search(upFirst ? upper : lower, goal, floor, found, out);
    Search(upFirst ? lower : upper, goal, floor, found, out);
}

std::optional<SearchValues> ScoreSearch::Find() const {
    Reduced r = Reduce();
    if (r.impossible) return std::nullopt;
    r.variables = variables_;
    SearchValues out{};
    bool found = false;
    int floor = 0;
    r.Search(r.start, nullptr, floor, found, out);
    if (!found) return std::nullopt;
    return out;
}

std::optional<SearchValues> ScoreSearch::Maximize(const LinearForm& form, int floor) const {
    Reduced r = Reduce();
    if (r.impossible) return std::nullopt;
    r.variables = variables_;
    const LinearForm goal = r.Substituted(form);
    SearchValues out{};
    bool found = false;
    r.Search(r.start, &goal, floor, found, out);
    if (!found) return std::nullopt;
    return out;
}

}  // namespace model
