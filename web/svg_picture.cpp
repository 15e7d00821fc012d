/*
 * Turns a Picture and a PlotFrame into one SVG string by appending elements in painting order, so
 * what is written later covers what came before. pictureSvg fixes that order and passes a single
 * Svg object to the drawing helpers; it maps plane coordinates to pixels through the frame and
 * gathers the text, which is moved out once at the end. Constraint and level lines are clipped
 * first in the plane and then in pixels. The helpers share nothing beyond that object, except that
 * lineNumber hands the place of the last number on to its next call.
 */
#include "web/svg_picture.h"

#include "analysis/plot_ticks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace zv::web {
namespace {

using analysis::Picture;
using analysis::Point;
using analysis::tickLabel;
using analysis::ticks;
using analysis::tickStep;

// Sizes in CSS pixels, as the desktop's at 96 dpi.
constexpr double margin = 36;
constexpr double numberRadius = 9;
constexpr double optimumDot = 5.5;
constexpr double optimumRing = 9;
constexpr double diamondSize = 7;
constexpr double cutRing = 9;
// Also the size of plain dots in overlays, so a change here shows in both places.
constexpr double cutDot = 3;
constexpr double markHalf = 8;
constexpr double arrowLength = 64;
// Measured on the smaller of the two axis scales; below it lattice draws no points at all, which
// also bounds how many its loops visit.
constexpr double minPointSpacing = 4;

// Shortest text for a pixel value at two decimals: 12.50 becomes "12.5" and 100.00 becomes "100".
// Values that would round to zero are set to 0.0 first, since -0.003 would otherwise print as
// "-0.00" and end up as "-0".
std::string num(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::abs(v) < 0.005 ? 0.0 : v);
    std::string s = buffer;
    // Two decimals are always printed for a finite value, so this loop stops at the point at the
    // latest and cannot eat the zeros of a whole number such as 100.
    while (!s.empty() && s.back() == '0') {
        s.pop_back();
    }
    if (!s.empty() && s.back() == '.') {
        s.pop_back();
    }
    return s;
}

// Makes text fit for element content or a double-quoted attribute. Working character by character
// means the "&" of an entity just written is not escaped again. Only Svg::text calls it; class
// names and strings given to raw go in as they are, so callers must pass valid markup there.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

struct Px {
    double x, y;
};

// Holds the frame by reference, so the frame must outlive this object. The drawing methods only
// append, and their pixel values go through num.
class Svg {
public:
    explicit Svg(const PlotFrame& f) : f_(f) {}

    Px at(double x1, double x2) const { return {f_.screenX(x1), f_.screenY(x2)}; }
    // The coordinates become doubles only here, at the last step before pixels; clipping against
    // box() works on the values before that conversion.
    Px at(const Point& p) const { return at(p.x1.toDouble(), p.x2.toDouble()); }
    Px at(analysis::LatticePoint p) const { return at(p.first, p.second); }

    // The view as a box of whole numbers, rounded outwards, for the exact clipping.
    analysis::ViewEdges edges() const { return {f_.left(), f_.right(), f_.bottom(), f_.top()}; }
    analysis::Box box() const { return analysis::aroundView(edges()); }
    // The 20 pixels of slack let a mark whose centre lies just outside still show its inner part:
    // the largest mark tested here, a ring of radius 9, is wholly out of sight before it is
    // dropped.
    bool inView(Px p) const {
        return p.x >= -20 && p.y >= -20 && p.x <= f_.width + 20 && p.y <= f_.height + 20;
    }

