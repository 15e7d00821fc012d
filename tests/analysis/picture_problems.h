// The problems whose pictures the tests lay out, and their complete runs as the picture takes
// them.
#pragma once

#include "analysis/integer_optimum.h"
#include "analysis/problem_analysis.h"
#include "analysis/run_facts.h"
#include "tests/analysis/problems.h"

#include <vector>

namespace zv::analysis::problems {

// The problems whose pictures the label tests lay out: the classic mistakes, a 16-bit overflow,
// empty and reversed ranges, a lone line, negative coordinates, long ranges either way and the
// handbook's rows.
inline std::vector<Parameters> pictureProblems() {
    std::vector<Parameters> problems{
        roundingMistake,
        smallRangeMistake,
        {.Mx1 = 1, .Mx2 = 1, .f1 = {200, 0}, .x1r = {200, 200}},
        {.Mx1 = 1,
         .Mx2 = 1,
         .f1 = {1, 1},
         .f2 = {1, 1},
         .fl = {-1, 6},
         .x1r = {0, 3},
         .x2r = {0, 3}},
        {.Mx1 = 1,
         .Mx2 = 1,
         .f1 = {1, 1},
         .f2 = {1, 1},
         .fl = {10, 10},
         .x1r = {5, 0},
         .x2r = {0, 5}},
        {.Mx1 = 1, .f1 = {1, 0}, .fl = {10, 0}, .x1r = {0, 5}, .x2r = {0, 5}},
        {.Mx1 = 1,
         .Mx2 = 2,
         .f1 = {1, 1},
         .f2 = {1, -1},
         .fl = {10, 1},
         .x1r = {-5, 3},
         .x2r = {-6, -1}},
        longFlatRange,
        {.Mx1 = 2,
         .Mx2 = 3,
         .f1 = {100, 1},
         .f2 = {1, 2},
         .fl = {900, 1500},
         .x1r = {0, 3},
         .x2r = {0, 1000}}};
    for (int row = 1; row <= 10; ++row) {
        problems.push_back(textbookRow(row));
    }
    return problems;
}

// A complete run of `p` as the picture takes it, its optimum found by the independent search.
inline RunFacts solvedRun(const Parameters& p) {
    RunFacts run{RunFacts::Outcome::solved, p, {}, {}, {}};
    if (const auto best = integerOptimum(p, rangeBox(p))) {
        run.maximum = static_cast<std::int16_t>(best->value);
        for (const auto& [x1, x2] : best->points) {
            run.optimum.emplace_back(x1, x2);
        }
    }
    return run;
}

} // namespace zv::analysis::problems
