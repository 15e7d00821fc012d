/*
 * Solves a problem by Gomory's fractional cuts in exact fractions, recording the tables on the
 * way. The range's start becomes the origin (y = x - start), and the two constraints and two upper
 * ends become equations with slacks 2 to 5. A pivot changes only the list of basic variables; the
 * table is then rebuilt from that list and the stored equations. Primal or dual rules choose
 * pivots until the table is optimal; a fractional row then adds an equation and the dual rules
 * take over, until the solution is whole, the region proves empty or a limit is reached.
 */
#include "test_support/simplex_reference.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zv::test {
namespace {

using analysis::Rational;

// One equation of the problem: c1·y1 + c2·y2 + s = b, its slack s numbered `slack`.
struct Equation {
    Rational c1, c2, b;
    // In rows_ this is the equation's index plus 2, which lets addCut go from a slack's number
    // back to its equation.
    int slack = 0;
};

// The part must lie from 0 up to but not including 1 for negative numbers too: -1/3 has floor -1
// and gives 2/3. A cut built from negative parts would not hold.
Rational fractional(const Rational& r) {
    return r - Rational(r.floor());
}

// Good for one run: run() appends to rows_, and a second call would break the match between slack
// numbers and row indexes.
class Reference {
public:
    explicit Reference(const Parameters& p) : p_(p) {}

    ReferenceRun run(int cutLimit, int pivotLimit) {
        ReferenceRun out;
        if (p_.x1r.first > p_.x1r.second || p_.x2r.first > p_.x2r.second) {
            return out;
        }
        // 64-bit starts make the products below 64-bit as well; -32768 · -32768 taken twice is
        // 2^31, already one past a 32-bit int.
        const std::int64_t s1 = p_.x1r.first;
        const std::int64_t s2 = p_.x2r.first;
        rows_.push_back(
            {p_.f1.first, p_.f1.second, p_.fl.first - p_.f1.first * s1 - p_.f1.second * s2, 2});
        rows_.push_back(
            {p_.f2.first, p_.f2.second, p_.fl.second - p_.f2.first * s1 - p_.f2.second * s2, 3});
        rows_.push_back({1, 0, p_.x1r.second - s1, 4});
        rows_.push_back({0, 1, p_.x2r.second - s2, 5});
        // The objective at y = 0, added back in build() so that a table's value is in terms of x.
        constant_ = Rational(p_.Mx1 * s1 + p_.Mx2 * s2);
        std::vector<int> basis{2, 3, 4, 5};
        int pivots = 0;
        ReferenceTable t = build(basis);

        // The table is recorded with its pivot marked before it is replaced. The entering variable
        // takes the leaving one's place in the basis, so the other rows keep their order.
        auto next = [&](int row, int column) {
            t.pivotRow = row;
            t.pivotColumn = column;
            basis[static_cast<std::size_t>(row)] = t.columns[static_cast<std::size_t>(column)];
            out.tables.push_back(t);
            t = build(basis);
            ++pivots;
        };
        auto negativeRhs = [&] {
            return std::any_of(t.rhs.begin(), t.rhs.end(), [](const Rational& b) { return b < 0; });
        };

        // A row with b < 0 and no negative number ends the run at the first table showing it.
        auto showsEmpty = [&] {
            for (std::size_t i = 0; i < t.rhs.size(); ++i) {
                // Such a row says that a sum of non-negative terms equals a negative number. Once
                // cuts have been added, this can also mean that the region has points but no whole
                // one.
                if (t.rhs[i] < 0 && std::none_of(t.a[i].begin(), t.a[i].end(),
                                                 [](const Rational& a) { return a < 0; })) {
                    out.end = ReferenceRun::End::EmptyRegion;
                    out.tables.push_back(t);
                    return true;
                }
            }
            return false;
        };

        bool dual = false;
        // A negative right side rules out the primal start. The dual rules need every delta to be
        // non-negative instead, so each variable with a negative delta is first moved to its upper
        // end.
        if (negativeRhs()) {
            dual = true;
            for (int j = 0; j < 2; ++j) {
                if (showsEmpty()) {
                    return out;
                }
                if (t.delta[static_cast<std::size_t>(j)] < 0) {
                    if (pivots >= pivotLimit) {
                        out.end = ReferenceRun::End::PivotLimit;
                        out.tables.push_back(t);
                        return out;
                    }
                    // Swapping y1 with slack 4, or y2 with slack 5, turns its delta from -c into
                    // c. With x1 from -2 to 1 and objective coefficient 1, y1 becomes 3 and the
                    // delta goes from -1 to 1.
                    next(rowOf(basis, 4 + j), j);
                }
            }
        }
        while (true) {
            // Once set, this stays set: dual pivots keep the deltas non-negative, so the table is
            // optimal as soon as no right side is negative.
            if (dual) {
                if (showsEmpty()) {
                    return out;
                }
                const int r = dualLeaving(t);
                if (r >= 0) {
                    const int k = dualEntering(t, r);
                    if (k < 0) {
                        out.end = ReferenceRun::End::EmptyRegion;
                        out.tables.push_back(t);
                        return out;
                    }
                    if (pivots >= pivotLimit) {
                        out.end = ReferenceRun::End::PivotLimit;
                        out.tables.push_back(t);
                        return out;
                    }
                    next(r, k);
                    continue;
                }
            } else {
                const int k = primalEntering(t);
                if (k >= 0) {
                    if (pivots >= pivotLimit) {
                        out.end = ReferenceRun::End::PivotLimit;
                        out.tables.push_back(t);
                        return out;
                    }
                    next(primalLeaving(t, k), k);
                    continue;
                }
            }
            // Optimal.
            int r = -1;
            // Starting from 0 with a strict comparison passes over whole right sides and gives a
            // tie to the upper row.
            Rational best = 0;
            for (std::size_t i = 0; i < t.rhs.size(); ++i) {
                if (fractional(t.rhs[i]) > best) {
                    best = fractional(t.rhs[i]);
                    r = static_cast<int>(i);
                }
            }
            if (r < 0) {
                out.end = ReferenceRun::End::Integer;
                out.value = t.value;
                out.tables.push_back(t);
                return out;
            }
            if (static_cast<int>(out.cuts.size()) >= cutLimit) {
                out.end = ReferenceRun::End::CutLimit;
                out.tables.push_back(t);
                return out;
            }
            t.cutRow = r;
            out.cuts.push_back(addCut(t, r));
            // The new slack is basic in the new last row, where its value is minus the fraction of
            // the cut row's right side. That is negative, hence the dual steps that follow; its
            // objective coefficient is 0, so the old deltas stand.
            basis.push_back(rows_.back().slack);
            out.tables.push_back(t);
            t = build(basis);
            dual = true;
        }
    }

private:
    static int rowOf(const std::vector<int>& basis, int variable) {
        return static_cast<int>(std::find(basis.begin(), basis.end(), variable) - basis.begin());
    }

