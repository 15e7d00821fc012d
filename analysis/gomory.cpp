/*
 * Solves a two-variable integer maximisation by Gomory's fractional cuts in exact fractions,
 * recording each table with the sentences that explain it. The variables are shifted to start at 0
 * and given slacks; a first table with no negative right side goes to the simplex method, another
 * to bound pivots and then the dual simplex method. From the optimum, a loop adds a cut and
 * repairs the table with the dual method until the basic values are whole, the region proves empty
 * or a limit is reached. The steps share one run, whose last step holds the current table: a pivot
 * or a cut appends a new table instead of changing the old one's numbers.
 */
#include "analysis/gomory.h"

#include "analysis/texts.h"
#include "core/texts.h"

#include <algorithm>
#include <cstddef>

namespace zv::analysis {
namespace {

using Row = std::vector<Fraction>;
using zv::texts::fill;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Where a number lies in the canonical form; the tables use the same numbers.
constexpr int slackOfRow1 = 2; // x3

// Works for one solve only, since solve() moves the run out. Variables are known by their index in
// run_.variables: 0 and 1 are the problem's own (shifted), 2 to 5 the slacks of the four rows, and
// from 6 on the slacks of the cuts, in the order they were added.
class Solver {
public:
    Solver(const Parameters& p, const std::optional<EnumerationCheck>& check, GomoryLimits limits)
        : p_(p), check_(check), limits_(limits) {
        run_.parameters = p;
    }

    GomoryRun solve() {
        // A reversed range ends the run before a table exists, so table() must not be called on
        // this path.
        if (p_.x1r.first > p_.x1r.second || p_.x2r.first > p_.x2r.second) {
            emptyRange();
            // Must come before the move on each way out, because the ending is written from the
            // finished run.
            finish();
            return std::move(run_);
        }
        canonical();
        firstTable();
        // A negative right side makes the slack basis infeasible, so the ordinary simplex method
        // cannot start from it. The bound pivots first make the estimates non-negative, which is
        // the state the dual method needs.
        if (std::any_of(table().rhs.begin(), table().rhs.end(),
                        [](const Fraction& b) { return b < 0; })) {
            if (shownEmpty()) {
                finish();
                return std::move(run_);
            }
            verdict(std::string(texts::gomoryNegativeB));
            if (!boundPivots() || !dualSimplex()) {
                finish();
                return std::move(run_);
            }
        } else if (!simplex()) {
            finish();
            return std::move(run_);
        }
        // Reached only with an optimal table: no right side and no estimate is negative.
        cutLoop();
        finish();
        return std::move(run_);
    }

private:
    // After a push, a reference taken earlier no longer names the current table, so the loops take
    // a new one on each turn.
    SimplexTable& table() { return run_.steps.back().table; }

    void verdict(std::string line) { run_.steps.back().verdict.push_back(std::move(line)); }

    void emptyRange() {
        run_.outcome = GomoryOutcome::EmptyRange;
        for (std::string& line : texts::reversedRanges(p_)) {
            run_.canonical.push_back(std::move(line));
        }
        run_.canonical.emplace_back(texts::gomoryNoTables);
    }

    std::string name(int v) const { return run_.variables[at(v)].name; }

    // The last three values write the variable in the problem's own terms, as a1·x1 + a2·x2 + a0.
    // The cuts are translated back to x1 and x2 through them. The stored number counts from 1,
    // while the code's indices count from 0.
    void addVariable(std::string nm, Fraction c, Fraction a1, Fraction a2, Fraction a0) {
        const int n = static_cast<int>(run_.variables.size()) + 1;
        run_.variables.push_back(
            {n, std::move(nm), std::move(c), std::move(a1), std::move(a2), std::move(a0)});
    }

