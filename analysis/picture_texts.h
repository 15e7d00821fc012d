// Every sentence the picture of a problem says: the texts on the plot and in the panel beside it.
#pragma once

#include "analysis/geometry.h"
#include "analysis/picture.h"
#include "analysis/problem_analysis.h"

#include <string>

namespace zv::analysis::texts {

// On the plot and in the panel before the first run, and after Clear.
std::string noRunMessage();
std::string noRunSummary();
std::string clearedMessage();
std::string clearedSummary();

// The panel: the run's answer, the continuous optimum, the range check and the legend.
std::string summary(const RunFacts& run, const Analysis& analysis);

// "(4; 0): ЦФ = 12 без x1 <= 3", beside the ring of the best point without a range edge.
std::string cutRingLabel(const Point& best, const Rational& value, const std::string& edge);
// Beside the tip of the level line's arrow.
std::string growsLabel();

} // namespace zv::analysis::texts
