#include "analysis/picture_layout.h"

#include "analysis/plot_ticks.h"
#include "core/texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zv::analysis {
namespace {

struct Px {
    double x = 0, y = 0;
};

Px at(const PlotFrame& f, double x1, double x2) {
    return {f.screenX(x1), f.screenY(x2)};
}

Px at(const PlotFrame& f, const Point& p) {
    return at(f, p.x1.toDouble(), p.x2.toDouble());
}

Px at(const PlotFrame& f, LatticePoint p) {
    return at(f, p.first, p.second);
}

PixelRect rectAt(double left, double top, double width, double height) {
    return {left, top, left + width, top + height};
}

PixelRect square(Px c, double radius) {
    return {c.x - radius, c.y - radius, c.x + radius, c.y + radius};
}

bool shown(const PlotFrame& f, Px p) {
    return p.x >= 0 && p.y >= 0 && p.x <= f.width && p.y <= f.height;
}

struct Size {
    double width = 0, height = 0;
};

// Texts go to the first of their candidate places that lies inside the plot and clear of the
// texts and marks placed before; a text with no free place is left out.
class Placer {
public:
    Placer(const PlotFrame& frame, const TextMeasure& measure, double pad)
        : area_(frame.rect()), measure_(measure), pad_(pad) {}

    void block(const PixelRect& mark) { marks_.push_back(mark); }

    // A haloed text's size: as wide as its widest line, and padded.
    Size haloSize(std::string_view text, bool bold) const {
        double width = 0;
        double lines = 0;
        for (std::size_t start = 0; start <= text.size(); lines += 1) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            width = std::max(width, measure_.width(text.substr(start, end - start), bold));
            start = end + 1;
        }
        return {width + pad_, measure_.height + (lines - 1) * measure_.lineSpacing};
    }

    bool place(PlacedLabel label, const std::vector<PixelRect>& candidates) {
        for (const PixelRect& r : candidates) {
            if (free(r)) {
                label.rect = r;
                placed_.push_back(std::move(label));
                return true;
            }
        }
        return false;
    }

    // For a text the picture must not leave out: where no candidate is free, the one clear of
    // the marks that covers the fewest texts placed before (else the first inside the plot)
    // takes their place.
    bool placeOver(PlacedLabel label, const std::vector<PixelRect>& candidates) {
        if (place(label, candidates)) {
            return true;
        }
        const auto covered = [this](const PixelRect& r) {
            return std::count_if(placed_.begin(), placed_.end(),
                                 [&r](const PlacedLabel& l) { return overlap(l.rect, r); });
        };
        std::optional<PixelRect> chosen;
        bool chosenClear = false;
        for (const PixelRect& r : candidates) {
            if (!inside(r, area_)) {
                continue;
            }
            const bool clear = std::none_of(marks_.begin(), marks_.end(),
                                            [&r](const PixelRect& m) { return overlap(m, r); });
            if (!chosen || (clear && (!chosenClear || covered(r) < covered(*chosen)))) {
                chosen = r;
                chosenClear = clear;
            }
        }
        if (!chosen) {
            return false;
        }
        std::erase_if(placed_,
                      [&chosen](const PlacedLabel& l) { return overlap(l.rect, *chosen); });
        label.rect = *chosen;
        placed_.push_back(std::move(label));
        return true;
    }

    std::vector<PlacedLabel> take() { return std::move(placed_); }

private:
    bool free(const PixelRect& r) const {
        if (!inside(r, area_)) {
            return false;
        }
        const auto hits = [&r](const PixelRect& o) {
            return overlap(o, r);
        };
        return std::none_of(marks_.begin(), marks_.end(), hits) &&
               std::none_of(placed_.begin(), placed_.end(),
                            [&hits](const PlacedLabel& l) { return hits(l.rect); });
    }

    PixelRect area_;
    const TextMeasure& measure_;
    double pad_;
    std::vector<PixelRect> marks_;
    std::vector<PlacedLabel> placed_;
};