    // Replaces x1 and x2 by their distance from the lower bounds, so that the non-negativity the
    // simplex method assumes stands in for those bounds. A range 2 to 7 becomes y1 from 0 to 5,
    // with only the upper bound needing a row. When both lower bounds are 0 there is no shift and
    // the letter stays x.
    void canonical() {
        const int s1 = p_.x1r.first;
        const int s2 = p_.x2r.first;
        letter_ = (s1 == 0 && s2 == 0) ? "x" : "y";
        const std::string y1 = letter_ + "1";
        const std::string y2 = letter_ + "2";
        auto& c = run_.canonical;
        c.push_back(fill(texts::problemHead, {linearText({{p_.Mx1, "x1"}, {p_.Mx2, "x2"}})}));
        c.push_back(
            fill(texts::gomoryConstraint, {linearText({{p_.f1.first, "x1"}, {p_.f1.second, "x2"}}),
                                           std::to_string(p_.fl.first)}));
        c.push_back(
            fill(texts::gomoryConstraint, {linearText({{p_.f2.first, "x1"}, {p_.f2.second, "x2"}}),
                                           std::to_string(p_.fl.second)}));
        c.push_back(fill(texts::gomoryRange,
                         {std::to_string(p_.x1r.first), std::to_string(p_.x1r.second),
                          std::to_string(p_.x2r.first), std::to_string(p_.x2r.second)}));
        c.push_back("");
        c.emplace_back(texts::gomoryCanonical);
        if (letter_ == "y") {
            c.push_back(
                fill(texts::gomoryShift, {s1 == 0 ? y1 : std::to_string(s1) + " + " + y1,
                                          s2 == 0 ? y2 : std::to_string(s2) + " + " + y2, y1, y2}));
        }
        // The objective's value at the lower bounds, which the shift takes out of the table.
        // Coefficients 3 and 5 with lower bounds 2 and 1 give 11. The products are widened to 64
        // bits before they are formed.
        constant_ = Fraction(std::int64_t{p_.Mx1} * s1 + std::int64_t{p_.Mx2} * s2);
        // The right side left after the shift: 2·x1 + 3·x2 <= 12 with lower bounds 2 and 1 leaves
        // 12 - 4 - 3 = 5. It can come out negative, which decides the method solve() takes.
        const std::int64_t b1 = std::int64_t{p_.fl.first} - std::int64_t{p_.f1.first} * s1 -
                                std::int64_t{p_.f1.second} * s2;
        const std::int64_t b2 = std::int64_t{p_.fl.second} - std::int64_t{p_.f2.first} * s1 -
                                std::int64_t{p_.f2.second} * s2;
        const std::int64_t u1 = std::int64_t{p_.x1r.second} - s1;
        const std::int64_t u2 = std::int64_t{p_.x2r.second} - s2;

        // The order fixes the indices 0 to 5 that the basis, the row names and boundPivots rely
        // on. The slacks are written in the unshifted x1 and x2, so they take the original right
        // sides, not b1 to u2.
        addVariable(y1, p_.Mx1, 1, 0, -s1);
        addVariable(y2, p_.Mx2, 0, 1, -s2);
        addVariable(letter_ + "3", 0, -p_.f1.first, -p_.f1.second, p_.fl.first);
        addVariable(letter_ + "4", 0, -p_.f2.first, -p_.f2.second, p_.fl.second);
        addVariable(letter_ + "5", 0, -1, 0, p_.x1r.second);
        addVariable(letter_ + "6", 0, 0, -1, p_.x2r.second);

        std::string z = linearText({{p_.Mx1, y1}, {p_.Mx2, y2}});
        // The constant's sign is written as the operator, so its absolute value follows: 11 gives
        // " + 11" and -4 gives " - 4".
        if (constant_ != 0) {
            z += (constant_ < 0 ? " - " : " + ") +
                 fractionText(constant_ < 0 ? Fraction(-constant_) : constant_);
        }
        c.push_back(fill(texts::gomoryObjective, {z}));
        auto row = [&](Fraction a, Fraction b, int slack, std::int64_t rhs) {
            c.push_back(fill(texts::gomoryRow, {linearText({{a, y1}, {b, y2}, {1, name(slack)}}),
                                                std::to_string(rhs)}));
        };
        row(p_.f1.first, p_.f1.second, 2, b1);
        row(p_.f2.first, p_.f2.second, 3, b2);
        row(1, 0, 4, u1);
        row(0, 1, 5, u2);
        c.push_back(fill(texts::gomoryNonNegative, {letter_, letter_, letter_, letter_}));

        // The slack columns form a unit matrix, which is what lets the slacks be the first basis.
        initialRows_ = {{Row{p_.f1.first, p_.f1.second, 1, 0, 0, 0}, Fraction(b1)},
                        {Row{p_.f2.first, p_.f2.second, 0, 1, 0, 0}, Fraction(b2)},
                        {Row{1, 0, 0, 0, 1, 0}, Fraction(u1)},
                        {Row{0, 1, 0, 0, 0, 1}, Fraction(u2)}};
    }

