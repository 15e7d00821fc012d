#include "web/variant_pages.h"

#include "analysis/run_facts.h"
#include "core/problem_state.h"
#include "core/run_command.h"
#include "core/text_target.h"
#include "screens/run_picture.h"
#include "screens/variant_set.h"
#include "web/svg_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zv::web {
namespace {

std::string mm(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

std::string line(double x1, double y1, double x2, double y2, const char* cls) {
    return "<line class=\"" + std::string(cls) + "\" x1=\"" + mm(x1) + "\" y1=\"" + mm(y1) +
           "\" x2=\"" + mm(x2) + "\" y2=\"" + mm(y2) + "\"/>";
}

std::string text(double x, double y, const char* cls, const std::string& words) {
    return "<text class=\"" + std::string(cls) + "\" x=\"" + mm(x) + "\" y=\"" + mm(y) + "\">" +
           words + "</text>";
}

} // namespace

std::string taskGridSvg(const Parameters& problem, double widthMm, double heightMm) {
    const screens::TaskGrid g = screens::taskGrid(problem);
    // Room for the numbers left of and below the grid, and for the axes' names beyond it.
    const double label = 7.5;
    const double name = 8;
    const double columns = g.x1high - g.x1low;
    const double rows = g.x2high - g.x2low;
    const double cell =
        std::min((widthMm - label - name) / columns, (heightMm - label - name / 2) / rows);
    const double left = label;
    const double top = name / 2;
    const auto x = [&](int x1) {
        return left + (x1 - g.x1low) * cell;
    };
    const auto y = [&](int x2) {
        return top + (g.x2high - x2) * cell;
    };
    // Numbers no closer than 5 mm, as the desktop's page has them.
    const int every = std::max(1, static_cast<int>(std::ceil(5.08 / cell)));
    const double width = left + columns * cell + name;
    const double height = top + rows * cell + label;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"taskgrid\" width=\"" +
                      mm(width) + "mm\" height=\"" + mm(height) + "mm\" viewBox=\"0 0 " +
                      mm(width) + " " + mm(height) + "\">";
    std::string axes;
    for (int x1 = g.x1low; x1 <= g.x1high; ++x1) {
        (x1 == 0 ? axes : svg) +=
            line(x(x1), y(g.x2low), x(x1), y(g.x2high), x1 == 0 ? "axis" : "cell");
        if ((x1 - g.x1low) % every == 0) {
            svg += text(x(x1), y(g.x2low) + 4, "number x1", std::to_string(x1));
        }
    }
    for (int x2 = g.x2low; x2 <= g.x2high; ++x2) {
        (x2 == 0 ? axes : svg) +=
            line(x(g.x1low), y(x2), x(g.x1high), y(x2), x2 == 0 ? "axis" : "cell");
        if ((x2 - g.x2low) % every == 0) {
            svg += text(x(g.x1low) - 1.5, y(x2) + 1.2, "number x2", std::to_string(x2));
        }
    }
    // The axes over the grey lines, and their names at the far ends.
    svg += axes;
    svg += text(x(g.x1high) + 1.5, y(0) + 1.2, "name x1", "x1");
    svg += text(x(0) - 1.5, y(g.x2high) + 1.2, "name x2", "x2");
    return svg + "</svg>";
}

std::string variantGraphSvg(const Parameters& problem, double width, double height,
                            const analysis::TextMeasure& measure) {
    ProblemState state;
    static_cast<Parameters&>(state) = problem;
    StringTarget report;
    StringTarget answer;
    // A variant's numbers keep its arithmetic inside 16 bits, so the run goes through.
    runCommand(state, report, answer);
    const analysis::Picture picture = screens::pictureOfRun(analysis::RunFacts::solved(state));
    // The desktop's pages fit the range with the scales unequal, as its saved graphs open.
    return pictureSvg(picture, analysis::homeFrame(picture.home, width, height, false),
                      std::nullopt, measure);
}

} // namespace zv::web
