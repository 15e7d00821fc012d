/*
 * Places the picture's points on screen through screenOf and draws them as dots, rings, diamonds
 * and arrows in the style's sizes and colours. The paint functions do not depend on one another,
 * so the order of their calls alone decides what lies over what. Pen and brush are left changed,
 * so code that draws next must set its own. Lattice points can be many and go through drawMarks,
 * which keeps its drawn images between calls; the other marks are drawn directly.
 */
#include "ui/graph/graph_marks.h"

#include "ui/graph/graph_painter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace zv::ui {
namespace {

using analysis::Picture;
using analysis::PlotFrame;

const analysis::PictureStyle& style() {
    return analysis::pictureStyle;
}

// Tests a mark's centre with 20 pixels to spare, so that one just outside the frame still shows
// the part that reaches in. With a width of 400, x = 415 is drawn and x = 425 is skipped.
bool inView(const PlotFrame& f, QPointF at) {
    return at.x() >= -20 && at.y() >= -20 && at.x() <= f.width + 20 && at.y() <= f.height + 20;
}

enum class Mark { filled, hollow, faint };

void drawMark(QPainter& p, Mark mark, double radius, QPointF at) {
    const analysis::PictureStyle& s = style();
    switch (mark) {
    case Mark::filled:
        p.setPen(Qt::NoPen);
        p.setBrush(qColour(s.point));
        break;
    // Filled with the background colour, not left open, so that the lines underneath do not run
    // through the ring. The pen is centred on the circle and reaches half of hollowWidth beyond
    // `radius`.
    case Mark::hollow:
        p.setPen(QPen(qColour(s.hollowEdge), s.hollowWidth));
        p.setBrush(qColour(s.background));
        break;
    case Mark::faint:
        p.setPen(Qt::NoPen);
        p.setBrush(qColour(s.faintPoint));
        break;
    }
    p.drawEllipse(at, radius, radius);
}

// On screen and in PNG each lattice point is a copy of one small drawn image, which is many
// times faster than drawing the circle anew; an SVG or a PDF gets real circles.
void drawMarks(QPainter& p, Mark mark, double radius, const QVector<QPointF>& points) {
    if (points.isEmpty()) {
        return;
    }
    const QPaintEngine* engine = p.paintEngine();
    if (engine != nullptr &&
        (engine->type() == QPaintEngine::SVG || engine->type() == QPaintEngine::Pdf)) {
        for (const QPointF& at : points) {
            drawMark(p, mark, radius, at);
        }
        return;
    }
    // Mark, radius and pixel ratio identify a sprite. The colours are not part of the key, so a
    // style changed during the run would still get the old images.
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
        // The radius is worked out from the frame, so zooming may keep bringing new ones; a list
        // that already holds 17 is emptied before the next is added.
        if (sprites.size() > 16) {
            sprites.clear();
        }
        // The 3 extra pixels leave 1.5 on each side for the ring's outline and the smoothed edge.
        // A radius of 3 gives a side of 9, which at a ratio of 2 is an image of 18 × 18 pixels.
        const double side = std::ceil(2 * radius + 3);
        QImage image(QSize(static_cast<int>(side * ratio), static_cast<int>(side * ratio)),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels, which would show round the disc if they were not
        // cleared.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Smoothed whatever the target's own hint is, because later calls with other hints reuse
        // the image.
        painter.setRenderHint(QPainter::Antialiasing, true);
        drawMark(painter, mark, radius, QPointF(side / 2, side / 2));
        painter.end();
        sprites.push_back({mark, radius, ratio, image});
        // push_back may move the elements, so the iterator is taken anew.
        it = sprites.end() - 1;
    }
    const QImage& image = it->image;
    // Dividing by the ratio gives logical pixels again: 18 / 2 / 2 = 4.5, from the sprite's corner
    // to its middle.
    const QPointF half(image.width() / ratio / 2, image.height() / ratio / 2);
    for (const QPointF& at : points) {
        p.drawImage(at - half, image);
    }
}

void drawDiamond(QPainter& p, QPointF at, double d) {
    p.drawPolygon(QPolygonF{at + QPointF(0, -d), at + QPointF(d, 0), at + QPointF(0, d),
                            at + QPointF(-d, 0)});
}

// A dashed line as its dashes: a dashed pen costs more.
void drawDashed(QPainter& p, const QLineF& line, const analysis::Dashes& dashes) {
    const double length = line.length();
    QVector<QLineF> parts;
    std::size_t k = 0;
    // `s` is the distance along the line and `k` steps over a dash and its gap. With lengths 6 and
    // 4 on a line of 23, the dashes cover 0–6, 10–16 and 20–23, the last one cut at the line's
    // end. The cap of 2000 ends the loop on a very long line or when the lengths add up to zero.
    for (double s = 0; s < length && parts.size() < 2000; k += 2) {
        const double dash = dashes.lengths[k % dashes.count];
        parts << QLineF(line.pointAt(s / length),
                        line.pointAt(std::min(s + dash, length) / length));
        s += dash + dashes.lengths[(k + 1) % dashes.count];
    }
    p.drawLines(parts);
}

} // namespace