    void firstTable() {
        SimplexTable t;
        for (int v = 0; v < 6; ++v) {
            t.columns.push_back(v);
        }
        // The first basis is the four slacks, so y1 and y2 are 0 and the table starts at the lower
        // bounds. Only non-basic columns are stored, as nonbasicCells[column][row]; a basic column
        // is a unit column and needs no cells.
        t.nonbasic = {0, 1};
        t.nonbasicCells.resize(2);
        for (int r = 0; r < 4; ++r) {
            t.basis.push_back(slackOfRow1 + r);
            t.nonbasicCells[0].push_back(initialRows_[at(r)].first[0]);
            t.nonbasicCells[1].push_back(initialRows_[at(r)].first[1]);
            t.rhs.push_back(initialRows_[at(r)].second);
        }
        evaluate(t);
        GomoryStep s;
        s.lines.push_back(fill(texts::gomoryFirstTable, {name(2), name(5)}));
        s.table = std::move(t);
        push(std::move(s));
    }

    // Stamps the step with the number of cuts recorded so far, so a new cut has to be in run_.cuts
    // before its table is pushed. The largest size in bits is taken over the stored cells and the
    // right sides, not over the estimates or the objective.
    void push(GomoryStep s) {
        s.cutsSoFar = static_cast<int>(run_.cuts.size());
        for (const auto& cells : s.table.nonbasicCells) {
            for (const Fraction& f : cells) {
                run_.largestBits = std::max(run_.largestBits, bitsOf(f));
            }
        }
        for (const Fraction& f : s.table.rhs) {
            run_.largestBits = std::max(run_.largestBits, bitsOf(f));
        }
        run_.steps.push_back(std::move(s));
    }

    // The estimates, the objective and the point from the rows and the basis.
    void evaluate(SimplexTable& t) const {
        // A basic variable's estimate is c_j - c_j = 0.
        t.delta.assign(t.columns.size(), Fraction(0));
        // The estimate of column j is the sum of c_i·a_ij over the basis, less c_j. In the first
        // table the slacks cost nothing, so a coefficient of 3 gives -3: a negative estimate means
        // that raising the variable still improves the objective.
        for (std::size_t k = 0; k < t.nonbasic.size(); ++k) {
            const std::size_t j = at(t.nonbasic[k]);
            Fraction d = -run_.variables[at(t.columns[j])].objective;
            for (std::size_t i = 0; i < t.basis.size(); ++i) {
                if (const Fraction& c = run_.variables[at(t.basis[i])].objective; c != 0) {
                    d += c * t.nonbasicCells[k][i];
                }
            }
            t.delta[j] = d;
        }
        // Starts from the shift's constant, so the value shown is that of the original objective.
        Fraction z = constant_;
        for (std::size_t i = 0; i < t.basis.size(); ++i) {
            z += run_.variables[at(t.basis[i])].objective * t.rhs[i];
        }
        t.value = z;
        Fraction y1 = 0;
        Fraction y2 = 0;
        // A variable missing from the basis is 0, which puts its coordinate at the lower bound.
        for (std::size_t i = 0; i < t.basis.size(); ++i) {
            if (t.basis[i] == 0) {
                y1 = t.rhs[i];
            } else if (t.basis[i] == 1) {
                y2 = t.rhs[i];
            }
        }
        t.point = {Fraction(p_.x1r.first) + y1, Fraction(p_.x2r.first) + y2};
    }

