/*
 * Builds the picture as one string of SVG. pictureSvg() makes a single Svg writer for the frame
 * and hands it to the drawing functions in turn; they turn problem coordinates into pixels through
 * Svg::at() and append elements to the writer's string. SVG paints in document order, so the order
 * of the calls decides what covers what: fills first, then axes, lines and marks, labels, and the
 * marked point last. The writer also remembers the open group, which the attributes of each
 * element depend on. standaloneSvg() works afterwards on the finished text and wraps it into a
 * file that carries its own rules.
 */
#include "web/svg_picture.h"

#include "analysis/plot_ticks.h"
#include "screens/graph_texts.h"
#include "web/svg_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace zv::web {
namespace {

using analysis::Picture;
using analysis::Point;

const analysis::PictureStyle& style() {
    return analysis::pictureStyle;
}

// A point in pixels of the frame, with y growing downwards; kept apart from analysis::Point, which
// is in the problem's coordinates.
struct Px {
    double x, y;
};

// Collects the markup and holds the state the drawing functions share: the frame that maps
// coordinates, the text so far and the class of the open group. Elements are appended at once, so
// nothing can be moved below what is already written.
class Svg {
public:
    explicit Svg(const PlotFrame& f) : f_(f) {}

    Px at(double x1, double x2) const { return {f_.screenX(x1), f_.screenY(x2)}; }
    // The corner's own numbers become doubles only here, at drawing, so clipping done earlier is
    // not affected by the rounding.
    Px at(const Point& p) const { return at(p.x1.toDouble(), p.x2.toDouble()); }
    Px at(analysis::LatticePoint p) const { return at(p.first, p.second); }

    // The view as a box of whole numbers, rounded outwards, for the exact clipping.
    analysis::Box box() const { return analysis::aroundView(f_.edges()); }
    // The margin of 20 pixels keeps a mark whose centre is just outside the frame but whose edge
    // still reaches into it. A centre at x = -15 is drawn, one at x = -25 is left out.
    bool inView(Px p) const {
        return p.x >= -20 && p.y >= -20 && p.x <= f_.width + 20 && p.y <= f_.height + 20;
    }

    void polygon(const analysis::Polygon& shape, std::string_view cls) {
        // Fewer than three corners enclose nothing, so a clipped shape that came out empty can be
        // passed in without a check. Points and segments that should be seen go through region()
        // or hull() instead.
        if (shape.vertices.size() < 3) {
            return;
        }
        out_ += "<polygon " + look("polygon", cls) + " points=\"";
        for (const Point& p : shape.vertices) {
            const Px s = at(p);
            out_ += svgNumber(s.x) + "," + svgNumber(s.y) + " ";
        }
        // The loop leaves a space after the last pair, and that space becomes the closing quote.
        // This relies on the loop having run, which the check on the corner count ensures.
        out_.back() = '"';
        out_ += "/>";
    }
    void line(Px a, Px b, std::string_view cls) {
        out_ += "<line " + look("line", cls) + " x1=\"" + svgNumber(a.x) + "\" y1=\"" +
                svgNumber(a.y) + "\" x2=\"" + svgNumber(b.x) + "\" y2=\"" + svgNumber(b.y) + "\"/>";
    }
    void line(const analysis::PixelSegment& s, std::string_view cls) {
        line({s.x1, s.y1}, {s.x2, s.y2}, cls);
    }
    void circle(Px c, double r, std::string_view cls) {
        out_ += "<circle " + look("circle", cls) + " cx=\"" + svgNumber(c.x) + "\" cy=\"" +
                svgNumber(c.y) + "\" r=\"" + svgNumber(r) + "\"/>";
    }
    void rect(const analysis::PixelRect& r, std::string_view cls) {
        // SVG wants a corner and a size, so right and bottom are turned into width and height; the
        // rect has to come with left <= right and top <= bottom.
        out_ += "<rect " + look("rect", cls) + " x=\"" + svgNumber(r.left) + "\" y=\"" +
                svgNumber(r.top) + "\" width=\"" + svgNumber(r.right - r.left) + "\" height=\"" +
                svgNumber(r.bottom - r.top) + "\"/>";
    }
    // Appends markup as it is, with no escaping and without touching group_. Text from outside has
    // to pass through xmlEscaped() first.
    void raw(std::string_view s) { out_ += s; }