    // Fewer than three vertices enclose no area and are skipped without output; region handles
    // points and segments before it gets here.
    void polygon(const analysis::Polygon& shape, std::string_view cls) {
        if (shape.vertices.size() < 3) {
            return;
        }
        out_ += "<polygon class=\"" + std::string(cls) + "\" points=\"";
        for (const Point& p : shape.vertices) {
            const Px s = at(p);
            out_ += num(s.x) + "," + num(s.y) + " ";
        }
        // The loop leaves a space after the last point, and the closing quote overwrites it. This
        // relies on the size check above: with no vertices it would overwrite the opening quote
        // instead.
        out_.back() = '"';
        out_ += "/>";
    }
    void line(Px a, Px b, std::string_view cls) {
        out_ += "<line class=\"" + std::string(cls) + "\" x1=\"" + num(a.x) + "\" y1=\"" +
                num(a.y) + "\" x2=\"" + num(b.x) + "\" y2=\"" + num(b.y) + "\"/>";
    }
    void circle(Px c, double r, std::string_view cls) {
        out_ += "<circle class=\"" + std::string(cls) + "\" cx=\"" + num(c.x) + "\" cy=\"" +
                num(c.y) + "\" r=\"" + num(r) + "\"/>";
    }
    void text(Px p, std::string_view content, std::string_view cls, std::string_view anchor,
              std::string_view baseline = "middle") {
        // Kept inside the plot, wherever the point is.
        const double x = std::clamp(p.x, 2.0, std::max(f_.width - 2, 2.0));
        const double y = std::clamp(p.y, 10.0, std::max(f_.height - 4, 10.0));
        out_ += "<text class=\"" + std::string(cls) + "\" x=\"" + num(x) + "\" y=\"" + num(y) +
                "\" text-anchor=\"" + std::string(anchor) + "\" dominant-baseline=\"" +
                std::string(baseline) + "\">" + escaped(content) + "</text>";
    }
    void raw(std::string_view s) { out_ += s; }

    // The visible part of a line in pixels, kept `inset` pixels inside the plot.
    std::optional<std::pair<Px, Px>> visible(const analysis::HalfPlane& hp, double inset = 0) {
        const auto segment = analysis::clipLine(hp, box());
        if (!segment) {
            return std::nullopt;
        }
        const Px a = at(segment->from);
        const Px b = at(segment->to);
        const auto part = analysis::clipSegment(
            {a.x, a.y, b.x, b.y}, {inset, inset, f_.width - inset, f_.height - inset});
        if (!part) {
            return std::nullopt;
        }
        return std::pair{Px{part->x1, part->y1}, Px{part->x2, part->y2}};
    }

    const PlotFrame& frame() const { return f_; }
    // Moves the text out, so this must be the last call on the object.
    std::string take() { return std::move(out_); }

private:
    const PlotFrame& f_;
    std::string out_;
};

// Draws a filled triangle with its point at `tip`; `from` gives only the direction, not the
// length. d runs back from the tip by `size`, and n is perpendicular to it at 0.45 of that length.
// With tip (100,50), from (0,50) and size 10, the back corners are (90,45.5) and (90,54.5).
void arrowHead(Svg& svg, Px tip, Px from, double size, std::string_view cls) {
    const double len = std::hypot(from.x - tip.x, from.y - tip.y);
    // Without a direction the division below would be by zero, so nothing is drawn.
    if (len < 1e-9) {
        return;
    }
    const Px d{(from.x - tip.x) / len * size, (from.y - tip.y) / len * size};
    const Px n{-d.y * 0.45, d.x * 0.45};
    svg.raw("<polygon class=\"" + std::string(cls) + "\" points=\"" + num(tip.x) + "," +
            num(tip.y) + " " + num(tip.x + d.x + n.x) + "," + num(tip.y + d.y + n.y) + " " +
            num(tip.x + d.x - n.x) + "," + num(tip.y + d.y - n.y) + "\"/>");
}

// The tints of the infeasible sides, the parts that do not overlap: only constraint 1 fails,
// only 2 fails, both fail.
void constraintSides(Svg& svg, const Picture& pic) {
    struct Part {
        std::array<bool, 2> fails;
        const char* cls;
    };
    for (const Part& part : {Part{{true, false}, "side1"}, Part{{false, true}, "side2"},
                             Part{{true, true}, "side12"}}) {
        // The qualifier matters: the analysis function has the same name as this one. It is given
        // the view's box, so the sides are cut to what is in sight, and polygon drops a part that
        // has no area.
        svg.polygon(analysis::constraintSides(pic, svg.box(), part.fails), part.cls);
    }
}

// A feasible set can shrink to a segment or a single point, which a filled polygon would not show,
// so these become a line or a dot of radius 4 with an extra class for the style sheet.
void region(Svg& svg, const analysis::Polygon& shape, std::string_view cls) {
    switch (shape.shape()) {
    case analysis::Shape::Empty:
        return;
    case analysis::Shape::Point:
        svg.circle(svg.at(shape.vertices.front()), 4, std::string(cls) + " point");
        return;
    case analysis::Shape::Segment:
        svg.line(svg.at(shape.vertices[0]), svg.at(shape.vertices[1]),
                 std::string(cls) + " segment");
        return;
    case analysis::Shape::Polygon:
        svg.polygon(shape, cls);
        return;
    }
}