    // The column must be non-basic: for a basic one the result is the size of the list, past its
    // end. Callers pass columns with a negative estimate, which a basic one never has, or take
    // them from the list itself.
    static std::size_t nonbasicIndex(const SimplexTable& t, int column) {
        return static_cast<std::size_t>(std::find(t.nonbasic.begin(), t.nonbasic.end(), column) -
                                        t.nonbasic.begin());
    }

    static void sortNonbasic(SimplexTable& t) {
        // Sorts positions rather than the columns themselves, so that the cells can be moved along
        // with their column numbers.
        std::vector<std::size_t> order(t.nonbasic.size());
        for (std::size_t k = 0; k < order.size(); ++k) {
            order[k] = k;
        }
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return t.nonbasic[a] < t.nonbasic[b]; });
        std::vector<int> columns;
        std::vector<std::vector<Fraction>> cells;
        for (const std::size_t k : order) {
            columns.push_back(t.nonbasic[k]);
            cells.push_back(std::move(t.nonbasicCells[k]));
        }
        t.nonbasic = std::move(columns);
        t.nonbasicCells = std::move(cells);
    }

    // Column and variable indices coincide here, since a variable gets its column in the order it
    // was added; the lookup keeps the two ideas apart.
    int column(const SimplexTable& t, int variable) const {
        const auto it = std::find(t.columns.begin(), t.columns.end(), variable);
        return static_cast<int>(it - t.columns.begin());
    }

    // The limit covers the whole run, bound pivots and those after cuts included. It is asked just
    // before a pivot, so an optimal or empty table is recognised even when the limit is used up.
    bool pivotAllowed() {
        if (run_.pivots < limits_.pivots) {
            return true;
        }
        run_.outcome = GomoryOutcome::PivotLimit;
        verdict(
            fill(texts::gomoryPivotLimit, {zv::texts::counted(limits_.pivots, texts::pivotsWord)}));
        return false;
    }

    // Pivots the current table on (r, k) into a new step that opens with `lines`.
    void pivot(PivotKind kind, int r, int k, std::vector<std::string> lines) {
        SimplexTable& t = table();
        // Marked on the old table, so that a step shows the pivot that leads out of it.
        t.pivot = Pivot{kind, r, k};
        // Jordan's elimination on the non-basic columns alone: the entering column becomes the
        // unit column of row r, the leaving variable's unit column becomes a non-basic one.
        const std::size_t entering = nonbasicIndex(t, k);
        // The multipliers are read from the old table, because the new one's entering column is
        // overwritten below.
        const std::vector<Fraction>& pc = t.nonbasicCells[entering];
        const Fraction e = pc[at(r)];
        const int leaving = column(t, t.basis[at(r)]);
        SimplexTable n;
        n.columns = t.columns;
        n.basis = t.basis;
        n.rhs = t.rhs;
        n.nonbasic = t.nonbasic;
        n.nonbasicCells = t.nonbasicCells;
        // The leaving variable's column is a unit column before the pivot. With a pivot element 2
        // and a 3 in another row, its 1 becomes 1/2 and its 0 in that row becomes 0 - 3·1/2 =
        // -3/2.
        std::vector<Fraction> lc(t.basis.size(), Fraction(0));
        lc[at(r)] = 1;
        n.nonbasic[entering] = leaving;
        n.nonbasicCells[entering] = std::move(lc);
        // The pivot row is divided first, since the other rows subtract multiples of the divided
        // row.
        for (auto& cells : n.nonbasicCells) {
            cells[at(r)] /= e;
        }
        n.rhs[at(r)] /= e;
        for (std::size_t i = 0; i < n.basis.size(); ++i) {
            if (i == at(r) || pc[i] == 0) {
                continue;
            }
            const Fraction& m = pc[i];
            for (auto& cells : n.nonbasicCells) {
                if (cells[at(r)] != 0) {
                    cells[i] -= m * cells[at(r)];
                }
            }
            n.rhs[i] -= m * n.rhs[at(r)];
        }
        // Keep the non-basic columns in column order, for the tie rules.
        sortNonbasic(n);
        // The basis must name the entering variable before evaluate(), which takes its objective
        // coefficient and the point from it.
        n.basis[at(r)] = n.columns[at(k)];
        evaluate(n);
        ++run_.pivots;
        GomoryStep s;
        lines.push_back(tableTitle());
        s.lines = std::move(lines);
        s.table = std::move(n);
        push(std::move(s));
    }