    // An element's class with what its rules say as attributes beside it, so that a viewer
    // which reads no style sheet draws it the same.
    std::string look(std::string_view element, std::string_view cls) const {
        // The attributes depend on group_, so look() has to be called while the element's group is
        // open. A class written by hand without look() would lack the attributes beside it.
        return "class=\"" + std::string(cls) + "\"" + presentation(element, cls, group_);
    }
    // A group, whose class the rules of its elements may name; groups are not nested.
    void open(std::string_view cls) {
        out_ += "<g class=\"" + std::string(cls) + "\">";
        // One string holds the group, not a stack: a second open() before close() would replace
        // the outer class, and close() would then clear both.
        group_ = cls;
    }
    void close() {
        out_ += "</g>";
        group_.clear();
    }

    const PlotFrame& frame() const { return f_; }
    // Moves the text out, so it is meant as the last call on the writer.
    std::string take() { return std::move(out_); }

private:
    // A reference, not a copy: the frame has to outlive the writer, as it does in pictureSvg().
    const PlotFrame& f_;
    std::string out_;
    std::string group_;
};

// A filled triangle with its point at `tip`, opening towards `from`, which gives only the
// direction; its distance does not matter. With size 10, tip (100, 50) and from (0, 50), d is
// (-10, 0) and n is (0, -4.5), so the other corners are (90, 45.5) and (90, 54.5).
void arrowHead(Svg& svg, Px tip, Px from, double size, std::string_view cls) {
    const double len = std::hypot(from.x - tip.x, from.y - tip.y);
    // Two ends in the same place give no direction, and dividing by their distance would put
    // infinities or NaN into the points.
    if (len < 1e-9) {
        return;
    }
    const Px d{(from.x - tip.x) / len * size, (from.y - tip.y) / len * size};
    const Px n{-d.y * 0.45, d.x * 0.45};
    svg.raw("<polygon " + svg.look("polygon", cls) + " points=\"" + svgNumber(tip.x) + "," +
            svgNumber(tip.y) + " " + svgNumber(tip.x + d.x + n.x) + "," +
            svgNumber(tip.y + d.y + n.y) + " " + svgNumber(tip.x + d.x - n.x) + "," +
            svgNumber(tip.y + d.y - n.y) + "\"/>");
}

// The tints of the infeasible sides, the parts that do not overlap: only constraint 1 fails,
// only 2 fails, both fail.
void constraintSides(Svg& svg, const Picture& pic) {
    struct Part {
        std::array<bool, 2> fails;
        const char* cls;
    };
    // Each pass asks for the area where exactly the flagged constraints fail, so no spot is tinted
    // twice. A side that does not reach the view gives too few corners and polygon() writes
    // nothing.
    for (const Part& part : {Part{{true, false}, "side1"}, Part{{false, true}, "side2"},
                             Part{{true, true}, "side12"}}) {
        svg.polygon(analysis::constraintSides(pic, svg.box(), part.fails), part.cls);
    }
}

// Draws a feasible area whatever it has shrunk to. A single point or a segment has no inside to
// fill, so it becomes a dot or a line, with an extra class for rules of its own.
void region(Svg& svg, const analysis::Polygon& shape, std::string_view cls) {
    switch (shape.shape()) {
    case analysis::Shape::Empty:
        return;
    case analysis::Shape::Point:
        svg.circle(svg.at(shape.vertices.front()), style().regionDot, std::string(cls) + " point");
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

// The part of the segment a–b inside a convex polygon (its corners in either turn), if any.
std::optional<std::pair<Px, Px>> clipped(Px a, Px b, const std::vector<Px>& corners) {
    // Twice the signed area by the shoelace sum. Only its sign is used: it tells which way the
    // corners turn, so that side() is positive inside for either turn.
    double area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Px& p = corners[i];
        const Px& q = corners[(i + 1) % corners.size()];
        area += p.x * q.y - q.x * p.y;
    }
    const double turn = area < 0 ? -1 : 1;
    // The kept part runs from `from` to `to` as fractions of a–b, and each edge can only narrow
    // it. For a square from 0 to 10 and the stroke (-5, 5) to (15, 5), the left edge raises `from`
    // to 0.25 and the right edge lowers `to` to 0.75, which leaves x from 0 to 10.
    double from = 0, to = 1;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Px& p = corners[i];
        const Px& q = corners[(i + 1) % corners.size()];
        // How far inside the edge p–q a point is, at a and along a–b.
        const auto side = [&](Px v) {
            return turn * ((q.x - p.x) * (v.y - p.y) - (q.y - p.y) * (v.x - p.x));
        };
        const double at = side(a);
        const double along = side(b) - at;
        // The segment runs parallel to this edge, so there is no crossing to divide by: it is
        // either wholly outside, and nothing is left, or this edge does not limit it.
        if (std::abs(along) < 1e-12) {
            if (at < 0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = -at / along;
        // A growing side value means the segment enters through this edge, a falling one that it
        // leaves. The latest entry and the earliest exit bound the part inside.
        if (along > 0) {
            from = std::max(from, t);
        } else {
            to = std::min(to, t);
        }
        // Entering no earlier than leaving means that the segment misses the polygon or only
        // touches it at a point, which would be a stroke of no length.
        if (from >= to) {
            return std::nullopt;
        }
    }
    return std::pair{Px{a.x + (b.x - a.x) * from, a.y + (b.y - a.y) * from},
                     Px{a.x + (b.x - a.x) * to, a.y + (b.y - a.y) * to}};
}

// Diagonal strokes across a strip a branch removes, as the desktop draws them, each cut at the
// strip's edges here rather than by a clip path, which not every viewer applies.
void hatched(Svg& svg, const analysis::Polygon& shape) {
    if (shape.vertices.size() < 3) {
        return;
    }
    std::vector<Px> corners;
    // Start values beyond any pixel, so that the first corner replaces all four.
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (const Point& p : shape.vertices) {
        const Px s = svg.at(p);
        corners.push_back(s);
        left = std::min(left, s.x);
        right = std::max(right, s.x);
        top = std::min(top, s.y);
        bottom = std::max(bottom, s.y);
    }
    std::string strokes;
    const double gap = style().hatchGap;
    const double height = bottom - top;
    // Strokes rise to the right at 45 degrees, so each covers `height` pixels across as well as
    // up. The first starts at left - height and meets the top left corner; the last has to start
    // at right or beyond. A strip 30 wide and 20 high with a gap of 5 gives 10 steps.
    const int count = static_cast<int>(std::ceil((right - left + height) / gap));
    // The cap bounds the size of the markup when the strip is very large against the gap.
    for (int k = 0; k <= count && k < 4000; ++k) {
        const double x = left - height + k * gap;
        // The stroke spans the bounding box from bottom to top and is then cut to the strip
        // itself; strokes that pass only through the corners of the box give nothing.
        if (const auto part = clipped({x, bottom}, {x + height, top}, corners)) {
            strokes += "M" + svgNumber(part->first.x) + " " + svgNumber(part->first.y) + "L" +
                       svgNumber(part->second.x) + " " + svgNumber(part->second.y);
        }
    }
    // All strokes share one path, which keeps the page light. The outline follows, so that it lies
    // over the ends of the strokes.
    svg.raw("<path " + svg.look("path", "hatch hatched") + " d=\"" + strokes + "\"/>");
    svg.polygon(shape, "hatch");
}

void axes(Svg& svg, const analysis::AxesLayout& a) {
    const PlotFrame& f = svg.frame();
    const double tick = style().tickHalf;
    // The lines inside have an empty class: their look comes from the group's class, which look()
    // passes on to presentation().
    svg.open("grid");
    for (const double x : a.xs) {
        svg.line({f.screenX(x), 0}, {f.screenX(x), f.height}, "");
    }
    for (const double y : a.ys) {
        svg.line({0, f.screenY(y)}, {f.width, f.screenY(y)}, "");
    }
    svg.close();
    svg.open("axis");
    svg.line({0, a.axisY}, {f.width, a.axisY}, "");
    svg.line({a.axisX, 0}, {a.axisX, f.height}, "");
    for (const double x : a.xs) {
        svg.line({f.screenX(x), a.axisY - tick}, {f.screenX(x), a.axisY + tick}, "");
    }
    for (const double y : a.ys) {
        svg.line({a.axisX - tick, f.screenY(y)}, {a.axisX + tick, f.screenY(y)}, "");
    }
    // A pinned axis has no arrow, and a break mark where it leaves its place.
    const double b = 4;
    // For a width of 600, x is 584: the gap covers 582 to 586 on the axis, and two slanted strokes
    // run from 580 to 584 and from 584 to 588. The rect has to come after the axis line and before
    // the strokes, or it would not lie between them.
    if (a.x1Pinned) {
        const double x = f.width - 16;
        svg.rect({x - b / 2, a.axisY - b, x + b / 2, a.axisY + b}, "axisgap");
        svg.line({x - b, a.axisY + b}, {x, a.axisY - b}, "");
        svg.line({x, a.axisY + b}, {x + b, a.axisY - b}, "");
    } else {
        // The tip stays one pixel inside the frame so that it is not cut off. The second point
        // only sets the direction, here from the left.
        arrowHead(svg, {f.width - 1, a.axisY}, {0, a.axisY}, style().axisArrow, "axisend");
    }
    if (a.x2Pinned) {
        const double y = 16;
        svg.rect({a.axisX - b, y - b / 2, a.axisX + b, y + b / 2}, "axisgap");
        svg.line({a.axisX - b, y + b}, {a.axisX + b, y}, "");
        svg.line({a.axisX - b, y}, {a.axisX + b, y - b}, "");
    } else {
        arrowHead(svg, {a.axisX, 1}, {a.axisX, f.height}, style().axisArrow, "axisend");
    }
    svg.close();
}

void range(Svg& svg, const Picture& pic) {
    const analysis::Box& r = pic.range;
    if (r.empty()) {
        return;
    }
    const PlotFrame& f = svg.frame();
    // Kept near the plot: a dashed edge far outside would be dashed all the way there.
    const Px a = svg.at(static_cast<double>(r.x1min), static_cast<double>(r.x2max));
    // x2 grows upwards while pixels grow downwards, so the top left corner takes x2max and the
    // bottom right one x2min.
    const Px b = svg.at(static_cast<double>(r.x1max), static_cast<double>(r.x2min));
    // An edge beyond the plot moves to 8 pixels outside it, where it stays out of sight. With a
    // width of 600, a range from -500 to 5000 is drawn from -8 to 608.
    const double x0 = std::max(a.x, -8.0);
    const double y0 = std::max(a.y, -8.0);
    const double x1 = std::min(b.x, f.width + 8);
    const double y1 = std::min(b.y, f.height + 8);
    // The range lies wholly beyond one side of the plot, so the limits have crossed.
    if (x0 > x1 || y0 > y1) {
        return;
    }
    svg.rect({x0, y0, x1, y1}, "range");
}

// A circle as two arcs, filled: a dot as a round end of a line of no length is lost in some
// viewers.
std::string disc(Px at, double r) {
    const std::string radii = svgNumber(r) + " " + svgNumber(r);
    // Starts at the leftmost point and takes a half circle there and one back. For a centre of
    // (10, 10) and r = 2 it writes M8 10a2 2 0 1 0 4 0a2 2 0 1 0 -4 0.
    return "M" + svgNumber(at.x - r) + " " + svgNumber(at.y) + "a" + radii + " 0 1 0 " +
           svgNumber(2 * r) + " 0a" + radii + " 0 1 0 " + svgNumber(-2 * r) + " 0";
}

// Lattice points in view as two paths, one per status: many thousands of circles would make the
// page slow to lay out.
void lattice(Svg& svg, const Picture& pic) {
    const PlotFrame& f = svg.frame();
    // A radius of 0 means that no points are to be drawn at this scale, so the loops below do not
    // run.
    const double radius = analysis::latticeRadius(f, style());
    const analysis::Box in = analysis::latticeInView(pic.range, f.edges());
    if (radius == 0 || in.empty()) {
        return;
    }
    // The tighter of the two scales decides. Where points stand far enough apart, infeasible ones
    // get the full radius and a class of their own; otherwise they are faint dots.
    const bool rings = std::min(f.sx, f.sy) >= style().ringSpacing;
    std::string feasible;
    std::string infeasible;
    for (std::int64_t i = in.x1min; i <= in.x1max; ++i) {
        for (std::int64_t j = in.x2min; j <= in.x2max; ++j) {
            const Px p = svg.at(static_cast<double>(i), static_cast<double>(j));
            if (pic.status(i, j) == analysis::PointStatus::feasible) {
                feasible += disc(p, radius);
            } else {
                infeasible += disc(p, rings ? radius : style().faintDot);
            }
        }
    }
    // An empty path is not written. Infeasible points come first, so feasible ones lie over them.
    if (!infeasible.empty()) {
        svg.raw("<path " + svg.look("path", rings ? "infeasible" : "faint") + " d=\"" + infeasible +
                "\"/>");
    }
    if (!feasible.empty()) {
        svg.raw("<path " + svg.look("path", "feasible") + " d=\"" + feasible + "\"/>");
    }
}

void levelLine(Svg& svg, const Picture& pic) {
    if (!pic.level) {
        return;
    }
    // The line and its arrow are looked up separately, so either can appear without the other.
    if (const auto line = analysis::visibleLine(svg.frame(), pic.level->line)) {
        svg.line(*line, "level");
    }
    if (const auto arrow = analysis::levelArrow(pic, svg.frame(), style())) {
        svg.line(*arrow, "gradient");
        // The head's point is at the arrow's second end, and the first end gives its direction.
        arrowHead(svg, {arrow->x2, arrow->y2}, {arrow->x1, arrow->y1}, style().levelArrow,
                  "gradienthead");
    }
}

void cutRings(Svg& svg, const Picture& pic) {
    for (const analysis::CutRing& ring : pic.rings) {
        const Px at = svg.at(ring.at);
        if (svg.inView(at)) {
            svg.circle(at, style().cutRing, ring.integer ? "ring integer" : "ring");
            svg.circle(at, style().cutDot, ring.integer ? "ringdot integer" : "ringdot");
        }
    }
}

// The corners stand at equal distance above, right of, below and left of `at`. Continuous marks
// and overlay points share this shape.
void diamond(Svg& svg, Px at, std::string_view cls) {
    const double d = style().diamond;
    svg.raw("<polygon " + svg.look("polygon", cls) + " points=\"" + svgNumber(at.x) + "," +
            svgNumber(at.y - d) + " " + svgNumber(at.x + d) + "," + svgNumber(at.y) + " " +
            svgNumber(at.x) + "," + svgNumber(at.y + d) + " " + svgNumber(at.x - d) + "," +
            svgNumber(at.y) + "\"/>");
}

void continuous(Svg& svg, const Picture& pic) {
    // The edge comes before the marks so that the diamonds cover its ends.
    if (pic.optimalEdge) {
        svg.line(svg.at(pic.optimalEdge->from), svg.at(pic.optimalEdge->to), "optimaledge");
    }
    for (const analysis::ContinuousMark& mark : pic.continuous) {
        if (svg.inView(svg.at(mark.at))) {
            diamond(svg, svg.at(mark.at), "continuous");
        }
    }
}

void optimum(Svg& svg, const Picture& pic) {
    const PlotFrame& f = svg.frame();
    // Worked out once for the whole picture, so that all optimum marks have the same size; a ring
    // of 0 means the dot stands alone.
    const analysis::MarkSize size =
        analysis::optimumMarkSize(pic, f.sx, f.sy, {style().optimumDot, style().optimumRing}, 1);
    for (const analysis::OptimumMark& mark : pic.optimum) {
        const Px at = svg.at(mark.at);
        if (svg.inView(at)) {
            svg.circle(at, size.dot, "optimum");
            if (size.ring > 0) {
                svg.circle(at, size.ring, "optimumring");
            }
        }
    }
}

void overlayPoints(Svg& svg, const Picture& pic) {
    using Kind = analysis::OverlayPoint::Mark;
    for (const analysis::Overlay& overlay : pic.overlays) {
        for (const analysis::OverlayPoint& point : overlay.points) {
            const Px at = svg.at(point.at);
            if (!svg.inView(at)) {
                continue;
            }
            // Overlay marks reuse the shapes and classes of the main picture with `overlay` added,
            // so a rule can set them apart.
            switch (point.mark) {
            case Kind::diamond:
                diamond(svg, at, "continuous overlay");
                break;
            case Kind::record:
                svg.circle(at, style().optimumDot, "optimum overlay");
                svg.circle(at, style().optimumRing, "optimumring overlay");
                break;
            case Kind::dot:
                svg.circle(at, style().cutDot, "dot overlay");
                break;
            }
        }
    }
}

const char* kindClass(analysis::LabelKind kind) {
    using K = analysis::LabelKind;
    switch (kind) {
    case K::tick:
        return "t-tick";
    case K::note:
        return "t-note";
    case K::optimum:
        return "t-optimum";
    case K::continuous:
        return "t-continuous";
    case K::ring:
        return "t-ring";
    case K::level:
        return "t-level";
    case K::overlay:
        return "t-overlay";
    case K::overlayCorner:
        return "t-overlaycorner";
    case K::line1:
        return "t-line1";
    case K::line2:
        return "t-line2";
    case K::overlayLine:
        return "t-overlayline";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler that
    // warns about unhandled values can point to a new kind.
    return "t-tick";
}

// Each text centred in the place the layout gave it, line under line.
void labels(Svg& svg, const std::vector<analysis::PlacedLabel>& placed,
            const analysis::TextMeasure& measure) {
    for (const analysis::PlacedLabel& label : placed) {
        const std::string kind = kindClass(label.kind);
        const double cx = (label.rect.left + label.rect.right) / 2;
        const double cy = (label.rect.top + label.rect.bottom) / 2;
        if (label.look == analysis::LabelLook::halo) {
            svg.rect(label.rect, "halo");
        } else if (label.look == analysis::LabelLook::number) {
            svg.open("number");
            svg.circle({cx, cy}, (label.rect.right - label.rect.left) / 2, "numberring " + kind);
        }
        std::vector<std::string_view> lines;
        const std::string_view text = label.text;
        // `<=` makes an empty text one empty line, so lines.size() - 1 below cannot wrap round.
        // For "a\nb" start goes 0, 2, 4 and gives two lines; a newline at the end adds an empty
        // one. The views point into label.text, which outlives them.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        // The first line's baseline, below the middle of its line box by what the ascent exceeds
        // half the box: where a browser's central baseline puts it, said so that every viewer
        // reads it.
        const double first = cy - static_cast<double>(lines.size() - 1) * measure.lineSpacing / 2 +
                             measure.ascent - measure.height / 2;
        // A text of its own for each line, kept together in a group: not every viewer places
        // a line of a text by its own position.
        const std::string cls = kind + (label.bold ? " bold" : "");
        const std::string attributes = presentation("text", cls, "");
        // Written with raw(), not open(), because a number's group may already be open here and
        // the writer keeps track of only one.
        svg.raw(lines.size() > 1 ? "<g class=\"lines\">" : "");
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // With cy = 100, a spacing of 16, an ascent of 11 and a height of 14, two lines have
            // their baselines at 96 and 112.
            const double y = first + static_cast<double>(i) * measure.lineSpacing;
            std::string element =
                "<text class=\"" + cls + "\" x=\"" + svgNumber(cx) + "\" y=\"" + svgNumber(y);
            element.append("\"").append(attributes).append(">").append(xmlEscaped(lines[i]));
            svg.raw(element + "</text>");
        }
        svg.raw(lines.size() > 1 ? "</g>" : "");
        if (label.look == analysis::LabelLook::number) {
            svg.close();
        }
    }
}

void marked(Svg& svg, analysis::LatticePoint point) {
    const Px at = svg.at(point);
    const double h = style().markHalf;
    // The cross strokes start at the square's edge and end half of h beyond it, which leaves the
    // point itself uncovered by them. With h = 8 the square is 16 wide and each stroke is 4 long.
    const double reach = h * 1.5;
    svg.open("marked");
    svg.rect({at.x - h, at.y - h, at.x + h, at.y + h}, "");
    svg.line({at.x - reach, at.y}, {at.x - h, at.y}, "");
    svg.line({at.x + h, at.y}, {at.x + reach, at.y}, "");
    svg.line({at.x, at.y - reach}, {at.x, at.y - h}, "");
    svg.line({at.x, at.y + h}, {at.x, at.y + reach}, "");
    svg.close();
}

void geometry(Svg& svg, const Picture& pic) {
    svg.open("sides");
    constraintSides(svg, pic);
    svg.close();
    // One overlay that hides the region is enough to drop it; the overlays' own areas are still
    // drawn, in their order, over the tints.
    const bool hidden = std::any_of(pic.overlays.begin(), pic.overlays.end(),
                                    [](const analysis::Overlay& o) { return o.hidesRegion; });
    if (!hidden) {
        region(svg, pic.region(), "region");
    }
    for (const analysis::Overlay& overlay : pic.overlays) {
        for (const analysis::OverlayArea& area : overlay.areas) {
            if (area.fill == analysis::OverlayArea::Fill::hatched) {
                hatched(svg, area.polygon);
            } else {
                region(svg, area.polygon, "region overlay");
            }
        }
    }
}

// The hull of the feasible lattice points, as an outline, when the page's tick box asks.
void hull(Svg& svg, const Picture& pic) {
    const analysis::Polygon& shape = pic.stability.hull;
    if (!pic.stability.showHull || shape.vertices.empty()) {
        return;
    }
    // Split by the number of corners, as polygon() would drop a hull of one or two points without
    // a trace.
    if (shape.vertices.size() == 1) {
        svg.circle(svg.at(shape.vertices[0]), style().regionDot, "hull");
    } else if (shape.vertices.size() == 2) {
        svg.line(svg.at(shape.vertices[0]), svg.at(shape.vertices[1]), "hull");
    } else {
        svg.polygon(shape, "hull");
    }
}

// The level lines at the ends of Mx1's range, through the integer optimum.
void extremeLevels(Svg& svg, const Picture& pic) {
    if (!pic.stability.showLimits) {
        return;
    }
    for (const analysis::HalfPlane& h : pic.stability.extremeLevels) {
        if (const auto line = analysis::visibleLine(svg.frame(), h)) {
            svg.line(*line, "extremelevel");
        }
    }
}

// The order is the stacking: the range and the constraint lines lie under the lattice points, and
// the marks of cuts, optima and overlays lie over them.
void linesAndMarks(Svg& svg, const Picture& pic) {
    range(svg, pic);
    for (int i = 0; i < 2; ++i) {
        if (const auto line = analysis::visibleLine(svg.frame(), pic.constraints[i].halfPlane)) {
            // A constraint is marked as binding only while the limits are shown, so the flag alone
            // changes nothing in the picture.
            const bool bold =
                pic.stability.showLimits && pic.stability.binding[static_cast<std::size_t>(i)];
            svg.line(*line, std::string(i == 0 ? "constraint c1" : "constraint c2") +
                                (bold ? " binding" : ""));
        }
    }
    for (const analysis::Overlay& overlay : pic.overlays) {
        for (const analysis::OverlayLine& extra : overlay.lines) {
            if (const auto line = analysis::visibleLine(svg.frame(), extra.line)) {
                svg.line(*line, "constraint overlayline");
            }
        }
    }
    lattice(svg, pic);
    hull(svg, pic);
    // Each is empty where the run does not show it.
    levelLine(svg, pic);
    if (pic.showsOptimum()) {
        extremeLevels(svg, pic);
    }
    cutRings(svg, pic);
    continuous(svg, pic);
    optimum(svg, pic);
    overlayPoints(svg, pic);
}

} // namespace

std::string pictureSvg(const Picture& pic, const PlotFrame& frame,
                       std::optional<analysis::LatticePoint> mark,
                       const analysis::TextMeasure& measure) {
    Svg svg(frame);
    svg.raw("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"picture\" width=\"" +
            svgNumber(frame.width) + "\" height=\"" + svgNumber(frame.height) +
            "\" viewBox=\"0 0 " + svgNumber(frame.width) + " " + svgNumber(frame.height) +
            "\" role=\"img\">");
    svg.rect(frame.rect(), "background");
    // Without geometry only the background, the axes and the labels are drawn; the functions that
    // read constraints, regions and marks are skipped.
    if (pic.hasGeometry()) {
        geometry(svg, pic);
    }
    // Axes and grid come after the fills, which would otherwise cover them, and before the lines
    // and points.
    axes(svg, analysis::axesOf(frame, measure));
    if (pic.hasGeometry()) {
        linesAndMarks(svg, pic);
    }
    labels(svg,
           analysis::placeLabels(pic, frame, style(), measure, screens::graph_texts::scalesDiffer),
           measure);
    if (pic.hasGeometry() && mark) {
        marked(svg, *mark);
    }
    svg.raw("</svg>");
    return svg.take();
}

// Puts the title, description and rules right after the opening tag and leaves the rest of the
// picture as it was. The result is empty when no complete opening tag is found.
std::string standaloneSvg(std::string_view svg, std::string_view title,
                          std::string_view description) {
    const std::size_t open = svg.find("<svg ");
    // The first '>' is taken as the end of the tag, so no attribute of the opening tag may contain
    // one; pictureSvg() writes only numbers and fixed words there.
    const std::size_t body = open == std::string_view::npos ? open : svg.find('>', open);
    if (body == std::string_view::npos) {
        return {};
    }
    // Only the picture's own rules: the page's plot around it is not in the file.
    std::string rules;
    const std::string css = pictureCss();
    for (std::size_t start = 0; start < css.size();) {
        const std::size_t end = std::min(css.find('\n', start), css.size());
        const std::string_view line = std::string_view(css).substr(start, end - start);
        // Works line by line, so a rule has to stand on a single line that begins with this
        // prefix; of a rule spread over several lines only the matching ones would be kept.
        if (line.starts_with(".picture ")) {
            rules += std::string(line) + '\n';
        }
        start = end + 1;
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + std::string(svg.substr(0, body + 1)) +
           "<title>" + xmlEscaped(title) + "</title><desc>" + xmlEscaped(description) +
           "</desc><style>\n" + rules + "</style>" + std::string(svg.substr(body + 1));
}

} // namespace zv::web