// Fills the shape by clipping a rectangle of the plot's full size to it, then draws the outline on
// top. `id` names the clip path and must differ between the areas of one picture, or two
// rectangles would refer to the same name.
void hatched(Svg& svg, const analysis::Polygon& shape, int id) {
    // polygon makes the same check, but it has to come first here, or an empty clip path and its
    // rectangle would still be written.
    if (shape.vertices.size() < 3) {
        return;
    }
    const std::string clip = "hatch" + std::to_string(id);
    svg.raw("<clipPath id=\"" + clip + "\">");
    svg.polygon(shape, "clip");
    svg.raw("</clipPath><rect class=\"hatched\" clip-path=\"url(#" + clip +
            ")\" x=\"0\" y=\"0\" width=\"" + num(svg.frame().width) + "\" height=\"" +
            num(svg.frame().height) + "\"/>");
    svg.polygon(shape, "hatchedge");
}

void axes(Svg& svg) {
    const PlotFrame& f = svg.frame();
    // Whole numbers, as the points are, until one unit is wide enough for finer marks.
    const auto step = [](double scale, double minPixels) {
        const double st = tickStep(scale, minPixels);
        // With 100 pixels per unit a step of 0.5 is raised to 1; from 320 pixels per unit on, a
        // step below 1 is kept.
        return st < 1 && scale < 320 ? 1.0 : st;
    };
    const double widest = std::max(std::abs(f.left()), std::abs(f.right()));
    // Estimates 7.5 pixels per character for the largest whole number in view, taken as negative
    // to allow for the minus sign. A label of three characters needs 22.5, so the ticks are asked
    // to be at least 46.5 pixels apart instead of 40.
    const double labelWidth = 7.5 * static_cast<double>(tickLabel(-std::floor(widest), 1).size());
    const double stepX = step(f.sx, std::max(40.0, labelWidth + 24));
    const double stepY = step(f.sy, 40);
    const std::vector<double> xs = ticks(f.left(), f.right(), stepX);
    const std::vector<double> ys = ticks(f.bottom(), f.top(), stepY);
    // When zero is out of view the axis stays at the nearer edge instead of vanishing. The 22
    // pixels below it leave room for the tick labels: in a plot 400 high the axis goes no lower
    // than 378.
    const double axisY = std::clamp(f.screenY(0), 8.0, f.height - 22);
    double widestY = 0;
    for (const double y : ys) {
        widestY = std::max(widestY, 7.5 * static_cast<double>(tickLabel(y, stepY).size()));
    }
    // The left limit depends on the widest x2 label, because those labels end 5 pixels left of the
    // axis. This is why ys is measured before the axis is placed.
    const double axisX =
        std::clamp(f.screenX(0), std::max(44.0, widestY + 7), std::max(44.0, f.width - 10));

    svg.raw("<g class=\"grid\">");
    for (const double x : xs) {
        svg.line({f.screenX(x), 0}, {f.screenX(x), f.height}, "g");
    }
    for (const double y : ys) {
        svg.line({0, f.screenY(y)}, {f.width, f.screenY(y)}, "g");
    }
    svg.raw("</g><g class=\"axes\">");
    svg.line({0, axisY}, {f.width, axisY}, "axis");
    svg.line({axisX, 0}, {axisX, f.height}, "axis");
    for (const double x : xs) {
        svg.line({f.screenX(x), axisY - 3}, {f.screenX(x), axisY + 3}, "axis");
        const double sx = f.screenX(x);
        // No label where the tick meets the vertical axis, which would run through it, nor in the
        // last 30 pixels, where the name x1 stands. The tick itself is still drawn.
        if (std::abs(sx - axisX) >= 2 && sx <= f.width - 30) {
            svg.text({sx, axisY + 5}, tickLabel(x, stepX), "tick", "middle", "hanging");
        }
    }
    for (const double y : ys) {
        const double sy = f.screenY(y);
        svg.line({axisX - 3, sy}, {axisX + 3, sy}, "axis");
        // Leaves the top free for the arrow head and the name x2.
        if (sy >= 18) {
            svg.text({axisX - 5, sy}, tickLabel(y, stepY), "tick", "end");
        }
    }
    arrowHead(svg, {f.width - 1, axisY}, {0, axisY}, 9, "axisend");
    arrowHead(svg, {axisX, 1}, {axisX, f.height}, 9, "axisend");
    svg.text({f.width - 4, axisY - 9}, "x1", "axisname", "end", "auto");
    svg.text({axisX + 8, 14}, "x2", "axisname", "start", "auto");
    svg.raw("</g>");
}