    // The title of the table about to be pushed.
    std::string tableTitle() const {
        // Counts the step that is not there yet, so it has to be called before the push.
        return fill(texts::gomoryTable, {std::to_string(run_.steps.size() + 1)});
    }

    std::string pivotWords(const SimplexTable& t, int r, int k) const {
        return fill(texts::gomoryPivotWords,
                    {name(t.columns[at(k)]), name(t.basis[at(r)]), fractionText(t.cell(r, k))});
    }

    // The simplex method to the optimum of a feasible table.
    bool simplex() {
        while (true) {
            const SimplexTable& t = table();
            int k = -1;
            for (std::size_t j = 0; j < t.delta.size(); ++j) {
                // The most negative estimate enters; the strict comparison leaves a tie to the
                // lower column.
                if (t.delta[j] < 0 && (k < 0 || t.delta[j] < t.delta[at(k)])) {
                    k = static_cast<int>(j);
                }
            }
            if (k < 0) {
                optimal();
                return true;
            }
            int r = -1;
            Fraction best;
            const std::vector<Fraction>& col = t.nonbasicCells[nonbasicIndex(t, k)];
            for (std::size_t i = 0; i < t.basis.size(); ++i) {
                // A cell of 0 or less puts no limit on the entering variable, as the row's basic
                // variable does not fall when it grows.
                if (col[i] <= 0) {
                    continue;
                }
                const Fraction ratio = t.rhs[i] / col[i];
                // The smallest ratio leaves, which keeps the right sides non-negative. With right
                // sides 12 and 5 over cells 2 and 1 the ratios are 6 and 5, so the second row
                // leaves; taking the first would set the second to 5 - 6 = -1. A tie goes to the
                // variable with the lower index.
                if (r < 0 || ratio < best || (ratio == best && t.basis[i] < t.basis[at(r)])) {
                    r = static_cast<int>(i);
                    best = ratio;
                }
            }
            if (r < 0) {
                // Each y_j has its upper bound's row, so no column can grow without bound.
                run_.outcome = GomoryOutcome::EmptyRegion;
                verdict(fill(texts::gomoryUnbounded, {name(t.columns[at(k)])}));
                return false;
            }
            if (!pivotAllowed()) {
                return false;
            }
            pivot(PivotKind::Simplex, r, k,
                  {fill(texts::gomorySimplexStep,
                        {fractionText(t.delta[at(k)]), name(t.columns[at(k)]), fractionText(best),
                         name(t.basis[at(r)]), pivotWords(t, r, k)})});
        }
    }

    // Before the dual simplex method: each y_j with a negative estimate enters on the row of its
    // upper bound.
    bool boundPivots() {
        // Aims at non-negative estimates, not at a feasible table: the right sides may still be
        // negative afterwards, and the dual method deals with those.
        for (int v = 0; v < 2; ++v) {
            if (shownEmpty()) {
                return false;
            }
            const SimplexTable& t = table();
            const int k = column(t, v);
            if (t.delta[at(k)] >= 0) {
                continue;
            }
            const int r = v + 2; // rows 3 and 4 hold the upper bounds, their slacks basic
            if (!pivotAllowed()) {
                return false;
            }
            // The pivot element is 1, because the bound's row reads y_v + slack = upper bound and
            // the other variable's pivot leaves it alone. The variable moves to its upper bound,
            // and an estimate of -3 turns into 3 on the slack's column.
            pivot(PivotKind::Bound, r, k,
                  {fill(texts::gomoryBoundStep, {name(v), fractionText(t.delta[at(k)]), name(v),
                                                 name(t.basis[at(r)]), pivotWords(t, r, k)})});
        }
        return true;
    }