    int variableCount() const { return 2 + static_cast<int>(rows_.size()); }

    Rational objective(int v) const {
        return v == 0 ? Rational(p_.Mx1) : v == 1 ? Rational(p_.Mx2) : Rational(0);
    }

    // The table of a basis: [A | b] multiplied by the basis' inverse, row i holding basis[i].
    ReferenceTable build(const std::vector<int>& basis) const {
        const std::size_t m = rows_.size();
        const std::size_t n = static_cast<std::size_t>(variableCount());
        std::vector<std::vector<Rational>> M(m, std::vector<Rational>(n + 1, Rational(0)));
        for (std::size_t i = 0; i < m; ++i) {
            M[i][0] = rows_[i].c1;
            M[i][1] = rows_[i].c2;
            M[i][static_cast<std::size_t>(rows_[i].slack)] = 1;
            M[i][n] = rows_[i].b;
        }
        for (std::size_t i = 0; i < m; ++i) {
            // Rows above i already hold their unit columns, so the search for a pivot starts at i
            // and a swap leaves them alone.
            const std::size_t v = static_cast<std::size_t>(basis[i]);
            std::size_t p = i;
            while (M[p][v] == 0) {
                ++p; // a basis is never singular, so some row below has the variable
            }
            std::swap(M[p], M[i]);
            // A copy, as the loop divides the pivot itself too; a reference would turn into 1
            // midway.
            const Rational e = M[i][v];
            for (Rational& x : M[i]) {
                x = x / e;
            }
            for (std::size_t q = 0; q < m; ++q) {
                if (q == i || M[q][v] == 0) {
                    continue;
                }
                const Rational f = M[q][v];
                for (std::size_t j = 0; j <= n; ++j) {
                    M[q][j] -= f * M[i][j];
                }
            }
        }
        ReferenceTable t;
        t.basis = basis;
        // Basic variables get columns as well, so a column's index is its variable's number.
        for (std::size_t j = 0; j < n; ++j) {
            t.columns.push_back(static_cast<int>(j));
        }
        t.value = constant_;
        for (std::size_t i = 0; i < m; ++i) {
            t.rhs.push_back(M[i][n]);
            t.a.emplace_back(M[i].begin(), M[i].begin() + static_cast<std::ptrdiff_t>(n));
            t.value += objective(basis[i]) * M[i][n];
        }
        for (std::size_t j = 0; j < n; ++j) {
            // Negative when raising variable j would raise the objective. Basic variables come out
            // as 0.
            Rational d = -objective(static_cast<int>(j));
            for (std::size_t i = 0; i < m; ++i) {
                d += objective(basis[i]) * M[i][j];
            }
            t.delta.push_back(d);
        }
        return t;
    }