void range(Svg& svg, const Picture& pic) {
    const analysis::Box& r = pic.range;
    if (r.empty()) {
        return;
    }
    const PlotFrame& f = svg.frame();
    // Kept near the plot: a dashed edge far outside would be dashed all the way there.
    const Px a = svg.at(static_cast<double>(r.x1min), static_cast<double>(r.x2max));
    const Px b = svg.at(static_cast<double>(r.x1max), static_cast<double>(r.x2min));
    // Edges that lie outside are pulled to 8 pixels beyond the plot, where they stay out of sight.
    // If the whole range is outside, the limits cross and the check below returns.
    const double x0 = std::max(a.x, -8.0);
    const double y0 = std::max(a.y, -8.0);
    const double x1 = std::min(b.x, f.width + 8);
    const double y1 = std::min(b.y, f.height + 8);
    if (x0 > x1 || y0 > y1) {
        return;
    }
    svg.raw("<rect class=\"range\" x=\"" + num(x0) + "\" y=\"" + num(y0) + "\" width=\"" +
            num(x1 - x0) + "\" height=\"" + num(y1 - y0) + "\"/>");
}

// Lattice points in view as two paths, one per status: many thousands of circles would make the
// page slow to lay out.
void lattice(Svg& svg, const Picture& pic) {
    const PlotFrame& f = svg.frame();
    const double spacing = std::min(f.sx, f.sy);
    const analysis::Box in = analysis::latticeInView(pic.range, svg.edges());
    if (spacing < minPointSpacing || in.empty()) {
        return;
    }
    // Three levels of detail by spacing: nothing below 4 pixels, dots of radius 1.5 from 4 up to
    // 10, and from 10 on rings for infeasible points with larger dots for feasible ones. The
    // radius grows with the spacing within limits: 20 pixels give 2.8, while 10 would give 1.4 and
    // is raised to 2.4.
    const bool rings = spacing >= 10;
    const double radius = rings ? std::clamp(spacing * 0.14, 2.4, 4.5) : 1.5;
    std::string feasible;
    std::string infeasible;
    for (std::int64_t i = in.x1min; i <= in.x1max; ++i) {
        for (std::int64_t j = in.x2min; j <= in.x2max; ++j) {
            const Px p = svg.at(static_cast<double>(i), static_cast<double>(j));
            if (pic.status(i, j) == analysis::PointStatus::feasible) {
                // A line of no length shows only through its caps, so the dot depends on the style
                // sheet setting round ones; its diameter is then the stroke width.
                feasible += "M" + num(p.x) + " " + num(p.y) + "h0";
            } else if (rings) {
                // A circle as two arcs.
                infeasible += "M" + num(p.x - radius) + " " + num(p.y) + "a" + num(radius) + " " +
                              num(radius) + " 0 1 0 " + num(2 * radius) + " 0a" + num(radius) +
                              " " + num(radius) + " 0 1 0 " + num(-2 * radius) + " 0";
            } else {
                infeasible += "M" + num(p.x) + " " + num(p.y) + "h0";
            }
        }
    }
    const std::string width = num(2 * radius);
    if (!infeasible.empty()) {
        // The faint dots get no width attribute, so their size is up to the style sheet, unlike
        // that of the feasible dots below.
        svg.raw(rings ? "<path class=\"infeasible\" d=\"" + infeasible + "\"/>"
                      : "<path class=\"infeasible faint\" d=\"" + infeasible + "\"/>");
    }
    if (!feasible.empty()) {
        // An attribute, not a style: the page's policy allows no inline style.
        svg.raw("<path class=\"feasible\" stroke-width=\"" + width + "\" d=\"" + feasible + "\"/>");
    }
}