// The places around a point for a text of `size`, the preferred first: beside it to the right
// or the left (`side`), then above, below and at the corners; then the same a line further out,
// where a crowded small plot has no room close by (two texts of one point were one left out).
std::vector<PixelRect> around(Px p, Size size, double gap, int side = 1) {
    const double w = size.width;
    const double h = size.height;
    std::vector<PixelRect> places;
    for (const double g : {gap, gap + h + 4}) {
        const double right = p.x + g;
        const double left = p.x - g - w;
        const double d = g * 0.7;
        for (const PixelRect& r :
             {rectAt(side > 0 ? right : left, p.y - h / 2, w, h),
              rectAt(side > 0 ? left : right, p.y - h / 2, w, h),
              rectAt(p.x - w / 2, p.y - g - h, w, h), rectAt(p.x - w / 2, p.y + g, w, h),
              rectAt(p.x + d, p.y - d - h, w, h), rectAt(p.x - d - w, p.y - d - h, w, h),
              rectAt(p.x + d, p.y + d, w, h), rectAt(p.x - d - w, p.y + d, w, h)}) {
            places.push_back(r);
        }
    }
    return places;
}

void placeAxisTexts(Placer& placer, const PlotFrame& f, const PictureStyle& s, const AxesLayout& a,
                    const TextMeasure& m) {
    const double h = m.height;
    // The axis names, unless the axis is pinned at an edge: there it is not the axis.
    if (!a.x1Pinned) {
        const double w = m.width("x1", false);
        placer.place({"x1", {}, LabelKind::tick, LabelLook::bare},
                     {rectAt(f.width - 4 - w, a.axisY - 7 - m.ascent, w, h)});
    }
    if (!a.x2Pinned) {
        const double w = m.width("x2", false);
        placer.place({"x2", {}, LabelKind::tick, LabelLook::bare},
                     {rectAt(a.axisX + 8, 2, w, h), rectAt(a.axisX - 8 - w, 2, w, h)});
    }
    // Clear of the lattice points on the axes.
    const double r = latticeRadius(f, s);
    const double below = std::max(4.0, r + 2);
    const double beside = std::max(5.0, r + 2);
    for (const double x : a.xs) {
        const double sx = f.screenX(x);
        if (std::abs(sx - a.axisX) < 2) {
            continue; // the crossing has the x2 label
        }
        std::string label = tickLabel(x, a.stepX);
        const double w = m.width(label, false);
        placer.place({std::move(label), {}, LabelKind::tick, LabelLook::bare},
                     {rectAt(sx - w / 2, a.axisY + below, w, h)});
    }
    for (const double y : a.ys) {
        const double sy = f.screenY(y);
        std::string label = tickLabel(y, a.stepY);
        const double w = m.width(label, false);
        placer.place({std::move(label), {}, LabelKind::tick, LabelLook::bare},
                     {rectAt(a.axisX - beside - w, sy - h / 2, w, h)});
    }
}

// Each line's number in a circle where the line enters the plot from above, else further along.
void placeLineNumber(Placer& placer, const PlotFrame& f, const PictureStyle& s,
                     const HalfPlane& line, const std::string& label, LabelKind kind) {
    const auto inner = visibleLine(f, line, 26);
    if (!inner) {
        return;
    }
    const bool fromTop = inner->y1 < inner->y2 || (inner->y1 == inner->y2 && inner->x1 < inner->x2);
    std::vector<PixelRect> candidates;
    for (int k = 0; k <= 8; ++k) {
        const double t = fromTop ? k * 0.12 : 1 - k * 0.12;
        const Px p{inner->x1 + t * (inner->x2 - inner->x1),
                   inner->y1 + t * (inner->y2 - inner->y1)};
        candidates.push_back(square(p, s.numberRadius));
    }
    placer.place({label, {}, kind, LabelLook::number}, candidates);
}

