// Every sentence the analysis says to the user: the range check, the check of one point, and
// the texts on the plot and in the panel beside it.
#pragma once

#include "analysis/geometry.h"
#include "analysis/picture.h"
#include "analysis/problem_analysis.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zv::analysis::texts {

// "Граница x1 <= 3 отсекает лучшие точки: без неё максимум больше. Расширьте диапазон."
// What widening the range past the edge would do for the enumeration's answer.
enum class WidenAdvice {
    Widen,         // the integer answer grows
    AtLimit,       // the edge is an end of the 16-bit range, which no range can pass
    NoIntegerGain, // the best lattice point stays as good as the range's own
    NoLatticePoint // no lattice point is feasible even without the edge
};
std::string cutSentence(const std::string& edge, CutKind kind, WidenAdvice advice);
// The panel's verdict on one checked point, e.g. "Точка (4; 1) недопустима: ограничение 1
// нарушено на 1 (17 > 16). ЦФ = …".
std::string verdict(const Parameters& p, const PointCheck& check,
                    std::optional<std::int16_t> runMaximum);

// On the plot and in the panel before the first run, and after Clear.
std::string noRunMessage();
std::string noRunSummary();
std::string clearedMessage();
std::string clearedSummary();

// The panel: the run's answer, the continuous optimum and the range check (the verdicts), then
// the legend under its heading.
std::string verdicts(const RunFacts& run, const Analysis& analysis);
// The graphical method written down: each line's intercepts, the corners with the objective at
// each, the optimal ones marked.
std::string corners(const Analysis& analysis);
std::string legendHeading();
std::string legend();
std::string summary(const RunFacts& run, const Analysis& analysis);

// "(4; 0): ЦФ = 12 без x1 <= 3", beside the ring of the best point without a range edge.
std::string cutRingLabel(const Point& best, const Rational& value, const std::string& edge);
// Beside the ring of the best lattice point without a range edge.
std::string integerRingLabel(std::int64_t x1, std::int64_t x2, std::int64_t value,
                             const std::string& edge);
// Beside the tip of the level line's arrow.
std::string growsLabel();

} // namespace zv::analysis::texts
