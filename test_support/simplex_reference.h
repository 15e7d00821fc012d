// A second, small Gomory solver written from the method's rules alone, for the tables to be
// checked against cell by cell. It shares nothing with the program's solver but the rules: it
// keeps the rows of the problem (and of each cut) in y1, y2 and their own slack, and builds every
// table afresh from its basis by Gauss-Jordan elimination, in 64-bit fractions.
#pragma once

#include "analysis/rational.h"
#include "core/parameters.h"

#include <optional>
#include <string>
#include <vector>

namespace zv::test {

struct ReferenceTable {
    std::vector<int> columns; // variable numbers from 0 (y1, y2, the slacks, the cut slacks)
    std::vector<int> basis;   // per row
    std::vector<analysis::Rational> rhs;
    std::vector<std::vector<analysis::Rational>> a; // per row, per column
    std::vector<analysis::Rational> delta;          // per column
    analysis::Rational value;                       // the objective at the table's point
    int pivotRow = -1, pivotColumn = -1;            // chosen in this table
    int cutRow = -1;                                // the row this table's cut comes from
};

struct ReferenceCut {
    // a1·x1 + a2·x2 <= c in the problem's variables.
    analysis::Rational a1, a2, c;
};

struct ReferenceRun {
    enum class End { EmptyRange, EmptyRegion, Integer, CutLimit, PivotLimit } end = End::EmptyRange;
    std::vector<ReferenceTable> tables;
    std::vector<ReferenceCut> cuts;
    std::optional<analysis::Rational> value;
};

// Throws std::overflow_error when a fraction leaves 64 bits.
ReferenceRun referenceGomory(const Parameters& p, int cutLimit, int pivotLimit);

} // namespace zv::test