QPen dashedPen(const QColor& colour, double width, const analysis::Dashes& dashes) {
    QPen pen(colour, width);
    QList<qreal> pattern;
    for (std::size_t i = 0; i < dashes.count; ++i) {
        // `width` is a divisor and must not be zero. A dash of 6 pixels for a pen 1.5 wide is
        // stored as 4.
        pattern << dashes.lengths[i] / width;
    }
    pen.setDashPattern(pattern);
    return pen;
}

void arrowHead(QPainter& p, QPointF tip, QPointF from, double size) {
    const QLineF back(tip, from);
    if (back.length() < 1e-9) {
        return;
    }
    // `d` runs back from the tip along the shaft and `n` is at right angles to it. A tip at (100,
    // 50) reached from (0, 50) with size 10 gives d = (-10, 0) and base corners (90, 45.5) and
    // (90, 54.5). Pen and brush are the caller's.
    const QLineF unit = back.unitVector();
    const QPointF d = (unit.p2() - unit.p1()) * size;
    const QPointF n(-d.y() * 0.45, d.x() * 0.45);
    p.drawPolygon(QPolygonF{tip, tip + d + n, tip + d - n});
}

void paintLattice(QPainter& p, const Picture& pic, const PlotFrame& f) {
    const analysis::PictureStyle& s = style();
    const double radius = analysis::latticeRadius(f, s);
    // Only the points in sight: at most one per 4 × 4 pixels.
    const analysis::Box in = analysis::latticeInView(pic.range, f.edges());
    if (radius == 0 || in.empty()) {
        return;
    }
    // Sorted into two lists first, so that drawMarks looks up a sprite once per kind and not once
    // per point.
    QVector<QPointF> feasible;
    QVector<QPointF> infeasible;
    for (std::int64_t i = in.x1min; i <= in.x1max; ++i) {
        for (std::int64_t j = in.x2min; j <= in.x2max; ++j) {
            const QPointF at = screenOf(f, static_cast<double>(i), static_cast<double>(j));
            if (pic.status(i, j) == analysis::PointStatus::feasible) {
                feasible << at;
            } else {
                infeasible << at;
            }
        }
    }
    // Filled and hollow while a ring can be seen; closer, a dark dot and a faint one.
    if (std::min(f.sx, f.sy) >= s.ringSpacing) {
        drawMarks(p, Mark::filled, radius, feasible);
        drawMarks(p, Mark::hollow, radius, infeasible);
    } else {
        drawMarks(p, Mark::filled, radius, feasible);
        drawMarks(p, Mark::faint, s.faintDot, infeasible);
    }
}