// The axes' differing scales said on the plot, in a corner: an arrow and a right angle look
// other than they are.
void placeScalesNote(Placer& placer, const PlotFrame& f, std::string_view sentence) {
    const double stretch = f.sy / f.sx;
    if (std::abs(stretch - 1) <= 0.005) {
        return;
    }
    const bool x2Longer = stretch > 1;
    char times[32];
    std::snprintf(times, sizeof times, "%.1f", x2Longer ? stretch : 1 / stretch);
    std::string number = times;
    std::replace(number.begin(), number.end(), '.', ',');
    const std::string text = texts::fill(sentence, {x2Longer ? "x2" : "x1", number});
    const double m = 2;
    const auto corners = [&](const std::string& lines) {
        const Size size = placer.haloSize(lines, false);
        const double w = size.width;
        const double h = size.height;
        return std::vector<PixelRect>{rectAt(f.width - w - m, m, w, h),
                                      rectAt(f.width - w - m, f.height - h - m, w, h),
                                      rectAt(m, f.height - h - m, w, h), rectAt(m, m, w, h)};
    };
    PlacedLabel note{text, {}, LabelKind::note, LabelLook::halo};
    // Where no corner has room for it (a narrow plot), it is broken after its colon and then
    // pushes tick labels aside: a stretched picture never goes without saying so.
    if (!placer.place(note, corners(text))) {
        const std::size_t colon = text.find(": ");
        if (colon != std::string::npos) {
            note.text = text.substr(0, colon + 1) + '\n' + text.substr(colon + 2);
        }
        placer.placeOver(note, corners(note.text));
    }
}

// The marks that texts must leave in sight.
void blockMarks(Placer& placer, const Picture& pic, const PlotFrame& f, const PictureStyle& s) {
    const MarkSize size = optimumMarkSize(pic, f.sx, f.sy, {s.optimumDot, s.optimumRing}, 1);
    for (const OptimumMark& m : pic.optimum) {
        placer.block(square(at(f, m.at), std::max(size.dot, size.ring) + 1));
    }
    for (const ContinuousMark& m : pic.continuous) {
        placer.block(square(at(f, m.at), s.diamond));
    }
    for (const CutRing& r : pic.rings) {
        placer.block(square(at(f, r.at), s.cutRing));
    }
    for (const Overlay& o : pic.overlays) {
        for (const OverlayPoint& m : o.points) {
            placer.block(square(at(f, m.at), s.optimumRing));
        }
    }
}

// The run's points: to the right, or to the left when the gradient points right; while they
// can be read (the panel lists every point).
void placeOptimum(Placer& placer, const Picture& pic, const PlotFrame& f) {
    std::vector<Px> points;
    for (const OptimumMark& m : pic.optimum) {
        if (shown(f, at(f, m.at))) {
            points.push_back(at(f, m.at));
        }
    }
    if (points.size() > 24) {
        return;
    }
    const double gx = static_cast<double>(pic.gradient[0]) * f.sx;
    const double gy = static_cast<double>(pic.gradient[1]) * f.sy;
    const int side = gx > 0 && gx > 2 * std::abs(gy) ? -1 : 1;
    for (const OptimumMark& m : pic.optimum) {
        const Px p = at(f, m.at);
        if (shown(f, p)) {
            placer.place({m.label, {}, LabelKind::optimum, LabelLook::halo, true},
                         around(p, placer.haloSize(m.label, true), 13, side));
        }
    }
}

void placeContinuous(Placer& placer, const Picture& pic, const PlotFrame& f) {
    for (const ContinuousMark& m : pic.continuous) {
        const Px p = at(f, m.at);
        if (m.label.empty() || !shown(f, p)) {
            continue;
        }
        const Size size = placer.haloSize(m.label, false);
        std::vector<PixelRect> places{
            rectAt(p.x + 8, p.y - 6 - size.height, size.width, size.height)};
        for (const PixelRect& r : around(p, size, 10)) {
            places.push_back(r);
        }
        placer.place({m.label, {}, LabelKind::continuous, LabelLook::halo}, places);
    }
}

void placeRings(Placer& placer, const Picture& pic, const PlotFrame& f, const PictureStyle& s) {
    for (const CutRing& ring : pic.rings) {
        const Px p = at(f, ring.at);
        if (!shown(f, p)) {
            continue;
        }
        const Size size = placer.haloSize(ring.label, false);
        // Above the point, reaching towards the middle of the plot, first.
        const bool rightHalf = p.x > f.width / 2;
        const double top = p.y - 12 - size.height;
        std::vector<PixelRect> places{
            rightHalf ? rectAt(p.x + 8 - size.width, top, size.width, size.height)
                      : rectAt(p.x - 8, top, size.width, size.height)};
        for (const PixelRect& r : around(p, size, s.cutRing + 4, rightHalf ? -1 : 1)) {
            places.push_back(r);
        }
        placer.place({ring.label, {}, LabelKind::ring, LabelLook::halo}, places);
    }
}