void levelLine(Svg& svg, const Picture& pic) {
    if (!pic.level) {
        return;
    }
    const auto line = svg.visible(pic.level->line);
    if (!line) {
        return;
    }
    svg.line(line->first, line->second, "level");
    const PlotFrame& f = svg.frame();
    const Px from = svg.at(pic.level->from);
    // A perpendicular to the line as seen on screen. It is taken from the pixel ends because with
    // unequal scales a gradient mapped to pixels would not look perpendicular.
    Px n{-(line->second.y - line->first.y), line->second.x - line->first.x};
    // Picks the side on which the gradient rises. A pixel step (n.x, n.y) is (n.x/sx, -n.y/sy) in
    // the plane, hence the minus. For gradient (1,0) and a line from (50,0) to (50,100), n is
    // (-100,0), the product is negative, and n turns to point right.
    if (static_cast<double>(pic.gradient[0]) * n.x / f.sx -
            static_cast<double>(pic.gradient[1]) * n.y / f.sy <
        0) {
        n = {-n.x, -n.y};
    }
    const double len = std::hypot(n.x, n.y);
    if (len < 1e-9) {
        return;
    }
    // Dividing by len gives the arrow the same 64 pixels whatever the zoom or the size of the
    // gradient.
    const Px tip{from.x + n.x / len * arrowLength, from.y + n.y / len * arrowLength};
    svg.line(from, tip, "gradient");
    arrowHead(svg, tip, from, 10, "gradienthead");
    svg.text({tip.x + 6, tip.y}, pic.level->label, "label level", "start");
}

void cutRings(Svg& svg, const Picture& pic) {
    for (const analysis::CutRing& ring : pic.rings) {
        const Px at = svg.at(ring.at);
        if (!svg.inView(at)) {
            continue;
        }
        svg.circle(at, cutRing, "ring");
        svg.circle(at, cutDot, "ringdot");
        const bool rightHalf = at.x > svg.frame().width / 2;
        // The text runs towards the middle of the plot: in the right half it ends 8 pixels past
        // the ring's centre, in the left half it starts 8 pixels before it.
        svg.text({at.x + (rightHalf ? 8 : -8), at.y - 12}, ring.label, "label ringlabel",
                 rightHalf ? "end" : "start", "auto");
    }
}

void diamond(Svg& svg, Px at, std::string_view cls) {
    const double d = diamondSize;
    svg.raw("<polygon class=\"" + std::string(cls) + "\" points=\"" + num(at.x) + "," +
            num(at.y - d) + " " + num(at.x + d) + "," + num(at.y) + " " + num(at.x) + "," +
            num(at.y + d) + " " + num(at.x - d) + "," + num(at.y) + "\"/>");
}

void continuous(Svg& svg, const Picture& pic) {
    // Drawn before the diamonds so that they lie on top of the edge.
    if (pic.optimalEdge) {
        svg.line(svg.at(pic.optimalEdge->from), svg.at(pic.optimalEdge->to), "optimaledge");
    }
    for (const analysis::ContinuousMark& mark : pic.continuous) {
        const Px at = svg.at(mark.at);
        if (!svg.inView(at)) {
            continue;
        }
        diamond(svg, at, "continuous");
        if (!mark.label.empty()) {
            svg.text({at.x + 8, at.y - 6}, mark.label, "label continuouslabel", "start", "auto");
        }
    }
}

void optimum(Svg& svg, const Picture& pic) {
    // Keeps pointers into pic.optimum, which stay valid because the picture is not changed while
    // it is drawn.
    std::vector<std::pair<Px, const analysis::OptimumMark*>> shown;
    for (const analysis::OptimumMark& mark : pic.optimum) {
        const Px at = svg.at(mark.at);
        if (svg.inView(at)) {
            shown.emplace_back(at, &mark);
        }
    }
    const analysis::MarkSize size = analysis::optimumMarkSize(pic, svg.frame().sx, svg.frame().sy,
                                                              {optimumDot, optimumRing}, 1);
    // The dots get a loop of their own ahead of the labels, so no later dot covers an earlier
    // label.
    for (const auto& [at, mark] : shown) {
        svg.circle(at, size.dot, "optimum");
        if (size.ring > 0) {
            svg.circle(at, size.ring, "optimumring");
        }
    }
    // Counts only the marks in view, so zooming in can bring the labels back.
    if (shown.size() > 24) {
        return; // the panel lists every point
    }
    const double gx = static_cast<double>(pic.gradient[0]) * svg.frame().sx;
    const double gy = static_cast<double>(pic.gradient[1]) * svg.frame().sy;
    // Labels go to the left only when the gradient, as scaled on screen, points mainly right. At
    // 40 pixels per unit on both axes, gradient (3,1) gives 120 > 80 and the left side, while
    // (1,1) gives 40 against 80 and the right.
    const int side = gx > 0 && gx > 2 * std::abs(gy) ? -1 : 1;
    for (const auto& [at, mark] : shown) {
        svg.text({at.x + side * 13, at.y}, mark->label, "label optimumlabel",
                 side < 0 ? "end" : "start");
    }
}

