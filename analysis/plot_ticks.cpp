/*
 * Chooses and writes axis marks in three steps: tickStep() turns the scale into a round step,
 * ticks() lists its multiples in an interval, and tickLabel() writes each with decimals suited to
 * that same step.
 */
#include "analysis/plot_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zv::analysis {

double tickStep(double pixelsPerUnit, double minPixels) {
    // The floor on the scale avoids division by zero.
    const double raw = minPixels / std::max(pixelsPerUnit, 1e-300);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        // For 60 pixels at 25 per unit raw is 2.4 and power 1, so 5 is taken. The tolerance keeps
        // rounding noise from skipping a fitting step.
        if (m * power >= raw * (1 - 1e-12)) {
            return m * power;
        }
    }
    return 10 * power;
}

std::vector<double> ticks(double low, double high, double step) {
    std::vector<double> out;
    const double first = std::ceil(low / step);
    const double last = std::floor(high / step);
    // Multiplying a whole index avoids the error that repeated addition of the step would gather.
    for (double k = first; k <= last && out.size() < 1000; k += 1) {
        out.push_back(k * step);
    }
    return out;
}

std::string tickLabel(double value, double step) {
    // A step of 0.05 gives 1.301, rounded up to 2 decimals.
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    if (std::abs(value) < step / 2) {
        value = 0; // no "-0"
    }
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // A decimal comma, as the reading hints and the course write it; printf's point is the C
    // locale's, whatever the user's.
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace zv::analysis