    static int primalEntering(const ReferenceTable& t) {
        int k = -1;
        for (std::size_t j = 0; j < t.delta.size(); ++j) {
            // The most negative delta wins, the lower column on a tie: -7 and -10 choose column 1.
            if (t.delta[j] < 0 && (k < 0 || t.delta[j] < t.delta[static_cast<std::size_t>(k)])) {
                k = static_cast<int>(j);
            }
        }
        return k;
    }

    static int primalLeaving(const ReferenceTable& t, int k) {
        int r = -1;
        Rational best;
        for (std::size_t i = 0; i < t.rhs.size(); ++i) {
            const Rational& a = t.a[i][static_cast<std::size_t>(k)];
            if (a <= 0) {
                continue;
            }
            const Rational ratio = t.rhs[i] / a;
            // The smallest ratio keeps the right sides non-negative; a tie goes to the lower
            // variable number. In the worked example column 0 gives 20/4, 12/1 and 5/1, and slack
            // 2 leaves before slack 4. The upper ends bound the region, so a row is found.
            if (r < 0 || ratio < best ||
                (ratio == best && t.basis[i] < t.basis[static_cast<std::size_t>(r)])) {
                r = static_cast<int>(i);
                best = ratio;
            }
        }
        return r;
    }

    static int dualLeaving(const ReferenceTable& t) {
        int r = -1;
        for (std::size_t i = 0; i < t.rhs.size(); ++i) {
            if (t.rhs[i] >= 0) {
                continue;
            }
            // The most negative right side leaves, with the same tie rule as in the primal step.
            if (r < 0 || t.rhs[i] < t.rhs[static_cast<std::size_t>(r)] ||
                (t.rhs[i] == t.rhs[static_cast<std::size_t>(r)] &&
                 t.basis[i] < t.basis[static_cast<std::size_t>(r)])) {
                r = static_cast<int>(i);
            }
        }
        return r;
    }

    static int dualEntering(const ReferenceTable& t, int r) {
        int k = -1;
        Rational best;
        const auto& row = t.a[static_cast<std::size_t>(r)];
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (row[j] >= 0) {
                continue;
            }
            const Rational ratio = t.delta[j] / -row[j];
            // The smallest ratio keeps the deltas non-negative; a tie goes to the lower column.
            // After the first cut of gomoryTextbook, deltas 63/22 and 31/22 over 7/22 and 1/22
            // give 9 and 31, so slack 2 enters.
            if (k < 0 || ratio < best) {
                k = static_cast<int>(j);
                best = ratio;
            }
        }
        return k;
    }

    // The cut of row r as an equation in y1, y2 and its new slack; returns it in x1, x2.
    ReferenceCut addCut(const ReferenceTable& t, int r) {
        // Each variable as g0 + g1·y1 + g2·y2.
        auto expression = [&](int v) -> std::array<Rational, 3> {
            if (v == 0) {
                return {Rational(0), Rational(1), Rational(0)};
            }
            if (v == 1) {
                return {Rational(0), Rational(0), Rational(1)};
            }
            const Equation& e = rows_[static_cast<std::size_t>(v - 2)];
            return {e.b, -e.c1, -e.c2};
        };
        // The cut's slack: s = Σ {a_rj}·v_j - {b_r}.
        std::array<Rational, 3> s{-fractional(t.rhs[static_cast<std::size_t>(r)]), Rational(0),
                                  Rational(0)};
        // Basic columns hold 0 or 1 and drop out, leaving the nonbasic ones. In gomoryTextbook the
        // row y2 + 7/22·s2 + 1/22·s3 = 7/2 gives s = 7/22·s2 + 1/22·s3 - 1/2, which in y is 3 -
        // y2: the cut y2 <= 3.
        for (std::size_t j = 0; j < t.columns.size(); ++j) {
            const Rational f = fractional(t.a[static_cast<std::size_t>(r)][j]);
            if (f == 0) {
                continue;
            }
            const auto g = expression(t.columns[j]);
            for (std::size_t q = 0; q < 3; ++q) {
                s[q] += f * g[q];
            }
        }
        // variableCount() is read before the row goes in, so it is the first unused number: 6 for
        // the first cut.
        rows_.push_back({-s[1], -s[2], s[0], variableCount()});
        // s >= 0 with y = x - xst: -s1·x1 - s2·x2 <= s0 - s1·x1st - s2·x2st.
        return {-s[1], -s[2], s[0] - s[1] * Rational(p_.x1r.first) - s[2] * Rational(p_.x2r.first)};
    }

    Parameters p_;
    std::vector<Equation> rows_;
    Rational constant_;
};

} // namespace

ReferenceRun referenceGomory(const Parameters& p, int cutLimit, int pivotLimit) {
    return Reference(p).run(cutLimit, pivotLimit);
}

} // namespace zv::test