// Uses the fixed mark sizes, where optimum asks for sizes that depend on the picture and its
// scale. The added "overlay" class lets the style sheet tell these marks from the main ones.
void overlayPoints(Svg& svg, const Picture& pic) {
    using Kind = analysis::OverlayPoint::Mark;
    for (const analysis::Overlay& overlay : pic.overlays) {
        for (const analysis::OverlayPoint& point : overlay.points) {
            const Px at = svg.at(point.at);
            if (!svg.inView(at)) {
                continue;
            }
            switch (point.mark) {
            case Kind::diamond:
                diamond(svg, at, "continuous overlay");
                break;
            case Kind::record:
                svg.circle(at, optimumDot, "optimum overlay");
                svg.circle(at, optimumRing, "optimumring overlay");
                break;
            case Kind::dot:
                svg.circle(at, cutDot, "dot overlay");
                break;
            }
            if (!point.label.empty()) {
                svg.text({at.x + 12, at.y}, point.label, "label overlaylabel", "start");
            }
        }
    }
}

// A line's number in a circle at the upper end of the line as seen; a second line that leaves
// the picture beside the first moves its number along.
void lineNumber(Svg& svg, const analysis::HalfPlane& line, const std::string& label,
                std::string_view cls, std::optional<Px>& previous) {
    // The inset of 26 keeps the whole ring of radius 9 inside the plot. A line that only touches
    // the outer strip gets no number and leaves `previous` as it was.
    const auto inner = svg.visible(line, 26);
    if (!inner) {
        return;
    }
    const auto [a, b] = *inner;
    // Smaller y is higher on screen; a level line takes its left end.
    const bool fromTop = a.y < b.y || (a.y == b.y && a.x < b.x);
    Px at = fromTop ? a : b;
    // Two rings of radius 9 touch at 18 pixels, so 24 leaves a gap. The number moves 15% along
    // from its upper end: from (100,26) towards (300,426) it lands at (130,86). Only the number
    // drawn just before is compared, not all earlier ones.
    if (previous && std::hypot(previous->x - at.x, previous->y - at.y) < 24) {
        const double t = fromTop ? 0.15 : 0.85;
        at = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    }
    previous = at;
    svg.raw("<g class=\"number " + std::string(cls) + "\">");
    svg.circle(at, numberRadius, "numberring");
    svg.text(at, label, "numbertext", "middle", "central");
    svg.raw("</g>");
}

// A square of half-width 8 with four strokes outside it, from 8 to 12 pixels from the centre, so
// the mark of the point itself stays visible. The lines have an empty class and rely on the
// group's.
void marked(Svg& svg, analysis::LatticePoint point) {
    const Px at = svg.at(point);
    const double h = markHalf;
    const double reach = h * 1.5;
    svg.raw("<g class=\"marked\"><rect x=\"" + num(at.x - h) + "\" y=\"" + num(at.y - h) +
            "\" width=\"" + num(2 * h) + "\" height=\"" + num(2 * h) + "\"/>");
    svg.line({at.x - reach, at.y}, {at.x - h, at.y}, "");
    svg.line({at.x + h, at.y}, {at.x + reach, at.y}, "");
    svg.line({at.x, at.y - reach}, {at.x, at.y - h}, "");
    svg.line({at.x, at.y + h}, {at.x, at.y + reach}, "");
    svg.raw("</g>");
}

} // namespace

