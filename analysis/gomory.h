// Gomory's fractional cuts on simplex tables, in exact fractions, every table kept for the step
// window and the protocol.
//
// The canonical form. x_j = x_jst + y_j, so every variable starts at 0 (the tables are written
// in x1, x2 when both shifts are 0, otherwise in y1, y2 and every table variable is a y). Rows,
// each with its own slack variable (numbers 3 to 6):
//   row 1: f1·y + s = fl1 - f1·xst        row 3: y1 + s = x1end - x1st
//   row 2: f2·y + s = fl2 - f2·xst        row 4: y2 + s = x2end - x2st
// and the objective Z = Mx1·y1 + Mx2·y2 + (Mx1·x1st + Mx2·x2st) to be maximised. A cut adds a
// row and its slack (numbers 7, 8, …). Every variable, slacks included, is whole at a whole
// point, so the cut may come from any row.
//
// A table: per row its basic variable, that variable's objective coefficient Cb, the right-hand
// side b and one column per variable; then the estimate row Δ_j = Σ Cb_i·a_ij - c_j, whose cell
// under b is the objective at the table's point, the constant of the shift included. The table
// is optimal when every Δ_j >= 0 and feasible when every b_i >= 0.
//
// Pivot rules, all ties to the smallest variable number:
//   simplex method: entering, the most negative estimate; leaving, the smallest ratio b_i/a_ik
//     over a_ik > 0;
//   dual simplex method: leaving, the most negative b_i; entering, the smallest Δ_j/|a_rj| over
//     a_rj < 0; no such column means no point satisfies the row: the region is empty;
//   a first table with a negative b is made ready for the dual method first: each y_j with a
//     negative estimate enters on the row of its own upper bound (pivot 1), which puts the point
//     at the range's corner where the objective is largest and leaves every estimate >= 0.
// The cut comes from the row whose b has the largest fractional part (ties: the first row):
//   {b_i} <= Σ {a_ij}·x_j over the non-basic x_j, added as -Σ {a_ij}·x_j + s = -{b_i}.
#pragma once

#include "analysis/fraction.h"
#include "core/parameters.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv::analysis {

// The most cuts the method adds before it stops unfinished. Measured on 800 random problems with
// 16-bit coefficients over the whole 16-bit square: 27 need more (12 more than 300, 65 more than
// 150). At 200 the slowest run takes about 0.3 s and the window shows its protocol within a
// second; problems of the size a course uses (coefficients up to 20) need at most 54.
inline constexpr int gomoryCutLimit = 200;
// The most pivots of one run, a guard against a cycle of degenerate pivots, which these rules do
// not exclude in theory; the method makes one to three pivots a cut.
inline constexpr int gomoryPivotLimit = 2000;
// A table wider than this many columns is written in the protocol in the short form: the
// columns of the non-basic variables only (a basic variable's column is a unit column).
inline constexpr int gomoryFullTableColumns = 16;

// x1 = x1st + y1 in the plane: a point of the problem in its own coordinates.
struct FractionPoint {
    Fraction x1, x2;
    std::string text() const; // "(3; 3/2)"
    friend bool operator==(const FractionPoint&, const FractionPoint&) = default;
};

// A table variable: "x3", "y1", …; `number` is its place in the canonical form, from 1.
struct TableVariable {
    int number = 0;
    std::string name;
    Fraction objective; // c_j
    // The variable as a function of the problem's x1 and x2: value = a1·x1 + a2·x2 + a0.
    Fraction a1, a2, a0;
};

enum class PivotKind {
    Simplex,    // the simplex method
    Bound,      // a y_j entering on its upper bound's row, before the dual simplex method
    DualSimplex // the dual simplex method
};

struct Pivot {
    PivotKind kind = PivotKind::Simplex;
    int row = 0;    // row index in the table
    int column = 0; // column index in the table
};

struct SimplexTable {
    std::vector<int> columns;    // variable indices (into GomoryRun::variables), in order
    std::vector<int> basis;      // per row, the basic variable's index
    std::vector<Fraction> rhs;   // per row, b_i
    std::vector<Fraction> delta; // per column, Δ_j
    // Only the non-basic columns are kept, a basic variable's column being a unit column: so a
    // table costs its rows, not rows × columns, however many cuts it holds. `nonbasic` holds
    // their positions in `columns`, ascending; nonbasicCells[k][i] is the cell in row i.
    std::vector<int> nonbasic;
    std::vector<std::vector<Fraction>> nonbasicCells;
    Fraction value;      // the estimate row's b cell: Z at the table's point
    FractionPoint point; // the basic solution in x1, x2