    // A row whose b is negative while none of its numbers is: with every variable >= 0 its left
    // side is never below 0, so no point satisfies it. Any table may show one, not only in the
    // row the dual method would pivot on; of several, the one that method would take.
    std::optional<int> emptyRow(const SimplexTable& t) const {
        std::optional<int> found;
        for (std::size_t i = 0; i < t.basis.size(); ++i) {
            // Checking the non-basic cells is enough: a basic column holds only 0 and 1.
            if (t.rhs[i] >= 0 ||
                std::any_of(t.nonbasicCells.begin(), t.nonbasicCells.end(),
                            [&](const std::vector<Fraction>& cells) { return cells[i] < 0; })) {
                continue;
            }
            if (!found || t.rhs[i] < t.rhs[at(*found)]) {
                found = static_cast<int>(i);
            }
        }
        return found;
    }

    // Whether the current table shows that no point satisfies its rows; if so, says so.
    bool shownEmpty() {
        // On success it has already set the outcome and written the verdict, so the caller has
        // only to stop.
        const SimplexTable& t = table();
        const std::optional<int> r = emptyRow(t);
        if (!r) {
            return false;
        }
        run_.outcome = GomoryOutcome::EmptyRegion;
        std::vector<std::pair<Fraction, std::string>> terms;
        for (std::size_t j = 0; j < t.columns.size(); ++j) {
            terms.emplace_back(t.cell(*r, static_cast<int>(j)), name(t.columns[j]));
        }
        verdict(fill(texts::gomoryRowUnsatisfiable,
                     {name(t.basis[at(*r)]), fractionText(t.rhs[at(*r)]),
                      linearText(terms) + " = " + fractionText(t.rhs[at(*r)]), letter_}));
        // After a cut the message differs: the region had points, since an optimum was found in
        // it, and cuts remove no integer point, so what is shown is that it holds no integer ones.
        verdict(run_.cuts.empty() ? std::string(texts::gomoryEmptyRegion)
                                  : fill(texts::gomoryEmptyAfterCut, {texts::noIntegerPoints}));
        return true;
    }

    // The dual simplex method to a feasible table, every estimate staying >= 0.
    bool dualSimplex() {
        // Expects non-negative estimates on entry, which the bound pivots or an optimal table with
        // a new cut row provide. The pivots keep them so while they work the negative right sides
        // away.
        while (true) {
            if (shownEmpty()) {
                return false;
            }
            const SimplexTable& t = table();
            int r = -1;
            for (std::size_t i = 0; i < t.basis.size(); ++i) {
                // The most negative right side leaves; a tie goes to the variable with the lower
                // index.
                if (t.rhs[i] < 0 && (r < 0 || t.rhs[i] < t.rhs[at(r)] ||
                                     (t.rhs[i] == t.rhs[at(r)] && t.basis[i] < t.basis[at(r)]))) {
                    r = static_cast<int>(i);
                }
            }
            // With no negative right side left the table is both feasible and optimal.
            if (r < 0) {
                optimal();
                return true;
            }
            // Only non-basic cells can be negative; they are kept in column order. The row has
            // one, or the table would have shown the region empty.
            int k = -1;
            Fraction best;
            for (std::size_t q = 0; q < t.nonbasic.size(); ++q) {
                const Fraction& a = t.nonbasicCells[q][at(r)];
                if (a >= 0) {
                    continue;
                }
                // The smallest ratio keeps the estimates non-negative. Estimates 3 and 4 over
                // cells -1/2 and -2 give 6 and 2, so the second column enters and the first
                // estimate becomes 3 - 2·1/2 = 2. Entering the first would turn the second into 4
                // - 6·2 = -8.
                const Fraction ratio = t.delta[at(t.nonbasic[q])] / -a;
                // The first of equal ratios wins; that is the lowest column only because pivot()
                // keeps the columns sorted.
                if (k < 0 || ratio < best) {
                    k = t.nonbasic[q];
                    best = ratio;
                }
            }
            if (!pivotAllowed()) {
                return false;
            }
            pivot(PivotKind::DualSimplex, r, k,
                  {fill(texts::gomoryDualStep,
                        {fractionText(t.rhs[at(r)]), name(t.basis[at(r)]), fractionText(best),
                         name(t.columns[at(k)]), pivotWords(t, r, k)})});
        }
    }

