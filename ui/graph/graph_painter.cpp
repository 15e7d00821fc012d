#include "ui/graph/graph_painter.h"

#include "core/texts.h"
#include "screens/graph_texts.h"
#include "ui/shared/qt_text.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace zv::ui {
namespace {

using analysis::Picture;
using analysis::Point;

analysis::ViewEdges edgesOf(const PlotView& view) {
    return {view.left(), view.right(), view.bottom(), view.top()};
}

analysis::Box viewBox(const PlotView& view) {
    return analysis::aroundView(edgesOf(view));
}

QPointF screenOf(const PlotView& view, const Point& p) {
    return view.toScreen(p.x1.toDouble(), p.x2.toDouble());
}

QPointF screenOf(const PlotView& view, LatticePoint p) {
    return view.toScreen(p.first, p.second);
}

QPolygonF screenPolygon(const PlotView& view, const analysis::Polygon& polygon) {
    QPolygonF out;
    out.reserve(static_cast<qsizetype>(polygon.vertices.size()));
    for (const Point& p : polygon.vertices) {
        out << screenOf(view, p);
    }
    return out;
}

// The visible part of a line, in pixels, kept `inset` pixels inside the widget.
std::optional<QLineF> visibleLine(const PlotView& view, const analysis::HalfPlane& line,
                                  double inset = 0) {
    const auto segment = analysis::clipLine(line, viewBox(view));
    if (!segment) {
        return std::nullopt;
    }
    const QRectF area = QRectF(QPointF(0, 0), view.size()).adjusted(inset, inset, -inset, -inset);
    const QPointF a = screenOf(view, segment->from);
    const QPointF b = screenOf(view, segment->to);
    const auto part = analysis::clipSegment({a.x(), a.y(), b.x(), b.y()},
                                            {area.left(), area.top(), area.right(), area.bottom()});
    if (!part) {
        return std::nullopt;
    }
    return QLineF(part->x1, part->y1, part->x2, part->y2);
}

bool inView(const PlotView& view, QPointF at) {
    return QRectF(QPointF(-20, -20), view.size() + QSizeF(40, 40)).contains(at);
}

analysis::MarkSize optimumSize(const PlotStyle& s, const Picture& pic, const PlotView& view) {
    return analysis::optimumMarkSize(pic, view.scaleX(), view.scaleY(),
                                     {s.optimumDot, s.optimumRing}, s.px(1));
}

void arrowHead(QPainter& p, QPointF tip, QPointF from, double size) {
    const QLineF back(tip, from);
    if (back.length() < 1e-9) {
        return;
    }
    const QLineF unit = back.unitVector();
    const QPointF d = (unit.p2() - unit.p1()) * size;
    const QPointF n(-d.y() * 0.45, d.x() * 0.45);
    p.drawPolygon(QPolygonF{tip, tip + d + n, tip + d - n});
}

// The ticks of both axes, and where the axes cross.
struct Axes {
    double stepX = 1, stepY = 1;
    std::vector<double> xs, ys;
    double axisX = 0, axisY = 0; // in pixels
};

Axes axesOf(const PlotView& view, const PlotStyle& s, const QFontMetricsF& font) {
    const QSizeF size = view.size();
    // Whole numbers, as the points are, until one unit is wide enough for finer marks.
    const auto step = [&s](double scale, double minPixels) {
        const double st = tickStep(scale, minPixels);
        return st < 1 && scale < s.px(320) ? 1.0 : st;
    };
    Axes a;
    // Labels along x1 stand side by side: as far apart as the widest of them needs.
    const double widest = std::max(std::abs(view.left()), std::abs(view.right()));
    const double labelWidth =
        font.horizontalAdvance(QStringLiteral("-") + QString::number(std::floor(widest)));
    a.stepX = step(view.scaleX(), std::max(s.px(40), labelWidth + s.px(24)));
    a.stepY = step(view.scaleY(), s.px(40));
    a.xs = ticks(view.left(), view.right(), a.stepX);
    a.ys = ticks(view.bottom(), view.top(), a.stepY);

    // Where the axes cross: at the origin, or along the edge nearest to it.
    const QPointF origin = view.toScreen(0, 0);
    a.axisY = std::clamp(origin.y(), s.px(8), size.height() - s.px(22));
    // Pinned at the left edge, the x2 axis leaves room for its widest label, minus sign and all.
    double widestY = 0;
    for (const double y : a.ys) {
        widestY = std::max(widestY, font.horizontalAdvance(tickLabel(y, a.stepY)));
    }
    a.axisX = std::clamp(origin.x(), std::max(s.px(44), widestY + s.px(7)),
                         std::max(s.px(44), size.width() - s.px(10)));
    return a;
}

void paintGrid(QPainter& p, const PlotStyle& s, const PlotView& view, const Axes& a) {
    const QSizeF size = view.size();
    QVector<QLineF> grid;
    grid.reserve(static_cast<qsizetype>(a.xs.size()) + static_cast<qsizetype>(a.ys.size()));
    for (const double x : a.xs) {
        const double sx = view.toScreen(x, 0).x();
        grid << QLineF(sx, 0, sx, size.height());
    }
    for (const double y : a.ys) {
        const double sy = view.toScreen(0, y).y();
        grid << QLineF(0, sy, size.width(), sy);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(s.grid, 0));
    p.drawLines(grid);
}

void paintAxisLines(QPainter& p, const PlotStyle& s, const PlotView& view, const Axes& a) {
    const QSizeF size = view.size();
    const double tick = s.px(3);
    QVector<QLineF> marks;
    p.setPen(QPen(s.axis, 0));
    p.drawLine(QLineF(0, a.axisY, size.width(), a.axisY));
    p.drawLine(QLineF(a.axisX, 0, a.axisX, size.height()));
    for (const double x : a.xs) {
        const double sx = view.toScreen(x, 0).x();
        marks << QLineF(sx, a.axisY - tick, sx, a.axisY + tick);
    }
    for (const double y : a.ys) {
        const double sy = view.toScreen(0, y).y();
        marks << QLineF(a.axisX - tick, sy, a.axisX + tick, sy);
    }
    p.drawLines(marks);
}

// The tints are opaque mixes with white, painted without antialiasing: a translucent fill over
// most of the widget would cost more than all the rest of the picture.
QColor onWhite(const QColor& c) {
    const double a = c.alphaF();
    return QColor::fromRgbF(static_cast<float>(1 - a + a * c.redF()),
                            static_cast<float>(1 - a + a * c.greenF()),
                            static_cast<float>(1 - a + a * c.blueF()));
}

QColor over(const QColor& top, const QColor& below) {
    const double a = top.alphaF();
    return QColor::fromRgbF(static_cast<float>((1 - a) * below.redF() + a * top.redF()),
                            static_cast<float>((1 - a) * below.greenF() + a * top.greenF()),
                            static_cast<float>((1 - a) * below.blueF() + a * top.blueF()));
}

// The tints of the lines' infeasible sides. `withWhite` adds the part where both constraints
// hold, so that the four parts cover the widget once and no white fill goes under them: a frame
// of a gesture then writes each pixel of the plane once.
void paintConstraintSides(QPainter& p, const PlotStyle& s, const Picture& pic, const PlotView& view,
                          bool smooth, bool withWhite) {
    // Parts that do not overlap: only constraint 1 fails, only 2 fails, both fail, both hold.
    const analysis::Box box = viewBox(view);
    const QColor one = onWhite(s.tint[0]);
    const QColor two = onWhite(s.tint[1]);
    struct Part {
        std::array<bool, 2> fails;
        QColor colour;
    };
    const Part parts[] = {{{true, false}, one},
                          {{false, true}, two},
                          {{true, true}, over(s.tint[1], one)},
                          {{false, false}, s.background}};
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (const Part& part : std::span(parts, withWhite ? 4 : 3)) {
        const QPolygonF shape =
            screenPolygon(view, analysis::constraintSides(pic, box, part.fails));
        if (shape.size() >= 3) {
            p.setBrush(part.colour);
            if (smooth) {
                p.drawPolygon(shape);
            } else {
                p.drawConvexPolygon(shape); // an intersection of half-planes: quicker to fill
            }
        }
    }
    p.setRenderHint(QPainter::Antialiasing, smooth);
}

// A dashed line as its dashes: a dashed pen costs more.
void drawDashed(QPainter& p, const QLineF& line, double dash, double gap) {
    const double length = line.length();
    QVector<QLineF> dashes;
    for (double s = 0; s < length && dashes.size() < 2000; s += dash + gap) {
        dashes << QLineF(line.pointAt(s / length),
                         line.pointAt(std::min(s + dash, length) / length));
    }
    p.drawLines(dashes);
}

void paintPolygon(QPainter& p, const PlotStyle& s, const PlotView& view,
                  const analysis::Polygon& region, bool smooth) {
    const QPolygonF shape = screenPolygon(view, region);
    switch (region.shape()) {
    case analysis::Shape::Empty:
        return;
    case analysis::Shape::Point:
        p.setPen(Qt::NoPen);
        p.setBrush(s.regionEdge);
        p.drawEllipse(shape.front(), s.px(4), s.px(4));
        return;
    case analysis::Shape::Segment:
        p.setPen(QPen(s.regionEdge, s.px(5), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shape[0], shape[1]);
        return;
    case analysis::Shape::Polygon:
        // Without antialiasing and without an edge of its own: its edges lie on the constraint
        // lines and the range's frame, which are drawn over it.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(s.regionFill);
        p.drawConvexPolygon(shape);
        p.setRenderHint(QPainter::Antialiasing, smooth);
        return;
    }
}

// Diagonal strokes across a polygon: a strip that a method removes from the region.
void paintHatched(QPainter& p, const PlotStyle& s, const PlotView& view,
                  const analysis::Polygon& polygon) {
    const QPolygonF shape = screenPolygon(view, polygon);
    if (shape.size() < 3) {
        return;
    }
    QPainterPath path;
    path.addPolygon(shape);
    path.closeSubpath();
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    const QRectF box = shape.boundingRect();
    const double gap = s.px(7);
    QVector<QLineF> strokes;
    const int count = static_cast<int>(std::ceil((box.width() + box.height()) / gap));
    for (int k = 0; k <= count; ++k) {
        const double x = box.left() - box.height() + k * gap;
        strokes << QLineF(x, box.bottom(), x + box.height(), box.top());
    }
    p.setPen(QPen(s.hatch, s.px(1)));
    p.drawLines(strokes);
    p.restore();
    p.setPen(QPen(s.hatch, s.px(1)));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(shape);
}

void paintRegion(QPainter& p, const PlotStyle& s, const Picture& pic, const PlotView& view,
                 bool smooth) {
    const bool hidden = std::any_of(pic.overlays.begin(), pic.overlays.end(),
                                    [](const analysis::Overlay& o) { return o.hidesRegion; });
    if (!hidden) {
        paintPolygon(p, s, view, pic.region(), smooth);
    }
    for (const analysis::Overlay& overlay : pic.overlays) {
        for (const analysis::OverlayArea& area : overlay.areas) {
            if (area.fill == analysis::OverlayArea::Fill::hatched) {
                paintHatched(p, s, view, area.polygon);
            } else {
                paintPolygon(p, s, view, area.polygon, smooth);
            }
        }
    }
}

void paintRange(QPainter& p, const PlotStyle& s, const Picture& pic, const PlotView& view,
                bool smooth) {
    const analysis::Box& r = pic.range;
    if (r.empty()) {
        return;
    }
    const QPointF a = view.toScreen(static_cast<double>(r.x1min), static_cast<double>(r.x2min));
    const QPointF b = view.toScreen(static_cast<double>(r.x1max), static_cast<double>(r.x2max));
    // Kept near the widget: a dashed edge far outside would be dashed all the way there.
    const double reach = s.px(8);
    const QRectF area = QRectF(QPointF(0, 0), view.size()).adjusted(-reach, -reach, reach, reach);
    const QRectF rect = QRectF(a, b).normalized();
    const QRectF shown = rect.intersected(area);
    if (shown.isEmpty() && rect.width() > 0 && rect.height() > 0) {
        return;
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(s.range, s.lineWidth, Qt::DashLine));
    QVector<QLineF> edges;
    if (rect.left() >= area.left() && rect.left() <= area.right()) {
        edges << QLineF(rect.left(), shown.top(), rect.left(), shown.bottom());
    }
    if (rect.right() >= area.left() && rect.right() <= area.right()) {
        edges << QLineF(rect.right(), shown.top(), rect.right(), shown.bottom());
    }
    if (rect.top() >= area.top() && rect.top() <= area.bottom()) {
        edges << QLineF(shown.left(), rect.top(), shown.right(), rect.top());
    }
    if (rect.bottom() >= area.top() && rect.bottom() <= area.bottom()) {
        edges << QLineF(shown.left(), rect.bottom(), shown.right(), rect.bottom());
    }
    p.drawLines(edges);
    p.setRenderHint(QPainter::Antialiasing, smooth);
}

void paintConstraintLines(QPainter& p, const PlotStyle& s, const Picture& pic,
                          const PlotView& view) {
    for (int i = 0; i < 2; ++i) {
        if (const auto line = visibleLine(view, pic.constraints[i].halfPlane)) {
            p.setPen(QPen(s.line[i], s.lineWidth));
            p.drawLine(*line);
        }
    }
    for (const analysis::Overlay& overlay : pic.overlays) {
        for (const analysis::OverlayLine& extra : overlay.lines) {
            if (const auto line = visibleLine(view, extra.line)) {
                p.setPen(QPen(s.overlayLine, s.lineWidth, Qt::DashDotLine));
                p.drawLine(*line);
            }
        }
    }
}

enum class Mark { filled, hollow, faint };

void drawMark(QPainter& p, const PlotStyle& s, Mark mark, double radius, QPointF at) {
    switch (mark) {
    case Mark::filled:
        p.setPen(Qt::NoPen);
        p.setBrush(s.point);
        break;
    case Mark::hollow:
        p.setPen(QPen(s.hollowEdge, s.px(1.1)));
        p.setBrush(s.background);
        break;
    case Mark::faint:
        p.setPen(Qt::NoPen);
        p.setBrush(s.faintPoint);
        break;
    }
    p.drawEllipse(at, radius, radius);
}

// On screen and in PNG each lattice point is a copy of one small drawn image, which is many
// times faster than drawing the circle anew; an SVG or a PDF gets real circles.
void drawMarks(QPainter& p, const PlotStyle& s, Mark mark, double radius,
               const QVector<QPointF>& points) {
    if (points.isEmpty()) {
        return;
    }
    const QPaintEngine* engine = p.paintEngine();
    if (engine != nullptr &&
        (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf)) {
        for (const QPointF& at : points) {
            drawMark(p, s, mark, radius, at);
        }
        return;
    }
    struct Sprite {
        Mark mark;
        double radius;
        qreal ratio;
        QImage image;
    };
    static std::vector<Sprite> sprites;
    const qreal ratio = p.device()->devicePixelRatioF();
    auto it = std::find_if(sprites.begin(), sprites.end(), [&](const Sprite& sprite) {
        return sprite.mark == mark && sprite.radius == radius && sprite.ratio == ratio;
    });
    if (it == sprites.end()) {
        if (sprites.size() > 16) {
            sprites.clear();
        }
        const double side = std::ceil(2 * radius + 3);
        QImage image(QSize(static_cast<int>(side * ratio), static_cast<int>(side * ratio)),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        drawMark(painter, s, mark, radius, QPointF(side / 2, side / 2));
        painter.end();
        sprites.push_back({mark, radius, ratio, image});
        it = sprites.end() - 1;
    }
    const QImage& image = it->image;
    const QPointF half(image.width() / ratio / 2, image.height() / ratio / 2);
    for (const QPointF& at : points) {
        p.drawImage(at - half, image);
    }
}

void paintLattice(QPainter& p, const PlotStyle& s, const Picture& pic, const PlotView& view) {
    const double spacing = std::min(view.scaleX(), view.scaleY());
    // Only the points in sight: at most one per 4 × 4 pixels.
    const analysis::Box in = analysis::latticeInView(pic.range, edgesOf(view));
    if (spacing < minPointSpacing * s.unit || in.empty()) {
        return;
    }
    QVector<QPointF> feasible;
    QVector<QPointF> infeasible;
    for (std::int64_t i = in.x1min; i <= in.x1max; ++i) {
        for (std::int64_t j = in.x2min; j <= in.x2max; ++j) {
            const QPointF at = view.toScreen(static_cast<double>(i), static_cast<double>(j));
            if (pic.status(i, j) == analysis::PointStatus::feasible) {
                feasible << at;
            } else {
                infeasible << at;
            }
        }
    }
    // Filled and hollow while a ring can be seen; closer, a dark dot and a faint one.
    if (spacing >= s.px(10)) {
        const double radius = std::clamp(spacing * 0.14, s.px(2.4), s.px(4.5));
        drawMarks(p, s, Mark::filled, radius, feasible);
        drawMarks(p, s, Mark::hollow, radius, infeasible);
    } else {
        drawMarks(p, s, Mark::filled, s.px(1.5), feasible);
        drawMarks(p, s, Mark::faint, s.px(0.7), infeasible);
    }
}

void drawDiamond(QPainter& p, QPointF at, double d) {
    p.drawPolygon(QPolygonF{at + QPointF(0, -d), at + QPointF(d, 0), at + QPointF(0, d),
                            at + QPointF(-d, 0)});
}

void paintContinuousOptimum(QPainter& p, const PlotStyle& s, const Picture& pic,
                            const PlotView& view) {
    if (pic.continuous.empty()) {
        return;
    }
    const QPen thin(s.continuous, s.lineWidth);
    p.setPen(thin);
    p.setBrush(Qt::NoBrush);
    if (pic.optimalEdge) {
        p.setPen(QPen(s.continuous, s.optimalEdgeWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(screenOf(view, pic.optimalEdge->from), screenOf(view, pic.optimalEdge->to));
        p.setPen(thin);
    }
    for (const analysis::ContinuousMark& mark : pic.continuous) {
        const QPointF at = screenOf(view, mark.at);
        if (!inView(view, at)) {
            continue;
        }
        drawDiamond(p, at, s.diamond);
    }
}

void paintCutRings(QPainter& p, const PlotStyle& s, const Picture& pic, const PlotView& view) {
    for (const analysis::CutRing& ring : pic.rings) {
        const QPointF at = screenOf(view, ring.at);
        if (!inView(view, at)) {
            continue;
        }
        p.setPen(QPen(s.cut, s.px(1.5), ring.integer ? Qt::SolidLine : Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, s.cutRing, s.cutRing);
        p.setPen(Qt::NoPen);
        p.setBrush(ring.integer ? s.point : s.cut);
        p.drawEllipse(at, s.cutDot, s.cutDot);
    }
}

// The gradient's arrow: from the first optimal point along (Mx1, Mx2) as the view stretches it,
// which is at a right angle to the level line only when both axes have one scale.
std::optional<QLineF> levelArrow(const Picture& pic, const PlotView& view, const PlotStyle& s) {
    if (!pic.level || !visibleLine(view, pic.level->line)) {
        return std::nullopt;
    }
    const QPointF from = screenOf(view, pic.level->from);
    const QPointF g(static_cast<double>(pic.gradient[0]) * view.scaleX(),
                    -static_cast<double>(pic.gradient[1]) * view.scaleY());
    const double length = std::hypot(g.x(), g.y());
    if (length == 0) {
        return std::nullopt;
    }
    return QLineF(from, from + g / length * s.arrowLength);
}

void paintLevelLine(QPainter& p, const PlotStyle& s, const Picture& pic, const PlotView& view) {
    if (!pic.level) {
        return;
    }
    const auto line = visibleLine(view, pic.level->line);
    if (!line) {
        return;
    }
    p.setPen(QPen(s.level, s.px(1.5)));
    drawDashed(p, *line, s.px(7), s.px(5));
    const QLineF arrow = *levelArrow(pic, view, s);
    const QPointF from = arrow.p1();
    const QPointF tip = arrow.p2();
    p.setPen(QPen(s.level, s.lineWidth));
    p.drawLine(from, tip);
    p.setBrush(s.level);
    arrowHead(p, tip, from, s.levelArrow);
}

void paintIntegerOptimum(QPainter& p, const PlotStyle& s, const Picture& pic,
                         const PlotView& view) {
    std::vector<QPointF> shown;
    std::vector<const analysis::OptimumMark*> which;
    for (const analysis::OptimumMark& mark : pic.optimum) {
        const QPointF at = screenOf(view, mark.at);
        if (inView(view, at)) {
            shown.push_back(at);
            which.push_back(&mark);
        }
    }
    const analysis::MarkSize size = optimumSize(s, pic, view);
    for (const QPointF& at : shown) {
        p.setPen(Qt::NoPen);
        p.setBrush(s.point);
        p.drawEllipse(at, size.dot, size.dot);
        if (size.ring > 0) {
            p.setPen(QPen(s.point, s.px(1.5)));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(at, size.ring, size.ring);
        }
    }
}

void paintOverlayPoints(QPainter& p, const PlotStyle& s, const Picture& pic, const PlotView& view) {
    using Kind = analysis::OverlayPoint::Mark;
    for (const analysis::Overlay& overlay : pic.overlays) {
        for (const analysis::OverlayPoint& point : overlay.points) {
            const QPointF at = screenOf(view, point.at);
            if (!inView(view, at)) {
                continue;
            }
            QColor colour = s.point;
            switch (point.mark) {
            case Kind::diamond:
                colour = s.continuous;
                p.setPen(QPen(colour, s.lineWidth));
                p.setBrush(Qt::NoBrush);
                drawDiamond(p, at, s.diamond);
                break;
            case Kind::record:
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                p.drawEllipse(at, s.optimumDot, s.optimumDot);
                p.setPen(QPen(colour, s.px(1.5)));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(at, s.optimumRing, s.optimumRing);
                break;
            case Kind::dot:
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                p.drawEllipse(at, s.cutDot, s.cutDot);
                break;
            }
        }
    }
}

void paintMarked(QPainter& p, const PlotStyle& s, const PlotView& view, LatticePoint marked) {
    const QPointF at = screenOf(view, marked);
    const double h = s.markHalf;
    const double reach = h * 1.5;
    p.setPen(QPen(s.point, s.lineWidth));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(at - QPointF(h, h), QSizeF(2 * h, 2 * h)));
    p.drawLine(at - QPointF(reach, 0), at - QPointF(h, 0));
    p.drawLine(at + QPointF(h, 0), at + QPointF(reach, 0));
    p.drawLine(at - QPointF(0, reach), at - QPointF(0, h));
    p.drawLine(at + QPointF(0, h), at + QPointF(0, reach));
}

void paintMessage(QPainter& p, const PlotStyle& s, const PlotView& view, const QString& text,
                  bool centred) {
    const QRectF area(QPointF(0, 0), view.size());
    const double width = std::min(area.width() - s.px(40), s.px(420));
    const QRectF bound = p.boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, text);
    const double padX = s.px(10);
    const double padY = s.px(8);
    QRectF box = bound.adjusted(-padX, -padY, padX, padY);
    if (centred) {
        box.moveCenter(area.center());
    } else {
        box.moveTopLeft(QPointF(s.px(54), s.px(12)));
    }
    p.setPen(QPen(s.messageEdge, s.px(1)));
    p.setBrush(s.messageFill);
    p.drawRect(box);
    p.setPen(s.text);
    p.drawText(box.adjusted(padX, padY, -padX, -padY), Qt::TextWordWrap, text);
}

// The lattice points' radius in this view; 0 when they are not drawn one by one.
double latticeRadius(const PlotView& view, const PlotStyle& s) {
    const double spacing = std::min(view.scaleX(), view.scaleY());
    if (spacing < minPointSpacing * s.unit) {
        return 0;
    }
    return spacing >= s.px(10) ? std::clamp(spacing * 0.14, s.px(2.4), s.px(4.5)) : s.px(1.5);
}

// Whether the axis is drawn at its place or pinned at an edge, the origin being out of view.
bool x2AxisPinned(const PlotView& view, const Axes& a) {
    return std::abs(view.toScreen(0, 0).x() - a.axisX) > 0.5;
}

bool x1AxisPinned(const PlotView& view, const Axes& a) {
    return std::abs(view.toScreen(0, 0).y() - a.axisY) > 0.5;
}

// Texts go to the first of their candidate places that lies inside the plot and clear of the
// texts and marks placed before; a text with no free place is left out.
class Placer {
public:
    Placer(const PlotView& view, const QFont& font)
        : area_(QPointF(0, 0), view.size()), font_(font) {
        bold_ = font;
        bold_.setBold(true);
    }

    void block(const QRectF& mark) { marks_.push_back(mark); }

    // A text of several lines is as wide as its widest.
    QSizeF haloSize(const QString& text, bool bold, double pad) const {
        const QFontMetricsF m(bold ? bold_ : font_);
        const QStringList lines = text.split(QLatin1Char('\n'));
        double width = 0;
        for (const QString& line : lines) {
            width = std::max(width, m.horizontalAdvance(line));
        }
        return {width + pad, m.height() + static_cast<double>(lines.size() - 1) * m.lineSpacing()};
    }

    bool place(PlacedLabel label, std::initializer_list<QRectF> candidates) {
        return place(std::move(label), std::vector<QRectF>(candidates));
    }

    bool place(PlacedLabel label, const std::vector<QRectF>& candidates) {
        for (const QRectF& r : candidates) {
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
    bool placeOver(PlacedLabel label, const std::vector<QRectF>& candidates) {
        if (place(label, candidates)) {
            return true;
        }
        const auto covered = [this](const QRectF& r) {
            return std::count_if(placed_.begin(), placed_.end(),
                                 [&r](const PlacedLabel& l) { return l.rect.intersects(r); });
        };
        std::optional<QRectF> chosen;
        bool chosenClear = false;
        for (const QRectF& r : candidates) {
            if (!area_.contains(r)) {
                continue;
            }
            const bool clear = std::none_of(marks_.begin(), marks_.end(),
                                            [&r](const QRectF& m) { return m.intersects(r); });
            if (!chosen || (clear && (!chosenClear || covered(r) < covered(*chosen)))) {
                chosen = r;
                chosenClear = clear;
            }
        }
        if (!chosen) {
            return false;
        }
        std::erase_if(placed_,
                      [&chosen](const PlacedLabel& l) { return l.rect.intersects(*chosen); });
        label.rect = *chosen;
        placed_.push_back(std::move(label));
        return true;
    }

    std::vector<PlacedLabel> take() { return std::move(placed_); }

private:
    bool free(const QRectF& r) const {
        if (!area_.contains(r)) {
            return false;
        }
        const auto hits = [&r](const QRectF& o) {
            return o.intersects(r);
        };
        return std::none_of(marks_.begin(), marks_.end(), hits) &&
               std::none_of(placed_.begin(), placed_.end(),
                            [&hits](const PlacedLabel& l) { return hits(l.rect); });
    }

    QRectF area_;
    QFont font_;
    QFont bold_;
    std::vector<QRectF> marks_;
    std::vector<PlacedLabel> placed_;
};

// The places around a point for a text of `size`, the preferred first: beside it to the right
// or the left (`side`), then above, below and at the corners.
std::vector<QRectF> around(QPointF at, QSizeF size, double gap, int side = 1) {
    const double w = size.width();
    const double h = size.height();
    const QPointF right(at.x() + gap, at.y() - h / 2);
    const QPointF left(at.x() - gap - w, at.y() - h / 2);
    const QPointF first = side > 0 ? right : left;
    const QPointF second = side > 0 ? left : right;
    return {QRectF(first, size),
            QRectF(second, size),
            QRectF(QPointF(at.x() - w / 2, at.y() - gap - h), size),
            QRectF(QPointF(at.x() - w / 2, at.y() + gap), size),
            QRectF(QPointF(at.x() + gap * 0.7, at.y() - gap * 0.7 - h), size),
            QRectF(QPointF(at.x() - gap * 0.7 - w, at.y() - gap * 0.7 - h), size),
            QRectF(QPointF(at.x() + gap * 0.7, at.y() + gap * 0.7), size),
            QRectF(QPointF(at.x() - gap * 0.7 - w, at.y() + gap * 0.7), size)};
}

QRectF square(QPointF at, double radius) {
    return {at - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)};
}

void placeAxisTexts(Placer& placer, const PlotStyle& s, const PlotView& view, const Axes& a,
                    const QFont& font) {
    const QSizeF size = view.size();
    const QFontMetricsF metrics(font);
    const double h = metrics.height();
    // The axis names, unless the axis is pinned at an edge: there it is not the axis.
    if (!x1AxisPinned(view, a)) {
        const double w = metrics.horizontalAdvance("x1");
        placer.place(
            {"x1", {}, s.text, false, PlacedLabel::Look::bare},
            {QRectF(size.width() - s.px(4) - w, a.axisY - s.px(7) - metrics.ascent(), w, h)});
    }
    if (!x2AxisPinned(view, a)) {
        const double w = metrics.horizontalAdvance("x2");
        placer.place({"x2", {}, s.text, false, PlacedLabel::Look::bare},
                     {QRectF(a.axisX + s.px(8), s.px(2), w, h),
                      QRectF(a.axisX - s.px(8) - w, s.px(2), w, h)});
    }
    // Clear of the lattice points on the axes.
    const double r = latticeRadius(view, s);
    const double below = std::max(s.px(4), r + s.px(2));
    const double beside = std::max(s.px(5), r + s.px(2));
    for (const double x : a.xs) {
        const double sx = view.toScreen(x, 0).x();
        if (std::abs(sx - a.axisX) < s.px(2)) {
            continue; // the crossing has the x2 label
        }
        const QString label = tickLabel(x, a.stepX);
        const double w = metrics.horizontalAdvance(label);
        placer.place({label, {}, s.text, false, PlacedLabel::Look::bare},
                     {QRectF(sx - w / 2, a.axisY + below, w, h)});
    }
    for (const double y : a.ys) {
        const double sy = view.toScreen(0, y).y();
        const QString label = tickLabel(y, a.stepY);
        const double w = metrics.horizontalAdvance(label);
        placer.place({label, {}, s.text, false, PlacedLabel::Look::bare},
                     {QRectF(a.axisX - beside - w, sy - h / 2, w, h)});
    }
}

// Each line's number in a circle where the line enters the plot from above, else further along.
void placeLineNumber(Placer& placer, const PlotStyle& s, const PlotView& view,
                     const analysis::HalfPlane& line, const QString& label, const QColor& colour) {
    const auto inner = visibleLine(view, line, s.px(26));
    if (!inner) {
        return;
    }
    const bool fromTop = inner->p1().y() < inner->p2().y() ||
                         (inner->p1().y() == inner->p2().y() && inner->p1().x() < inner->p2().x());
    std::vector<QRectF> candidates;
    for (int k = 0; k <= 8; ++k) {
        const double t = k * 0.12;
        candidates.push_back(square(inner->pointAt(fromTop ? t : 1 - t), s.numberRadius));
    }
    placer.place({label, {}, colour, false, PlacedLabel::Look::number}, candidates);
}

bool anchorShown(const PlotView& view, QPointF at) {
    return QRectF(QPointF(0, 0), view.size()).contains(at);
}

} // namespace

std::vector<PlacedLabel> placeLabels(const Picture& pic, const PlotView& view, const PlotStyle& s,
                                     const QFont& font) {
    Placer placer(view, font);
    const double pad = s.px(4);
    // The marks that texts must leave in sight.
    if (pic.hasGeometry()) {
        const analysis::MarkSize size = optimumSize(s, pic, view);
        for (const analysis::OptimumMark& m : pic.optimum) {
            placer.block(square(screenOf(view, m.at), std::max(size.dot, size.ring) + 1));
        }
        for (const analysis::ContinuousMark& m : pic.continuous) {
            placer.block(square(screenOf(view, m.at), s.diamond));
        }
        for (const analysis::CutRing& r : pic.rings) {
            placer.block(square(screenOf(view, r.at), s.cutRing));
        }
        for (const analysis::Overlay& o : pic.overlays) {
            for (const analysis::OverlayPoint& m : o.points) {
                placer.block(square(screenOf(view, m.at), s.optimumRing));
            }
        }
    }
    const Axes axes = axesOf(view, s, QFontMetricsF(font));
    placeAxisTexts(placer, s, view, axes, font);
    // Stretched axes are said on the plot: an arrow and a right angle look other than they are.
    const double stretch = view.scaleY() / view.scaleX();
    if (std::abs(stretch - 1) > 0.005) {
        const bool x2Longer = stretch > 1;
        const QString times =
            QString::number(x2Longer ? stretch : 1 / stretch, 'f', 1).replace('.', ',');
        const QString text = qs(texts::fill(screens::graph_texts::scalesDiffer,
                                            {x2Longer ? "x2" : "x1", times.toStdString()}));
        const QSizeF plot = view.size();
        const double m = s.px(2);
        const auto corners = [&](const QString& lines) {
            const QSizeF size = placer.haloSize(lines, false, pad);
            return std::vector<QRectF>{
                QRectF(QPointF(plot.width() - size.width() - m, m), size),
                QRectF(QPointF(plot.width() - size.width() - m, plot.height() - size.height() - m),
                       size),
                QRectF(QPointF(m, plot.height() - size.height() - m), size),
                QRectF(QPointF(m, m), size)};
        };
        PlacedLabel note{text, {}, s.text, false, PlacedLabel::Look::halo};
        // Where no corner has room for it (a narrow plot), it is broken after its colon and then
        // pushes tick labels aside: a stretched picture never goes without saying so.
        if (!placer.place(note, corners(text))) {
            const qsizetype colon = text.indexOf(QStringLiteral(": "));
            if (colon > 0) {
                note.text = text.left(colon + 1) + QLatin1Char('\n') + text.mid(colon + 2);
            }
            placer.placeOver(note, corners(note.text));
        }
    }
    if (!pic.hasGeometry()) {
        return placer.take();
    }
    for (int i = 0; i < 2; ++i) {
        placeLineNumber(placer, s, view, pic.constraints[i].halfPlane, qs(pic.constraints[i].label),
                        s.line[i]);
    }
    for (const analysis::Overlay& o : pic.overlays) {
        for (const analysis::OverlayLine& line : o.lines) {
            placeLineNumber(placer, s, view, line.line, qs(line.label), s.overlayLine);
        }
    }
    // The run's points: to the right, or to the left when the gradient points right; while
    // they can be read (the panel lists every point).
    std::vector<QPointF> shown;
    for (const analysis::OptimumMark& m : pic.optimum) {
        if (anchorShown(view, screenOf(view, m.at))) {
            shown.push_back(screenOf(view, m.at));
        }
    }
    if (shown.size() <= 24) {
        const double gx = static_cast<double>(pic.gradient[0]) * view.scaleX();
        const double gy = static_cast<double>(pic.gradient[1]) * view.scaleY();
        const int side = gx > 0 && gx > 2 * std::abs(gy) ? -1 : 1;
        for (const analysis::OptimumMark& m : pic.optimum) {
            const QPointF at = screenOf(view, m.at);
            if (anchorShown(view, at)) {
                const QString text = qs(m.label);
                placer.place({text, {}, s.text, true, PlacedLabel::Look::halo},
                             around(at, placer.haloSize(text, true, pad), s.px(13), side));
            }
        }
    }
    for (const analysis::ContinuousMark& m : pic.continuous) {
        const QPointF at = screenOf(view, m.at);
        if (!m.label.empty() && anchorShown(view, at)) {
            const QString text = qs(m.label);
            const QSizeF size = placer.haloSize(text, false, pad);
            std::vector<QRectF> places{
                QRectF(QPointF(at.x() + s.px(8), at.y() - s.px(6) - size.height()), size)};
            for (const QRectF& r : around(at, size, s.px(10))) {
                places.push_back(r);
            }
            placer.place({text, {}, s.continuous, false, PlacedLabel::Look::halo}, places);
        }
    }
    for (const analysis::CutRing& ring : pic.rings) {
        const QPointF at = screenOf(view, ring.at);
        if (!anchorShown(view, at)) {
            continue;
        }
        const QString text = qs(ring.label);
        const QSizeF size = placer.haloSize(text, false, pad);
        // Above the point, reaching towards the middle of the plot, first.
        const bool rightHalf = at.x() > view.size().width() / 2;
        const double top = at.y() - s.px(12) - size.height();
        std::vector<QRectF> places{rightHalf
                                       ? QRectF(QPointF(at.x() + s.px(8) - size.width(), top), size)
                                       : QRectF(QPointF(at.x() - s.px(8), top), size)};
        for (const QRectF& r : around(at, size, s.cutRing + s.px(4), rightHalf ? -1 : 1)) {
            places.push_back(r);
        }
        placer.place({text, {}, s.cutText, false, PlacedLabel::Look::halo}, places);
    }
    if (const auto arrow = levelArrow(pic, view, s)) {
        const QString text = qs(pic.level->label);
        const QSizeF size = placer.haloSize(text, false, pad);
        // Beyond the tip, on the side the arrow points to.
        const QPointF d = arrow->p2() - arrow->p1();
        placer.place({text, {}, s.level, false, PlacedLabel::Look::halo},
                     around(arrow->p2(), size, s.px(6), d.x() >= 0 ? 1 : -1));
    }
    for (const analysis::Overlay& o : pic.overlays) {
        for (const analysis::OverlayPoint& m : o.points) {
            const QPointF at = screenOf(view, m.at);
            if (!m.label.empty() && anchorShown(view, at)) {
                const QString text = qs(m.label);
                const QColor colour =
                    m.mark == analysis::OverlayPoint::Mark::diamond ? s.continuous : s.point;
                placer.place({text, {}, colour, false, PlacedLabel::Look::halo},
                             around(at, placer.haloSize(text, false, pad), s.px(12)));
            }
        }
    }
    return placer.take();
}

namespace {

void paintLabels(QPainter& p, const PlotStyle& s, const std::vector<PlacedLabel>& labels) {
    const QFont plain = p.font();
    QFont bold = plain;
    bold.setBold(true);
    for (const PlacedLabel& label : labels) {
        p.setFont(label.bold ? bold : plain);
        switch (label.look) {
        case PlacedLabel::Look::bare:
            p.setPen(QPen(label.colour, 0));
            p.drawText(label.rect, Qt::AlignCenter, label.text);
            break;
        case PlacedLabel::Look::halo:
            p.fillRect(label.rect, s.halo);
            p.setPen(label.colour);
            p.drawText(label.rect, Qt::AlignCenter, label.text);
            break;
        case PlacedLabel::Look::number:
            p.setPen(QPen(label.colour, s.lineWidth));
            p.setBrush(s.background);
            p.drawEllipse(label.rect);
            p.drawText(label.rect, Qt::AlignCenter, label.text);
            break;
        }
    }
    p.setFont(plain);
}

// A pinned axis has no arrow and no name, and a break mark where it leaves its place.
void paintAxisEnds(QPainter& p, const PlotStyle& s, const PlotView& view, const Axes& a,
                   bool smooth) {
    const QSizeF size = view.size();
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setPen(QPen(s.axis, 0));
    p.setBrush(s.axis);
    const double b = s.px(4);
    if (x1AxisPinned(view, a)) {
        const double x = size.width() - s.px(16);
        p.fillRect(QRectF(x - b / 2, a.axisY - b, b, 2 * b), s.background);
        p.drawLine(QLineF(x - b, a.axisY + b, x, a.axisY - b));
        p.drawLine(QLineF(x, a.axisY + b, x + b, a.axisY - b));
    } else {
        arrowHead(p, QPointF(size.width() - 1, a.axisY), QPointF(0, a.axisY), s.axisArrow);
    }
    if (x2AxisPinned(view, a)) {
        const double y = s.px(16);
        p.fillRect(QRectF(a.axisX - b, y - b / 2, 2 * b, b), s.background);
        p.drawLine(QLineF(a.axisX - b, y + b, a.axisX + b, y));
        p.drawLine(QLineF(a.axisX - b, y, a.axisX + b, y - b));
    } else {
        arrowHead(p, QPointF(a.axisX, 1), QPointF(a.axisX, size.height()), s.axisArrow);
    }
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<TextColours> textColours(const PlotStyle& s) {
    // What the plane may be under a text: white, a tint, both tints, the region.
    const QColor one = onWhite(s.tint[0]);
    const QColor two = onWhite(s.tint[1]);
    const QColor planes[] = {s.background, one, two, over(s.tint[1], one), s.regionFill};
    std::vector<TextColours> out;
    for (const QColor& plane : planes) {
        const QColor halo = over(s.halo, plane);
        out.push_back({"tick label and axis name", s.text, plane});
        out.push_back({"optimum label", s.text, halo});
        out.push_back({"continuous optimum label", s.continuous, halo});
        out.push_back({"ring label", s.cutText, halo});
        out.push_back({"level line label", s.level, halo});
        out.push_back({"overlay label", s.point, halo});
    }
    for (const QColor& line : s.line) {
        out.push_back({"line number", line, s.background});
    }
    out.push_back({"overlay line number", s.overlayLine, s.background});
    out.push_back({"message", s.text, over(s.messageFill, s.background)});
    return out;
}

PlotStyle PlotStyle::forDensity(double dotsPerInch) {
    PlotStyle s;
    const double k = dotsPerInch > 0 ? dotsPerInch / 96 : 1;
    s.unit = k;
    for (double* size : {&s.lineWidth, &s.optimalEdgeWidth, &s.numberRadius, &s.optimumDot,
                         &s.optimumRing, &s.diamond, &s.cutRing, &s.cutDot, &s.markHalf,
                         &s.axisArrow, &s.levelArrow, &s.arrowLength}) {
        *size *= k;
    }
    return s;
}

void paintPicture(QPainter& painter, const Picture& picture, const PlotView& view,
                  const PlotStyle& style, const QFont& font, std::optional<LatticePoint> marked,
                  PaintQuality quality) {
    QPainter& p = painter;
    const PlotStyle& s = style;
    const bool smooth = quality == PaintQuality::still;
    p.save();
    p.setFont(font);
    // The parts of the plane cover the widget: a frame of a gesture paints its white with them.
    const bool whiteInParts = !smooth && picture.hasGeometry();
    if (!whiteInParts) {
        p.fillRect(QRectF(QPointF(0, 0), view.size()), s.background);
    }
    if (picture.hasGeometry()) {
        p.setRenderHint(QPainter::Antialiasing, smooth);
        paintConstraintSides(p, s, picture, view, smooth, whiteInParts);
        paintRegion(p, s, picture, view, smooth);
    }
    const Axes axes = axesOf(view, s, QFontMetricsF(p.font()));
    paintGrid(p, s, view, axes);
    paintAxisLines(p, s, view, axes);
    paintAxisEnds(p, s, view, axes, smooth);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    if (picture.hasGeometry()) {
        paintRange(p, s, picture, view, smooth);
        paintConstraintLines(p, s, picture, view);
        paintLattice(p, s, picture, view);
        // Each is empty where the run does not show it.
        paintLevelLine(p, s, picture, view);
        paintCutRings(p, s, picture, view);
        paintContinuousOptimum(p, s, picture, view);
        paintIntegerOptimum(p, s, picture, view);
        paintOverlayPoints(p, s, picture, view);
    }
    paintLabels(p, s, placeLabels(picture, view, s, p.font()));
    if (picture.hasGeometry()) {
        if (marked) {
            paintMarked(p, s, view, *marked);
        }
    }
    if (!picture.message.empty()) {
        paintMessage(p, s, view, qs(picture.message), !picture.hasGeometry());
    }
    p.restore();
}

} // namespace zv::ui