PlotFrame fitFrame(const analysis::Area& area, double width, double height) {
    PlotFrame f;
    // Lower limits keep the sizes positive for a plot that has no room yet; the scales below
    // likewise get at least 10 pixels to fit into.
    f.width = std::max(width, 1.0);
    f.height = std::max(height, 1.0);
    const analysis::Scales scales = analysis::homeScales(
        area, std::max(f.width - 2 * margin, 10.0), std::max(f.height - 2 * margin, 10.0), false);
    f.sx = scales.x1;
    f.sy = scales.x2;
    // Solves screenX(area.x1) = margin for the centre, and the next line does the same for the
    // bottom edge. With width 800 and 40 pixels per unit, cx is area.x1 + 364/40 = area.x1 + 9.1,
    // so the left edge of the view is 0.9 units, or 36 pixels, before area.x1.
    f.cx = area.x1 + (f.width / 2 - margin) / f.sx;
    f.cy = area.x2 + (f.height / 2 - margin) / f.sy;
    return f;
}

std::string pictureSvg(const Picture& pic, const PlotFrame& frame,
                       std::optional<analysis::LatticePoint> mark) {
    Svg svg(frame);
    svg.raw("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"picture\" width=\"" +
            num(frame.width) + "\" height=\"" + num(frame.height) + "\" viewBox=\"0 0 " +
            num(frame.width) + " " + num(frame.height) + "\" role=\"img\">");
    svg.raw("<rect class=\"background\" x=\"0\" y=\"0\" width=\"" + num(frame.width) +
            "\" height=\"" + num(frame.height) + "\"/>");
    if (pic.hasGeometry()) {
        svg.raw("<g class=\"sides\">");
        constraintSides(svg, pic);
        svg.raw("</g><g class=\"regions\">");
        // A single overlay that hides the region is enough to leave it out; the overlays' own
        // areas are still drawn.
        const bool hidden = std::any_of(pic.overlays.begin(), pic.overlays.end(),
                                        [](const analysis::Overlay& o) { return o.hidesRegion; });
        if (!hidden) {
            region(svg, pic.region(), "region");
        }
        // Counts across all overlays, not per overlay, so each hatched area gets its own clip path
        // name.
        int hatch = 0;
        for (const analysis::Overlay& overlay : pic.overlays) {
            for (const analysis::OverlayArea& area : overlay.areas) {
                if (area.fill == analysis::OverlayArea::Fill::hatched) {
                    hatched(svg, area.polygon, hatch++);
                } else {
                    region(svg, area.polygon, "region overlay");
                }
            }
        }
        svg.raw("</g>");
    }
    // Comes after the fills so they do not cover the grid, and outside the geometry checks, so a
    // picture without geometry still shows its axes.
    axes(svg);
    if (pic.hasGeometry()) {
        range(svg, pic);
        for (int i = 0; i < 2; ++i) {
            if (const auto line = svg.visible(pic.constraints[i].halfPlane)) {
                svg.line(line->first, line->second, i == 0 ? "constraint c1" : "constraint c2");
            }
        }
        for (const analysis::Overlay& overlay : pic.overlays) {
            for (const analysis::OverlayLine& extra : overlay.lines) {
                if (const auto line = svg.visible(extra.line)) {
                    svg.line(line->first, line->second, "constraint overlay");
                }
            }
        }
        svg.raw("<g class=\"lattice\">");
        lattice(svg, pic);
        svg.raw("</g>");
        if (pic.showsOptimum()) {
            levelLine(svg, pic);
            cutRings(svg, pic);
            continuous(svg, pic);
            optimum(svg, pic);
        }
        overlayPoints(svg, pic);
        // Shared by both loops, so an overlay line's number also makes way for that of the second
        // constraint.
        std::optional<Px> previous;
        for (int i = 0; i < 2; ++i) {
            lineNumber(svg, pic.constraints[i].halfPlane, pic.constraints[i].label,
                       i == 0 ? "c1" : "c2", previous);
        }
        for (const analysis::Overlay& overlay : pic.overlays) {
            for (const analysis::OverlayLine& extra : overlay.lines) {
                lineNumber(svg, extra.line, extra.label, "overlay", previous);
            }
        }
        // Drawn last so that nothing covers the mark.
        if (mark) {
            marked(svg, *mark);
        }
    }
    svg.raw("</svg>");
    return svg.take();
}

} // namespace zv::web