void paintContinuousOptimum(QPainter& p, const Picture& pic, const PlotFrame& f) {
    const analysis::PictureStyle& s = style();
    if (pic.continuous.empty()) {
        return;
    }
    const QPen thin(qColour(s.continuous), s.lineWidth);
    p.setBrush(Qt::NoBrush);
    // Drawn before the diamonds, which then lie over it. It is not tested with inView, since an
    // edge can cross the frame with both ends outside.
    if (pic.optimalEdge) {
        p.setPen(QPen(qColour(s.continuous), s.optimalEdgeWidth, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(screenOf(f, pic.optimalEdge->from), screenOf(f, pic.optimalEdge->to));
    }
    p.setPen(thin);
    for (const analysis::ContinuousMark& mark : pic.continuous) {
        const QPointF at = screenOf(f, mark.at);
        if (inView(f, at)) {
            drawDiamond(p, at, s.diamond);
        }
    }
}

void paintCutRings(QPainter& p, const Picture& pic, const PlotFrame& f) {
    const analysis::PictureStyle& s = style();
    for (const analysis::CutRing& ring : pic.rings) {
        const QPointF at = screenOf(f, ring.at);
        if (!inView(f, at)) {
            continue;
        }
        // Set anew for each ring, because the dot below switches the pen off. A ring at an integer
        // point is solid with a dot in the lattice's colour; another is dotted, its dot in the
        // cut's colour.
        p.setPen(ring.integer ? QPen(qColour(s.cut), s.thinWidth)
                              : dashedPen(qColour(s.cut), s.thinWidth, s.ringDots));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, s.cutRing, s.cutRing);
        p.setPen(Qt::NoPen);
        p.setBrush(qColour(ring.integer ? s.point : s.cut));
        p.drawEllipse(at, s.cutDot, s.cutDot);
    }
}

void paintLevelLine(QPainter& p, const Picture& pic, const PlotFrame& f) {
    const analysis::PictureStyle& s = style();
    if (!pic.level) {
        return;
    }
    const auto line = analysis::visibleLine(f, pic.level->line);
    if (!line) {
        return;
    }
    p.setPen(QPen(qColour(s.level), s.thinWidth));
    // The pen stays solid, since drawDashed cuts the line up itself.
    drawDashed(p, QLineF(line->x1, line->y1, line->x2, line->y2), s.levelDashes);
    const auto arrow = analysis::levelArrow(pic, f, s);
    if (!arrow) {
        return;
    }
    const QPointF from(arrow->x1, arrow->y1);
    const QPointF tip(arrow->x2, arrow->y2);
    p.setPen(QPen(qColour(s.level), s.lineWidth));
    p.drawLine(from, tip);
    p.setBrush(qColour(s.level));
    arrowHead(p, tip, from, s.levelArrow);
}

void paintIntegerOptimum(QPainter& p, const Picture& pic, const PlotFrame& f) {
    const analysis::PictureStyle& s = style();
    // One size, fitted to the frame's scales, serves all the marks; a ring of 0 leaves the dot
    // alone.
    const analysis::MarkSize size =
        analysis::optimumMarkSize(pic, f.sx, f.sy, {s.optimumDot, s.optimumRing}, 1);
    for (const analysis::OptimumMark& mark : pic.optimum) {
        const QPointF at = screenOf(f, mark.at);
        if (!inView(f, at)) {
            continue;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(qColour(s.point));
        p.drawEllipse(at, size.dot, size.dot);
        if (size.ring > 0) {
            p.setPen(QPen(qColour(s.point), s.thinWidth));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(at, size.ring, size.ring);
        }
    }
}

void paintOverlayPoints(QPainter& p, const Picture& pic, const PlotFrame& f) {
    const analysis::PictureStyle& s = style();
    using Kind = analysis::OverlayPoint::Mark;
    for (const analysis::Overlay& overlay : pic.overlays) {
        for (const analysis::OverlayPoint& point : overlay.points) {
            const QPointF at = screenOf(f, point.at);
            if (!inView(f, at)) {
                continue;
            }
            const QColor colour = qColour(s.point);
            switch (point.mark) {
            case Kind::diamond:
                p.setPen(QPen(qColour(s.continuous), s.lineWidth));
                p.setBrush(Qt::NoBrush);
                drawDiamond(p, at, s.diamond);
                break;
            // Drawn like the integer optimum, but in the style's own sizes without fitting them to
            // the scales.
            case Kind::record:
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                p.drawEllipse(at, s.optimumDot, s.optimumDot);
                p.setPen(QPen(colour, s.thinWidth));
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

void paintMarked(QPainter& p, const PlotFrame& f, LatticePoint marked) {
    const analysis::PictureStyle& s = style();
    const QPointF at = screenOf(f, marked);
    const double h = s.markHalf;
    // The strokes run outwards from the middle of each side: with h = 6, from 6 to 9 pixels from
    // the centre. Nothing is drawn inside the square, so the point stays visible.
    const double reach = h * 1.5;
    p.setPen(QPen(qColour(s.point), s.lineWidth));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(at - QPointF(h, h), QSizeF(2 * h, 2 * h)));
    p.drawLine(at - QPointF(reach, 0), at - QPointF(h, 0));
    p.drawLine(at + QPointF(h, 0), at + QPointF(reach, 0));
    p.drawLine(at - QPointF(0, reach), at - QPointF(0, h));
    p.drawLine(at + QPointF(0, h), at + QPointF(0, reach));
}

} // namespace zv::ui