    // Writes the verdict only. The optimum may still be fractional, so the run's outcome is left
    // to cutLoop.
    void optimal() {
        const SimplexTable& t = table();
        verdict(fill(texts::gomoryOptimal, {fractionText(t.value), t.point.text()}));
    }

    void cutLoop() {
        while (true) {
            SimplexTable& t = table();
            int r = -1;
            Fraction best = 0;
            std::vector<std::string> fractional;
            for (std::size_t i = 0; i < t.basis.size(); ++i) {
                // Slacks in the basis are tested as well as y1 and y2, and their rows can be the
                // source of a cut.
                const Fraction f = fractionalPart(t.rhs[i]);
                if (f == 0) {
                    continue;
                }
                fractional.push_back(
                    fill(texts::gomoryFractionalValue,
                         {name(t.basis[i]), fractionText(t.rhs[i]), fractionText(f)}));
                // The row with the largest fractional part gives the cut, the first one on a tie.
                // Values 7/2 and 11/3 have the parts 1/2 and 2/3, so the second is taken.
                if (f > best) {
                    best = f;
                    r = static_cast<int>(i);
                }
            }
            // The only place where the run gets its value and point; other outcomes leave them as
            // they were.
            if (r < 0) {
                run_.outcome = GomoryOutcome::Integer;
                run_.value = t.value;
                run_.point = t.point;
                verdict(
                    std::string(run_.cuts.empty() ? texts::gomoryWholeAtOnce : texts::gomoryWhole));
                return;
            }
            // Asked after the test for whole values, so a solution reached with the last permitted
            // cut still counts.
            if (static_cast<int>(run_.cuts.size()) >= limits_.cuts) {
                run_.outcome = GomoryOutcome::CutLimit;
                verdict(fill(texts::gomoryCutLimit,
                             {zv::texts::counted(limits_.cuts, texts::cutsWord)}));
                return;
            }
            std::string list;
            for (const std::string& f : fractional) {
                list += (list.empty() ? "" : ", ") + f;
            }
            verdict(fill(texts::gomoryFractional, {list}));
            // Marks the source row on the table being left, before addCut appends the next one.
            t.cutRow = r;
            addCut(r);
            // On failure dualSimplex has already recorded why, an empty region or the pivot limit.
            if (!dualSimplex()) {
                return;
            }
        }
    }

