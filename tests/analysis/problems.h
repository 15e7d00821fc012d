// The problems the analysis tests come back to: the course's two classic mistakes, and the
// handbook's rows read from the program's own table as a user would load them.
#pragma once

#include "core/parameters.h"
#include "core/problem_state.h"
#include "presets/presets.h"

namespace zv::analysis::problems {

// max 5x1 + 4x2, 6x1 + 4x2 <= 24, x1 + 2x2 <= 6, x in 0..6: rounding the continuous optimum
// (3; 3/2) down gives 19, the integer optimum is 20 at (4; 0).
inline const Parameters roundingMistake{
    .Mx1 = 5, .Mx2 = 4, .f1 = {6, 4}, .f2 = {1, 2}, .fl = {24, 6}, .x1r = {0, 6}, .x2r = {0, 6}};
// max 3x1 + 2x2, x1 + x2 <= 4, x1 + 3x2 <= 6 over 0..3 × 0..3: 11 at (3; 1), while x1 <= 3
// hides 12 at (4; 0).
inline const Parameters smallRangeMistake{
    .Mx1 = 3, .Mx2 = 2, .f1 = {1, 1}, .f2 = {1, 3}, .fl = {4, 6}, .x1r = {0, 3}, .x2r = {0, 3}};
// The rounding example with both ranges typed the other way round, 6 to 0: no point at all.
inline const Parameters roundingReversed{
    .Mx1 = 5, .Mx2 = 4, .f1 = {6, 4}, .f2 = {1, 2}, .fl = {24, 6}, .x1r = {6, 0}, .x2r = {6, 0}};
// x1 from 0 to 1000, x2 from 0 to 3: a range 250 times as wide as it is tall, which squared paper
// would leave a strip a few pixels high.
inline const Parameters longFlatRange{.Mx1 = 3,
                                      .Mx2 = 7,
                                      .f1 = {1, 100},
                                      .f2 = {1, -50},
                                      .fl = {2000, 300},
                                      .x1r = {0, 1000},
                                      .x2r = {0, 3}};

// Row 1 … 10 of the handbook, its texts read by the fields' own rule.
inline Parameters textbookRow(int row) {
    ProblemState s;
    const ProblemTexts& texts = textbookProblems.at(static_cast<std::size_t>(row - 1));
    for (int f = 0; f < fieldCount; ++f) {
        (void)s.applyFieldText(static_cast<Field>(f), texts[static_cast<std::size_t>(f)]);
    }
    return s;
}

} // namespace zv::analysis::problems