    // The pivot chosen in this table, which leads to the next one.
    std::optional<Pivot> pivot;
    // The row the next cut comes from.
    std::optional<int> cutRow;

    int rowCount() const { return static_cast<int>(basis.size()); }
    int columnCount() const { return static_cast<int>(columns.size()); }
    // The cell a_ij of row i, column position j.
    Fraction cell(int row, int column) const;
};

// One cut: from the table's variables to a line of the plane.
struct GomoryCut {
    int number = 0;             // 1, 2, …
    int sourceRow = 0;          // in the table it comes from
    std::string sourceVariable; // the basic variable of that row
    int slack = 0;              // index of its slack variable
    // {b_i} <= Σ {a_ij}·x_j, as a course writes it: "1/2 ≤ 1/2·x3 + 3/4·x5".
    std::string inTable;
    // a1·x1 + a2·x2 <= c in the problem's variables, exact.
    Fraction a1, a2, c;
    std::string inProblem; // "x1 + x2 ≤ 4"
};

// What one step shows: the text that leads to its table, then the table.
struct GomoryStep {
    std::vector<std::string> lines;
    SimplexTable table;
    std::vector<std::string> verdict; // what the table shows: optimal, empty, the fractional rows
    int cutsSoFar = 0;                // cuts among the table's rows
};

enum class GomoryOutcome {
    Integer,     // a whole optimum
    EmptyRange,  // a first value exceeds its last
    EmptyRegion, // no point satisfies the rows (from the start or after a cut)
    CutLimit,    // stopped at gomoryCutLimit cuts
    PivotLimit,  // stopped at gomoryPivotLimit pivots
};

// The enumeration of the same problem, for the protocol's last check.
struct EnumerationCheck {
    enum class Kind { Maximum, NoFeasible, Limit } kind = Kind::NoFeasible;
    std::int16_t maximum = 0;
    std::string limit; // the run's error sentence when it stopped at a limit
};
// Runs the program's enumeration of the problem (the report goes nowhere).
EnumerationCheck enumerateForCheck(const Parameters& p);

struct GomoryRun {
    Parameters parameters;
    std::vector<std::string> canonical; // the canonical form, as the protocol writes it
    std::vector<TableVariable> variables;
    std::vector<GomoryStep> steps;
    std::vector<GomoryCut> cuts;
    GomoryOutcome outcome = GomoryOutcome::EmptyRange;
    // The optimum, when the outcome is Integer.
    std::optional<Fraction> value;
    std::optional<FractionPoint> point;
    int pivots = 0;
    unsigned largestBits = 0;        // the widest numerator or denominator met in any table
    std::vector<std::string> ending; // the final lines: the check and "Ответ: …"
};

struct GomoryLimits {
    int cuts = gomoryCutLimit;
    int pivots = gomoryPivotLimit;
};

// The protocol's last lines: the check against the enumeration, when there is one, and the
// answer.
std::vector<std::string> endingLines(const GomoryRun& run,
                                     const std::optional<EnumerationCheck>& check);

// Solves the problem; `check` is the enumeration to compare the answer with (none: no line).
GomoryRun solveGomory(const Parameters& p, const std::optional<EnumerationCheck>& check,
                      GomoryLimits limits = {});

// Σ c_j·name_j as a course writes it ("2x1 - x3 + 1/2·x4"), without the zero terms; "0" when all
// are zero.
std::string linearText(const std::vector<std::pair<Fraction, std::string>>& terms);

// The whole protocol: the canonical form, each step's lines and table, the ending. Tables are
// aligned in columns for a fixed-width face; the pivot is written in brackets and the cut's row
// marked "*".
std::vector<std::string> protocolLines(const GomoryRun& run);
// One step of it: how its table came about, the table (without its unit columns when wide),
// and what the table shows. *tableAt, if given, is where the table's lines begin: its head, a
// line per row and the estimates.
std::vector<std::string> stepLines(const GomoryRun& run, const GomoryStep& step,
                                   std::size_t* tableAt = nullptr);
// One table as aligned text lines; `full` writes every column, otherwise the non-basic ones only.
std::vector<std::string> tableLines(const GomoryRun& run, const SimplexTable& t, bool full = true);

} // namespace zv::analysis
