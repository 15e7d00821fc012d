// The marks along a plot's axes, for every renderer of a picture: the desktop's painter and the
// page's SVG place and write them by the same rules.
#pragma once

#include <string>
#include <vector>

namespace zv::analysis {

// A round step (1, 2 or 5 times a power of ten) for which ticks stand at least `minPixels`
// apart at `pixelsPerUnit`.
double tickStep(double pixelsPerUnit, double minPixels);
// The multiples of `step` from `low` to `high`, at most 1000 of them.
std::vector<double> ticks(double low, double high, double step);
// A tick value as text: as many decimals as the step needs, a decimal comma, "-" not "−".
std::string tickLabel(double value, double step);

} // namespace zv::analysis