void placeOverlayPoints(Placer& placer, const Picture& pic, const PlotFrame& f) {
    for (const Overlay& o : pic.overlays) {
        for (const OverlayPoint& m : o.points) {
            const Px p = at(f, m.at);
            if (m.label.empty() || !shown(f, p)) {
                continue;
            }
            const LabelKind kind = m.mark == OverlayPoint::Mark::diamond ? LabelKind::overlayCorner
                                                                         : LabelKind::overlay;
            placer.place({m.label, {}, kind, LabelLook::halo},
                         around(p, placer.haloSize(m.label, false), 12));
        }
    }
}

} // namespace

namespace {

// The plot inside the margins kept for the axis labels.
double freeSize(double pixels) {
    return std::max(pixels - 2 * pictureStyle.margin, 10.0);
}

} // namespace

double plotStretch(const Area& home, double width, double height) {
    return stretchOf(home, freeSize(width), freeSize(height));
}

PlotFrame homeFrame(const Area& home, double width, double height, bool equal) {
    PlotFrame f;
    f.width = std::max(width, 1.0);
    f.height = std::max(height, 1.0);
    const Scales scales = homeScales(home, freeSize(f.width), freeSize(f.height), equal);
    f.sx = scales.x1;
    f.sy = scales.x2;
    f.cx = home.x1 + (f.width / 2 - pictureStyle.margin) / f.sx;
    f.cy = home.x2 + (f.height / 2 - pictureStyle.margin) / f.sy;
    return f;
}

bool opensOnEqualScales(const Area& home, double width, double height) {
    return std::min(plotStretch(home, width, height),
                    plotStretch(home, usualPlotWidth, usualPlotHeight)) <= openEqualStretch;
}

bool offersEqualScales(const Area& home, double width, double height) {
    return plotStretch(home, width, height) <= maxEqualStretch;
}

PlotFrame savedFrame(const PlotFrame& shown, bool atHome, const Area& home, bool equal,
                     double width, double height) {
    if (atHome) {
        return homeFrame(home, width, height, equal);
    }
    const double grown = std::min(width / shown.width, height / shown.height);
    PlotFrame f = shown;
    f.width = width;
    f.height = height;
    f.sx *= grown;
    f.sy *= grown;
    return f;
}

AxesLayout axesOf(const PlotFrame& f, const TextMeasure& measure) {
    // Whole numbers, as the points are, until one unit is wide enough for finer marks.
    const auto step = [](double scale, double minPixels) {
        const double st = tickStep(scale, minPixels);
        return st < 1 && scale < 320 ? 1.0 : st;
    };
    AxesLayout a;
    // Labels along x1 stand side by side: as far apart as the widest of them needs.
    const double widest = std::max(std::abs(f.left()), std::abs(f.right()));
    const double labelWidth = measure.width(tickLabel(-std::floor(widest), 1), false);
    a.stepX = step(f.sx, std::max(40.0, labelWidth + 24));
    a.stepY = step(f.sy, 40);
    a.xs = ticks(f.left(), f.right(), a.stepX);
    a.ys = ticks(f.bottom(), f.top(), a.stepY);

    // Where the axes cross: at the origin, or along the edge nearest to it. Pinned at the left
    // edge, the x2 axis leaves room for its widest label, minus sign and all.
    const double originX = f.screenX(0);
    const double originY = f.screenY(0);
    a.axisY = std::clamp(originY, 8.0, f.height - 22);
    double widestY = 0;
    for (const double y : a.ys) {
        widestY = std::max(widestY, measure.width(tickLabel(y, a.stepY), false));
    }
    const double low = std::max(44.0, widestY + 7);
    a.axisX = std::clamp(originX, std::min(low, f.width), std::max(low, f.width - 10));
    a.x1Pinned = std::abs(originY - a.axisY) > 0.5;
    a.x2Pinned = std::abs(originX - a.axisX) > 0.5;
    return a;
}

