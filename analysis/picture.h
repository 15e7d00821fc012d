// What the picture of a problem shows, in the problem's own coordinates and without a pixel:
// the constraint lines with their numbers, the infeasible sides, the continuous region, the
// range frame, the lattice points by status, both optima, the level line with its gradient,
// the rings of the better points a range edge cuts off, and the texts beside the plot. The
// window paints it with Qt; a browser draws the same description as SVG. Other methods add
// overlays (a subproblem's region with removed strips, cut lines, marked points) to it.
#pragma once

#include "analysis/geometry.h"
#include "analysis/problem_analysis.h"
#include "analysis/run_facts.h"
#include "analysis/sensitivity.h"
#include "core/parameters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zv::analysis {

// A rectangle of the plane: its corner with the smallest x1 and x2, and its size.
struct Area {
    double x1 = 0, x2 = 0, width = 0, height = 0;
};

// A constraint line, drawn across the view with its number in a circle.
struct ConstraintLine {
    HalfPlane halfPlane; // its infeasible side is tinted
    std::string label;   // "1", "2"
};

// A corner of the continuous optimum, drawn as a diamond; `label` is empty where the integer
// optimum's label names the same point.
struct ContinuousMark {
    Point at;
    std::string label;
};

// A point of the run's optimum: a large dot in a ring, with its coordinates.
struct OptimumMark {
    LatticePoint at;
    std::string label;
};

// The best point without a range edge: a dotted ring, and what it gains; for the integer
// problem, a solid ring round the lattice point.
struct CutRing {
    Point at;
    std::string label; // "(4; 0): ЦФ = 12 без x1 <= 3"
    bool integer = false;
};

// The level line of the objective through the integer optimum, and the way it grows.
struct LevelLine {
    HalfPlane line;    // Mx1·x1 + Mx2·x2 = maximum
    LatticePoint from; // the arrow starts at the first optimal point
    std::string label; // beside the arrow's tip
};

// What another method draws over the picture, in the order given: areas over the region, lines
// over the constraint lines, points over everything.
struct OverlayArea {
    enum class Fill {
        region,  // filled as the continuous region is (a subproblem, a region cut down)
        hatched, // struck through with diagonal lines (a strip a branch removes)
    };
    Polygon polygon;
    Fill fill = Fill::region;
};

struct OverlayLine {
    HalfPlane line;    // drawn across the view
    std::string label; // in a circle at its upper end, as a constraint's number ("3")
};

struct OverlayPoint {
    enum class Mark {
        diamond, // a continuous optimum
        record,  // the best integer point so far: a large dot in a ring
        dot,     // any other point to point at
    };
    Point at;
    Mark mark = Mark::dot;
    std::string label; // beside the point; may be empty
};

struct Overlay {
    // The continuous region is not filled under this overlay: its own areas say where it is.
    bool hidesRegion = false;
    std::vector<OverlayArea> areas;
    std::vector<OverlayLine> lines;
    std::vector<OverlayPoint> points;
};

// The status of a lattice point of the range, drawn filled or hollow.
enum class PointStatus { feasible, infeasible };

struct Picture {
    RunFacts run;

    // Lines, region, range and lattice are drawn after a complete run and after a stopped one.
    bool hasGeometry() const { return analysis.has_value(); }
    // The run's optimum and the level line are drawn after a complete run only; the continuous
    // optimum and the rings after a stopped one too.
    bool showsOptimum() const { return run.outcome == RunFacts::Outcome::solved; }

    std::optional<Analysis> analysis;
    ConstraintLine constraints[2];
    Box range{0, -1, 0, -1};
    // The continuous region: analysis->region.
    const Polygon& region() const { return analysis->region; }
    std::vector<ContinuousMark> continuous;
    // The continuous optimum along a whole edge: that edge, drawn thick.
    std::optional<Segment> optimalEdge;
    std::vector<OptimumMark> optimum;
    std::optional<LevelLine> level;
    // The objective's gradient (Mx1, Mx2): the level line's arrow points along it.
    std::int64_t gradient[2] = {0, 0};
    std::vector<CutRing> rings;
    std::vector<Overlay> overlays;
    // How stable the answer is, drawn as the graph's tick boxes ask.
    StabilityMarks stability;

    // The part of the plane the view opens on: the range, the origin when the range starts
    // there, and the better points a range edge cuts off, with a small margin.
    Area home{-1, -1, 12, 12};
    // Written on the plot itself: the run's error; before the first run and after Clear, the
    // caller's hint (describe leaves it empty then).
    std::string message;
    // The panel's text: both optima, the range check and the legend; the verdicts are the part
    // before the legend, and the legend is its lines without their heading.
    std::string summary;
    std::string verdicts;
    std::string corners;
    std::string legend;

    // Lattice points of the range are feasible or not by both constraints, exactly.
    PointStatus status(std::int64_t x1, std::int64_t x2) const;
    // The check of one lattice point; nothing when there is no problem to check against.
    std::optional<PointCheck> check(std::int16_t x1, std::int16_t x2) const;
    // The tooltip for a point of the range: its line of the report, or the limit it reaches.
    std::string tooltip(std::int16_t x1, std::int16_t x2) const;
};

// Works the picture out once for a run; painting only maps it onto a view.
Picture describe(RunFacts run);

// Pixels per unit of x1 and of x2.
struct Scales {
    double x1 = 1, x2 = 1;
};
// How many times one axis has to be stretched against the other for `home` to fill a plot of
// `width` × `height` pixels: 1 when their aspects match.
double stretchOf(const Area& home, double width, double height);
// Squared paper is offered up to this stretch; beyond it the range would be a thin strip
// along one edge of the plot.
inline constexpr double maxEqualStretch = 20;
// The scales the plot opens `home` at: squared paper when `equal` is asked and the stretch
// allows it, and also when the axes are within half of each other anyway; otherwise each axis
// fits the home on its own, so that a long flat range fills the plot (which then says by how
// much the units differ).
Scales homeScales(const Area& home, double width, double height, bool equal);

// The part of `box` where constraint k + 1 fails if fails[k] and holds if not, for tinting one
// side, the other or both; empty where a constraint with no line (0 <= c) cannot be as asked.
Polygon constraintSides(const Picture& pic, const Box& box, const std::array<bool, 2>& fails);

// A view's edges in problem coordinates, as a renderer holds them.
struct ViewEdges {
    double left, right, bottom, top;
};
// Whole numbers a unit beyond the view on every side: lines are cut there, just out of sight.
Box aroundView(const ViewEdges& v);
// The range's lattice points in sight; an empty box when none is.
Box latticeInView(const Box& range, const ViewEdges& v);

// The run's optimal points' dot and ring, in pixels: full size, or, where tied points stand
// closer than their rings allow, small enough to keep neighbours apart (10000 of them made one
// black square); the ring is 0 where it has no room beside the dot.
struct MarkSize {
    double dot, ring;
};
MarkSize optimumMarkSize(const Picture& pic, double scaleX, double scaleY, MarkSize full,
                         double pixel);

// A segment in pixels, from (x1, y1) to (x2, y2), and a rectangle of pixels, for the renderers.
struct PixelSegment {
    double x1, y1, x2, y2;
};
struct PixelRect {
    double left, top, right, bottom;
};
// The part of the segment inside the rectangle, none when it misses (Liang–Barsky): the desktop
// and the page cut a line at the edges of their plot alike.
std::optional<PixelSegment> clipSegment(const PixelSegment& s, const PixelRect& r);

} // namespace zv::analysis
