// Problems handed to GLPK's glpsol, an independent solver the tests compare against. glpsol comes
// from Debian's glpk-utils, which tools/test.sh installs.
#pragma once

#include "core/parameters.h"

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zv::test {

// A small random problem of the kind the cross-checks solve: coefficients -20 … 20, limits
// -50 … 100, ranges of up to 21 values starting between -15 and 10.
Parameters randomCrossCheckProblem(std::mt19937& g);
// How many problems a cross-check solves: ZENTRAVIK_GLPK_COUNT, or 2000.
int crossCheckCount();

// Bounds of x1 and x2 for glpsol; a missing one is no bound at all (LP format's default lower
// bound of 0 is always overridden).
struct LpBounds {
    std::optional<int> x1lo, x1hi, x2lo, x2hi;
};
LpBounds rangeBounds(const Parameters& p);

// The problem as CPLEX LP text: maximise the objective under both constraints and the bounds;
// `integer` asks for whole x1 and x2.
std::string lpText(const Parameters& p, const LpBounds& bounds, bool integer);

// Why glpsol cannot run here ("" when it can).
std::string glpsolMissing();

// Solves every text with glpsol (in parallel; `options` go before --lp) and returns each printed
// solution, in order. Throws std::runtime_error when glpsol fails.
std::vector<std::string> runGlpsol(const std::vector<std::string>& lpTexts,
                                   const std::string& options = "");

// The status line ("OPTIMAL", "INTEGER OPTIMAL", "UNBOUNDED", …) and the objective's value.
struct GlpsolSolution {
    std::string status;
    std::optional<double> objective;
};
GlpsolSolution readSolution(const std::string& printed);

// crossCheckCount() random problems drawn from `seed`, each as an integer programme, and what
// glpsol printed for it, index by index.
struct GlpsolIntegerBatch {
    std::vector<Parameters> problems;
    std::vector<std::string> texts;
    std::vector<std::string> printed;
};
GlpsolIntegerBatch solveRandomIntegerProblems(std::mt19937::result_type seed);

} // namespace zv::test