std::optional<PixelSegment> visibleLine(const PlotFrame& f, const HalfPlane& line, double inset) {
    const auto segment = clipLine(line, aroundView(f.edges()));
    if (!segment) {
        return std::nullopt;
    }
    const Px a = at(f, segment->from);
    const Px b = at(f, segment->to);
    return clipSegment({a.x, a.y, b.x, b.y}, {inset, inset, f.width - inset, f.height - inset});
}

std::optional<PixelSegment> levelArrow(const Picture& pic, const PlotFrame& f,
                                       const PictureStyle& s) {
    if (!pic.level || !visibleLine(f, pic.level->line)) {
        return std::nullopt;
    }
    const Px from = at(f, pic.level->from);
    const double gx = static_cast<double>(pic.gradient[0]) * f.sx;
    const double gy = -static_cast<double>(pic.gradient[1]) * f.sy;
    const double length = std::hypot(gx, gy);
    if (length == 0) {
        return std::nullopt;
    }
    return PixelSegment{from.x, from.y, from.x + gx / length * s.arrowLength,
                        from.y + gy / length * s.arrowLength};
}

double latticeRadius(const PlotFrame& f, const PictureStyle& s) {
    const double spacing = std::min(f.sx, f.sy);
    if (spacing < s.minPointSpacing) {
        return 0;
    }
    return spacing >= s.ringSpacing
               ? std::clamp(spacing * s.latticeShare, s.latticeMin, s.latticeMax)
               : s.denseDot;
}

Colour colourOf(LabelKind kind, const PictureStyle& s) {
    switch (kind) {
    case LabelKind::tick:
    case LabelKind::note:
    case LabelKind::optimum:
        return s.text;
    case LabelKind::continuous:
    case LabelKind::overlayCorner:
        return s.continuous;
    case LabelKind::ring:
        return s.cutText;
    case LabelKind::level:
        return s.level;
    case LabelKind::overlay:
        return s.point;
    case LabelKind::line1:
        return s.line[0];
    case LabelKind::line2:
        return s.line[1];
    case LabelKind::overlayLine:
        return s.overlayLine;
    }
    return s.text;
}

std::vector<PlacedLabel> placeLabels(const Picture& pic, const PlotFrame& f, const PictureStyle& s,
                                     const TextMeasure& measure, std::string_view scalesDiffer) {
    Placer placer(f, measure, s.labelPad);
    if (pic.hasGeometry()) {
        blockMarks(placer, pic, f, s);
    }
    placeAxisTexts(placer, f, s, axesOf(f, measure), measure);
    placeScalesNote(placer, f, scalesDiffer);
    if (!pic.hasGeometry()) {
        return placer.take();
    }
    for (int i = 0; i < 2; ++i) {
        placeLineNumber(placer, f, s, pic.constraints[i].halfPlane, pic.constraints[i].label,
                        i == 0 ? LabelKind::line1 : LabelKind::line2);
    }
    for (const Overlay& o : pic.overlays) {
        for (const OverlayLine& line : o.lines) {
            placeLineNumber(placer, f, s, line.line, line.label, LabelKind::overlayLine);
        }
    }
    placeOptimum(placer, pic, f);
    placeContinuous(placer, pic, f);
    placeRings(placer, pic, f, s);
    // A method's step before the level line's words: what the step marks is what it shows.
    placeOverlayPoints(placer, pic, f);
    if (const auto arrow = levelArrow(pic, f, s)) {
        // Beyond the tip, on the side the arrow points to.
        const Size size = placer.haloSize(pic.level->label, false);
        placer.place({pic.level->label, {}, LabelKind::level, LabelLook::halo},
                     around({arrow->x2, arrow->y2}, size, 6, arrow->x2 >= arrow->x1 ? 1 : -1));
    }
    return placer.take();
}

bool overlap(const PixelRect& a, const PixelRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool inside(const PixelRect& inner, const PixelRect& outer) {
    constexpr double slack = 1e-9;
    return inner.left >= outer.left - slack && inner.top >= outer.top - slack &&
           inner.right <= outer.right + slack && inner.bottom <= outer.bottom + slack;
}

} // namespace zv::analysis