    // Takes the fractional parts of row r: whole non-negative variables that satisfy the row also
    // satisfy Σ {a_j}·x_j >= {b}. From y1 + 1/4·y3 - 1/2·y4 = 7/2 comes 1/4·y3 + 1/2·y4 >= 1/2, as
    // the fractional part of -1/2 is -1/2 - (-1) = 1/2.
    void addCut(int r) {
        const SimplexTable& t = table();
        GomoryCut cut;
        cut.number = static_cast<int>(run_.cuts.size()) + 1;
        cut.sourceRow = r;
        cut.sourceVariable = name(t.basis[at(r)]);
        const Fraction fb = fractionalPart(t.rhs[at(r)]);
        // Basic columns are unit columns, whole: only the non-basic ones enter the cut.
        Row fa(t.nonbasic.size());
        std::vector<std::pair<Fraction, std::string>> terms;
        // The slack as a function of x1, x2: s = -{b} + Σ {a_j}·x_j.
        Fraction a1 = 0;
        Fraction a2 = 0;
        Fraction a0 = -fb;
        for (std::size_t q = 0; q < t.nonbasic.size(); ++q) {
            fa[q] = fractionalPart(t.nonbasicCells[q][at(r)]);
            const TableVariable& v = run_.variables[at(t.columns[at(t.nonbasic[q])])];
            if (fa[q] != 0) {
                terms.emplace_back(fa[q], v.name);
                // Replaces the variable by its expression in x1 and x2. With {b} = 1/2 and the
                // single term 1/2·x3, where x3 = 12 - 2·x1 - 3·x2, the slack is 11/2 - x1 -
                // 3/2·x2, so the cut reads x1 + 3/2·x2 <= 11/2. Slacks of earlier cuts work the
                // same way, their expressions having been stored when they were added.
                a1 += fa[q] * v.a1;
                a2 += fa[q] * v.a2;
                a0 += fa[q] * v.a0;
            }
        }
        cut.inTable = fill(texts::gomoryInequality, {fractionText(fb), linearText(terms)});
        // s >= 0 is -a1·x1 - a2·x2 <= a0.
        cut.a1 = -a1;
        cut.a2 = -a2;
        cut.c = a0;
        cut.inProblem = fill(texts::gomoryInequality,
                             {linearText({{cut.a1, "x1"}, {cut.a2, "x2"}}), fractionText(cut.c)});
        // Taken before addVariable, so it is the new variable's index; index 6 is named with a 7.
        const int slack = static_cast<int>(run_.variables.size());
        cut.slack = slack;
        addVariable(letter_ + std::to_string(slack + 1), 0, a1, a2, a0);

        std::vector<std::pair<Fraction, std::string>> rowTerms;
        rowTerms.reserve(terms.size() + 1);
        for (const auto& [c, nm] : terms) {
            // The inequality with its sign turned and the slack added: -Σ {a_j}·x_j + s = -{b},
            // which makes the slack basic in the new row.
            rowTerms.emplace_back(-c, nm);
        }
        rowTerms.emplace_back(1, name(slack));

        SimplexTable n;
        n.columns = t.columns;
        n.columns.push_back(slack);
        n.basis = t.basis;
        n.basis.push_back(slack);
        n.nonbasic = t.nonbasic;
        n.nonbasicCells = t.nonbasicCells;
        // The old rows stay as they are. The new slack is basic, so no column of cells is added,
        // only one more cell at the foot of each non-basic column.
        for (std::size_t q = 0; q < n.nonbasic.size(); ++q) {
            n.nonbasicCells[q].push_back(-fa[q]);
        }
        n.rhs = t.rhs;
        // The non-basic variables are 0 at the current optimum, so the slack there is -{b}, below
        // 0: the cut excludes that point, and dualSimplex has a row to start on.
        n.rhs.push_back(-fb);
        // The slack costs nothing, so the estimates, the value and the point match the previous
        // table's; the new column gets the estimate 0.
        evaluate(n);

        GomoryStep s;
        s.lines.push_back(fill(texts::gomoryCut, {std::to_string(cut.number), cut.sourceVariable,
                                                  fractionText(fb), cut.inTable}));
        s.lines.push_back(fill(texts::gomoryCutInProblem, {cut.inProblem}));
        s.lines.push_back(fill(texts::gomoryNewRow, {linearText(rowTerms), fractionText(-fb)}));
        s.lines.push_back(tableTitle());
        s.table = std::move(n);
        // Before the push, which counts the cuts for the step.
        run_.cuts.push_back(std::move(cut));
        push(std::move(s));
    }

    void finish() { run_.ending = endingLines(run_, check_); }

    Parameters p_;
    std::optional<EnumerationCheck> check_;
    GomoryLimits limits_;
    GomoryRun run_;
    std::string letter_ = "x";
    Fraction constant_ = 0;
    // The four starting rows over the six variables, each with its right side; firstTable takes
    // just the first two cells of each, the rest being the slacks' unit columns.
    std::vector<std::pair<Row, Fraction>> initialRows_;
};

} // namespace

GomoryRun solveGomory(const Parameters& p, const std::optional<EnumerationCheck>& check,
                      GomoryLimits limits) {
    return Solver(p, check, limits).solve();
}

} // namespace zv::analysis
