#include "analysis/picture_style.h"
#include "web/svg_picture.h"

#include <cstdio>
#include <string>

namespace zv::web {
namespace {

std::string css(analysis::Colour c) {
    char buffer[48];
    if (c.alpha == 255) {
        std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.red, c.green, c.blue);
    } else {
        std::snprintf(buffer, sizeof buffer, "rgba(%d, %d, %d, %.3g)", c.red, c.green, c.blue,
                      c.alpha / 255.0);
    }
    return buffer;
}

std::string css(double pixels) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", pixels);
    return buffer;
}

std::string css(const analysis::Dashes& d) {
    std::string out;
    for (std::size_t i = 0; i < d.count; ++i) {
        out += (i > 0 ? " " : "") + css(d.lengths[i]);
    }
    return out;
}

} // namespace

std::string pictureCss() {
    const analysis::PictureStyle& s = analysis::pictureStyle;
    const analysis::Colour one = analysis::over(s.tint[0], s.background);
    const analysis::Colour two = analysis::over(s.tint[1], s.background);
    const auto stroke = [](analysis::Colour c, double width) {
        return "stroke: " + css(c) + "; stroke-width: " + css(width) + ";";
    };
    std::string out;
    const auto rule = [&out](std::string_view selector, const std::string& body) {
        out += ".picture " + std::string(selector) + " { " + body + " }\n";
    };
    rule(".background", "fill: " + css(s.background) + ";");
    rule(".side1", "fill: " + css(one) + ";");
    rule(".side2", "fill: " + css(two) + ";");
    rule(".side12", "fill: " + css(analysis::over(s.tint[1], one)) + ";");
    rule(".region", "fill: " + css(s.regionFill) + "; stroke: none;");
    rule(".region.point", "fill: " + css(s.regionEdge) + ";");
    rule(".region.segment", stroke(s.regionEdge, s.regionSegment) + " stroke-linecap: round;");
    rule(".hatch", "fill: none; " + stroke(s.hatch, s.hatchWidth));
    rule(".grid line", stroke(s.grid, 1) + " shape-rendering: crispEdges;");
    rule(".axis line", stroke(s.axis, 1) + " shape-rendering: crispEdges;");
    rule(".axisend", "fill: " + css(s.axis) + ";");
    rule(".axisgap", "fill: " + css(s.background) + "; stroke: none;");
    rule(".range", "fill: none; " + stroke(s.range, s.lineWidth) +
                       " stroke-dasharray: " + css(s.rangeDashes) + ";");
    rule(".c1", stroke(s.line[0], s.lineWidth));
    rule(".c2", stroke(s.line[1], s.lineWidth));
    rule(".binding", "stroke-width: " + css(s.bindingWidth) + ";");
    rule(".hull", "fill: none; " + stroke(s.hull, s.hullWidth) + " stroke-linejoin: round;");
    rule(".extremelevel",
         stroke(s.extremeLevel, s.thinWidth) + " stroke-dasharray: " + css(s.extremeDashes) + ";");
    rule(".overlayline",
         stroke(s.overlayLine, s.lineWidth) + " stroke-dasharray: " + css(s.overlayDashes) + ";");
    rule(".feasible", "fill: none; stroke: " + css(s.point) + "; stroke-linecap: round;");
    rule(".infeasible", "fill: " + css(s.background) + "; " + stroke(s.hollowEdge, s.hollowWidth));
    rule(".faint",
         "fill: none; " + stroke(s.faintPoint, 2 * s.faintDot) + " stroke-linecap: round;");
    rule(".level", stroke(s.level, s.thinWidth) + " stroke-dasharray: " + css(s.levelDashes) + ";");
    rule(".gradient", stroke(s.level, s.lineWidth));
    rule(".gradienthead", "fill: " + css(s.level) + ";");
    rule(".ring", "fill: none; " + stroke(s.cut, s.thinWidth) +
                      " stroke-dasharray: " + css(s.ringDots) + ";");
    rule(".ring.integer", "stroke-dasharray: none;");
    rule(".ringdot", "fill: " + css(s.cut) + ";");
    rule(".ringdot.integer", "fill: " + css(s.point) + ";");
    rule(".continuous", "fill: none; " + stroke(s.continuous, s.lineWidth));
    rule(".optimaledge", stroke(s.continuous, s.optimalEdgeWidth) + " stroke-linecap: round;");
    rule(".optimum", "fill: " + css(s.point) + ";");
    rule(".optimumring", "fill: none; " + stroke(s.point, s.thinWidth));
    rule(".dot", "fill: " + css(s.point) + ";");
    rule(".marked rect, .picture .marked line", "fill: none; " + stroke(s.point, s.lineWidth));
    rule(".halo", "fill: " + css(s.halo) + ";");
    rule(".numberring", "fill: " + css(s.background) + "; stroke-width: " + css(s.lineWidth) + ";");
    rule("text",
         "font: " + std::string(s.pageFont) + "; text-anchor: middle; dominant-baseline: central;");
    rule("text.bold", "font-weight: bold;");
    using K = analysis::LabelKind;
    const std::pair<const char*, K> kinds[] = {{"t-tick", K::tick},
                                               {"t-note", K::note},
                                               {"t-optimum", K::optimum},
                                               {"t-continuous", K::continuous},
                                               {"t-ring", K::ring},
                                               {"t-level", K::level},
                                               {"t-overlay", K::overlay},
                                               {"t-overlaycorner", K::overlayCorner},
                                               {"t-line1", K::line1},
                                               {"t-line2", K::line2},
                                               {"t-overlayline", K::overlayLine}};
    for (const auto& [name, kind] : kinds) {
        const std::string colour = css(analysis::colourOf(kind, s));
        rule("text." + std::string(name), "fill: " + colour + ";");
        if (kind == K::line1 || kind == K::line2 || kind == K::overlayLine) {
            rule(".numberring." + std::string(name), "stroke: " + colour + ";");
        }
    }
    out += ".plot .message { background: " + css(s.messageFill) + "; border: 1px solid " +
           css(s.messageEdge) + "; }\n";
    return out;
}

} // namespace zv::web
