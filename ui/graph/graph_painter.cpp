/*
 * Paints the whole picture from back to front: the tinted plane, the region, grid and axes, lines,
 * marks, labels and message. paintPicture turns the view into a PlotFrame and the font into a
 * TextMeasure, the layout functions of `analysis` work out positions from them, and the helpers
 * here only draw the result. All of them share one painter, so the antialiasing hint needs care: a
 * helper that switches it off for its own fills or straight lines either puts back the `smooth` it
 * was given or leaves that to a later step of paintPicture.
 */
#include "ui/graph/graph_painter.h"

#include "screens/graph_texts.h"
#include "ui/graph/graph_marks.h"
#include "ui/shared/qt_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace zv::ui {
namespace {

using analysis::Picture;
using analysis::PlotFrame;
using analysis::Point;

const analysis::PictureStyle& style() {
    return analysis::pictureStyle;
}

// Keeps the number and order of the vertices, so that callers can pick points by index once they
// know the shape. The outline is not closed here; drawPolygon joins the last point to the first.
QPolygonF screenPolygon(const PlotFrame& f, const analysis::Polygon& polygon) {
    QPolygonF out;
    out.reserve(static_cast<qsizetype>(polygon.vertices.size()));
    for (const Point& p : polygon.vertices) {
        out << screenOf(f, p);
    }
    return out;
}

// Built from two corners, because QRectF's constructor from four numbers takes a width and a
// height, not the right and bottom edges.
QRectF qRect(const analysis::PixelRect& r) {
    return {QPointF(r.left, r.top), QPointF(r.right, r.bottom)};
}

void paintGrid(QPainter& p, const PlotFrame& f, const analysis::AxesLayout& a) {
    QVector<QLineF> grid;
    grid.reserve(static_cast<qsizetype>(a.xs.size()) + static_cast<qsizetype>(a.ys.size()));
    for (const double x : a.xs) {
        grid << QLineF(f.screenX(x), 0, f.screenX(x), f.height);
    }
    for (const double y : a.ys) {
        grid << QLineF(0, f.screenY(y), f.width, f.screenY(y));
    }
    // Upright and level lines stay sharp without smoothing, and a pen of width 0 is one device
    // pixel wide at any scale. The hint stays off for paintAxisLines, which comes next and does
    // not set it; paintAxisEnds then sets it again.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(qColour(style().grid), 0));
    p.drawLines(grid);
}

void paintAxisLines(QPainter& p, const PlotFrame& f, const analysis::AxesLayout& a) {
    const double tick = style().tickHalf;
    QVector<QLineF> marks;
    p.setPen(QPen(qColour(style().axis), 0));
    p.drawLine(QLineF(0, a.axisY, f.width, a.axisY));
    p.drawLine(QLineF(a.axisX, 0, a.axisX, f.height));
    for (const double x : a.xs) {
        marks << QLineF(f.screenX(x), a.axisY - tick, f.screenX(x), a.axisY + tick);
    }
    for (const double y : a.ys) {
        marks << QLineF(a.axisX - tick, f.screenY(y), a.axisX + tick, f.screenY(y));
    }
    p.drawLines(marks);
}

// A pinned axis has no arrow and no name, and a break mark where it leaves its place.
void paintAxisEnds(QPainter& p, const PlotFrame& f, const analysis::AxesLayout& a, bool smooth) {
    const analysis::PictureStyle& s = style();
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setPen(QPen(qColour(s.axis), 0));
    p.setBrush(qColour(s.axis));
    const double b = 4;
    // The fill wipes out a piece of the axis and two slanted strokes mark its ends, so the axis
    // line must already be drawn. With a width of 400, x is 384: the gap runs from 382 to 386 and
    // the strokes span 380–384 and 384–388.
    if (a.x1Pinned) {
        const double x = f.width - 16;
        p.fillRect(QRectF(x - b / 2, a.axisY - b, b, 2 * b), qColour(s.background));
        p.drawLine(QLineF(x - b, a.axisY + b, x, a.axisY - b));
        p.drawLine(QLineF(x, a.axisY + b, x + b, a.axisY - b));
    } else {
        arrowHead(p, QPointF(f.width - 1, a.axisY), QPointF(0, a.axisY), s.axisArrow);
    }
    if (a.x2Pinned) {
        const double y = 16;
        p.fillRect(QRectF(a.axisX - b, y - b / 2, 2 * b, b), qColour(s.background));
        p.drawLine(QLineF(a.axisX - b, y + b, a.axisX + b, y));
        p.drawLine(QLineF(a.axisX - b, y, a.axisX + b, y - b));
    } else {
        // Screen y grows downwards, so the arrow at the top points towards larger x2. The bottom
        // end only gives the direction.
        arrowHead(p, QPointF(a.axisX, 1), QPointF(a.axisX, f.height), s.axisArrow);
    }
}

// The tints of the lines' infeasible sides, opaque mixes with white painted without
// antialiasing: a translucent fill over most of the widget would cost more than all the rest of
// the picture. `withWhite` adds the part where both constraints hold, so that the four parts
// cover the widget once and no white fill goes under them: a frame of a gesture then writes
// each pixel of the plane once.
void paintConstraintSides(QPainter& p, const Picture& pic, const PlotFrame& f, bool smooth,
                          bool withWhite) {
    const analysis::PictureStyle& s = style();
    const analysis::Box box = analysis::aroundView(f.edges());
    const analysis::Colour one = analysis::over(s.tint[0], s.background);
    const analysis::Colour two = analysis::over(s.tint[1], s.background);
    // `fails[i]` is true where constraint i does not hold, so the four combinations split the
    // plane without overlap.
    struct Part {
        std::array<bool, 2> fails;
        analysis::Colour colour;
    };
    // Where both fail, the second tint is laid over the first one's mix, as two translucent fills
    // would look. The part where both hold must stay last, because the loop leaves it out by
    // taking only the first three.
    const Part parts[] = {{{true, false}, one},
                          {{false, true}, two},
                          {{true, true}, analysis::over(s.tint[1], one)},
                          {{false, false}, s.background}};
    // Neighbouring parts share edges. With smoothing, each would cover the pixels there only
    // partly, and what lies below would show as a thin seam.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (const Part& part : std::span(parts, withWhite ? 4 : 3)) {
        const QPolygonF shape = screenPolygon(f, analysis::constraintSides(pic, box, part.fails));
        // Fewer than three vertices enclose no area: this combination does not occur in the box.
        if (shape.size() >= 3) {
            p.setBrush(qColour(part.colour));
            if (smooth) {
                p.drawPolygon(shape);
            } else {
                p.drawConvexPolygon(shape); // an intersection of half-planes: quicker to fill
            }
        }
    }
    p.setRenderHint(QPainter::Antialiasing, smooth);
}

void paintPolygon(QPainter& p, const PlotFrame& f, const analysis::Polygon& region, bool smooth) {
    const analysis::PictureStyle& s = style();
    const QPolygonF shape = screenPolygon(f, region);
    // A region can shrink to a segment or a single point, which a fill would not show, so these
    // get a thick line or a dot instead. The shape also tells how many vertices may be read from
    // `shape`.
    switch (region.shape()) {
    case analysis::Shape::Empty:
        return;
    case analysis::Shape::Point:
        p.setPen(Qt::NoPen);
        p.setBrush(qColour(s.regionEdge));
        p.drawEllipse(shape.front(), s.regionDot, s.regionDot);
        return;
    case analysis::Shape::Segment:
        p.setPen(QPen(qColour(s.regionEdge), s.regionSegment, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shape[0], shape[1]);
        return;
    case analysis::Shape::Polygon:
        // Without antialiasing and without an edge of its own: its edges lie on the constraint
        // lines and the range's frame, which are drawn over it.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(qColour(s.regionFill));
        p.drawConvexPolygon(shape);
        p.setRenderHint(QPainter::Antialiasing, smooth);
        return;
    }
}

// Diagonal strokes across a polygon: a strip that a method removes from the region.
void paintHatched(QPainter& p, const PlotFrame& f, const analysis::Polygon& polygon) {
    const analysis::PictureStyle& s = style();
    const QPolygonF shape = screenPolygon(f, polygon);
    if (shape.size() < 3) {
        return;
    }
    QPainterPath path;
    path.addPolygon(shape);
    path.closeSubpath();
    p.save();
    // Intersecting keeps a clip the painter already has, where replacing it would let the strokes
    // run outside.
    p.setClipPath(path, Qt::IntersectClip);
    const QRectF box = shape.boundingRect();
    QVector<QLineF> strokes;
    // Each stroke climbs at 45° from the bottom of the box to its top, so the first must start one
    // height to the left. A box 100 wide and 40 high with a gap of 10 gives count = 14: stroke 0
    // ends at the top left corner and stroke 14 starts at the bottom right one. The gap must be
    // above zero.
    const int count = static_cast<int>(std::ceil((box.width() + box.height()) / s.hatchGap));
    for (int k = 0; k <= count; ++k) {
        const double x = box.left() - box.height() + k * s.hatchGap;
        strokes << QLineF(x, box.bottom(), x + box.height(), box.top());
    }
    const QPen pen(qColour(s.hatch), s.hatchWidth);
    p.setPen(pen);
    p.drawLines(strokes);
    // Ends the clip, which would cut off the outer half of the outline. It also brings back the
    // old pen, so the pen is set again.
    p.restore();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(shape);
}

void paintRegion(QPainter& p, const Picture& pic, const PlotFrame& f, bool smooth) {
    // One overlay that hides the region is enough to leave it out; the areas of all the overlays
    // are still drawn, in their order.
    const bool hidden = std::any_of(pic.overlays.begin(), pic.overlays.end(),
                                    [](const analysis::Overlay& o) { return o.hidesRegion; });
    if (!hidden) {
        paintPolygon(p, f, pic.region(), smooth);
    }
    for (const analysis::Overlay& overlay : pic.overlays) {
        for (const analysis::OverlayArea& area : overlay.areas) {
            if (area.fill == analysis::OverlayArea::Fill::hatched) {
                paintHatched(p, f, area.polygon);
            } else {
                paintPolygon(p, f, area.polygon, smooth);
            }
        }
    }
}

void paintRange(QPainter& p, const Picture& pic, const PlotFrame& f, bool smooth) {
    const analysis::PictureStyle& s = style();
    const analysis::Box& r = pic.range;
    if (r.empty()) {
        return;
    }
    const QPointF a = screenOf(f, static_cast<double>(r.x1min), static_cast<double>(r.x2min));
    const QPointF b = screenOf(f, static_cast<double>(r.x1max), static_cast<double>(r.x2max));
    // Kept near the widget: a dashed edge far outside would be dashed all the way there.
    const double reach = 8;
    const QRectF area = QRectF(0, 0, f.width, f.height).adjusted(-reach, -reach, reach, reach);
    // Larger x2 is higher on screen, so the two corners come in the wrong vertical order until
    // they are normalized.
    const QRectF rect = QRectF(a, b).normalized();
    const QRectF shown = rect.intersected(area);
    if (shown.isEmpty() && rect.width() > 0 && rect.height() > 0) {
        return;
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(dashedPen(qColour(s.range), s.lineWidth, s.rangeDashes));
    QVector<QLineF> edges;
    // Each side is drawn only if its own position is near the widget, and its ends are trimmed to
    // `shown`. With a width of 400 the limits are -8 and 408: a left side at -50 is left out,
    // while a right side at 300 is drawn. Drawing `shown` as a rectangle would put false sides
    // along the limits.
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

void paintConstraintLines(QPainter& p, const Picture& pic, const PlotFrame& f) {
    const analysis::PictureStyle& s = style();
    const auto draw = [&p](const analysis::PixelSegment& l) {
        p.drawLine(QLineF(l.x1, l.y1, l.x2, l.y2));
    };
    for (int i = 0; i < 2; ++i) {
        if (const auto line = analysis::visibleLine(f, pic.constraints[i].halfPlane)) {
            const auto k = static_cast<std::size_t>(i);
            // A binding constraint is thicker only while the stability limits are shown; otherwise
            // both lines have the same width.
            const bool bold = pic.stability.showLimits && pic.stability.binding[k];
            p.setPen(QPen(qColour(s.line[k]), bold ? s.bindingWidth : s.lineWidth));
            draw(*line);
        }
    }
    for (const analysis::Overlay& overlay : pic.overlays) {
        for (const analysis::OverlayLine& extra : overlay.lines) {
            if (const auto line = analysis::visibleLine(f, extra.line)) {
                p.setPen(dashedPen(qColour(s.overlayLine), s.lineWidth, s.overlayDashes));
                draw(*line);
            }
        }
    }
}

// The hull of the feasible lattice points: an outline over the region, where Gomory's cuts lead.
void paintHull(QPainter& p, const Picture& pic, const PlotFrame& f) {
    const analysis::PictureStyle& s = style();
    const analysis::Polygon& hull = pic.stability.hull;
    if (!pic.stability.showHull || hull.vertices.empty()) {
        return;
    }
    const QPolygonF shape = screenPolygon(f, hull);
    p.setPen(QPen(qColour(s.hull), s.hullWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Feasible points may be a single one or lie on one line, so the hull can have one or two
    // vertices; these become a dot and a segment.
    if (shape.size() == 1) {
        p.drawEllipse(shape.front(), s.regionDot, s.regionDot);
    } else if (shape.size() == 2) {
        p.drawLine(shape[0], shape[1]);
    } else {
        p.drawPolygon(shape);
    }
}

// The level lines through the integer optimum at the ends of Mx1's range, dashed finer than
// the level line itself.
void paintExtremeLevels(QPainter& p, const Picture& pic, const PlotFrame& f) {
    const analysis::PictureStyle& s = style();
    // These lines pass through the integer optimum, so without a shown optimum they are left out
    // even when limits are asked for.
    if (!pic.stability.showLimits || !pic.showsOptimum()) {
        return;
    }
    p.setPen(dashedPen(qColour(s.extremeLevel), s.thinWidth, s.extremeDashes));
    for (const analysis::HalfPlane& h : pic.stability.extremeLevels) {
        if (const auto line = analysis::visibleLine(f, h)) {
            p.drawLine(QLineF(line->x1, line->y1, line->x2, line->y2));
        }
    }
}

void paintLabels(QPainter& p, const std::vector<analysis::PlacedLabel>& labels) {
    const analysis::PictureStyle& s = style();
    // Kept so that each label starts from the same font and the painter gets it back at the end; a
    // bold one left behind would carry over into the message.
    const QFont plain = p.font();
    QFont bold = plain;
    bold.setBold(true);
    for (const analysis::PlacedLabel& label : labels) {
        const QRectF rect = qRect(label.rect);
        const QColor colour = qColour(analysis::colourOf(label.kind, s));
        const QString text = qs(label.text);
        p.setFont(label.bold ? bold : plain);
        // The backing goes down before the text. The pen set here also colours the text, and for a
        // number it draws the circle as well.
        switch (label.look) {
        case analysis::LabelLook::bare:
            p.setPen(QPen(colour, 0));
            break;
        case analysis::LabelLook::halo:
            p.fillRect(rect, qColour(s.halo));
            p.setPen(colour);
            break;
        case analysis::LabelLook::number:
            p.setPen(QPen(colour, s.lineWidth));
            p.setBrush(qColour(s.background));
            p.drawEllipse(rect);
            break;
        }
        p.drawText(rect, Qt::AlignCenter, text);
    }
    p.setFont(plain);
}

void paintMessage(QPainter& p, const PlotFrame& f, const QString& text, bool centred) {
    const analysis::PictureStyle& s = style();
    const QRectF area(0, 0, f.width, f.height);
    // Leaves 20 pixels on each side in a narrow frame and stops at 420 in a wide one: a frame 300
    // wide gives 260, one 800 wide gives 420.
    const double width = std::min(area.width() - 40, 420.0);
    // The height of 10000 is only room to wrap into; the result is the space the text really
    // takes.
    const QRectF bound = p.boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, text);
    const double padX = 10;
    const double padY = 8;
    QRectF box = bound.adjusted(-padX, -padY, padX, padY);
    if (centred) {
        box.moveCenter(area.center());
    } else {
        box.moveTopLeft(QPointF(54, 12));
    }
    p.setPen(QPen(qColour(s.messageEdge), 1));
    p.setBrush(qColour(s.messageFill));
    p.drawRect(box);
    p.setPen(qColour(s.text));
    // Takes the padding off again, which leaves a rectangle of the measured size at the box's
    // final place.
    p.drawText(box.adjusted(padX, padY, -padX, -padY), Qt::TextWordWrap, text);
}

} // namespace

QColor qColour(analysis::Colour c) {
    return {c.red, c.green, c.blue, c.alpha};
}

// Only red, green and blue are passed on, so the alpha of either colour has no effect on the
// ratio.
double contrastRatio(const QColor& a, const QColor& b) {
    const auto colour = [](const QColor& c) {
        return analysis::Colour{static_cast<std::uint8_t>(c.red()),
                                static_cast<std::uint8_t>(c.green()),
                                static_cast<std::uint8_t>(c.blue())};
    };
    return analysis::contrastRatio(colour(a), colour(b));
}

analysis::PlotFrame frameOf(const PlotView& view) {
    // The frame is described by the world point at its middle and the scales, not by a corner. A
    // view of 800 × 600 asks for the world point under pixel (400, 300).
    const QPointF centre = view.toWorld(QPointF(view.size().width(), view.size().height()) / 2);
    return {view.size().width(), view.size().height(), centre.x(),
            centre.y(),          view.scaleX(),        view.scaleY()};
}

analysis::TextMeasure measureOf(const QFont& font) {
    QFont heavy = font;
    heavy.setBold(true);
    const QFontMetricsF plain(font);
    const QFontMetricsF bold(heavy);
    analysis::TextMeasure m;
    // The metrics are captured by value, because the returned measure outlives this function. Bold
    // text is wider and has metrics of its own, while the heights below come from the plain font
    // alone.
    m.width = [plain, bold](std::string_view text, bool isBold) {
        // The length is passed along because a string_view need not end in a zero.
        const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return (isBold ? bold : plain).horizontalAdvance(line);
    };
    m.height = plain.height();
    m.lineSpacing = plain.lineSpacing();
    m.ascent = plain.ascent();
    return m;
}

// Gives the label positions without painting, through the same layout call as paintPicture, so a
// change to the arguments must be made in both places.
std::vector<analysis::PlacedLabel> placeLabels(const Picture& picture, const PlotView& view,
                                               const QFont& font) {
    return analysis::placeLabels(picture, frameOf(view), style(), measureOf(font),
                                 screens::graph_texts::scalesDiffer);
}

void paintPicture(QPainter& painter, const Picture& picture, const PlotView& view,
                  const QFont& font, std::optional<LatticePoint> marked, PaintQuality quality) {
    QPainter& p = painter;
    const PlotFrame f = frameOf(view);
    const bool smooth = quality == PaintQuality::still;
    p.save();
    // Must come before the measuring below, which reads the font back from the painter.
    p.setFont(font);
    // The parts of the plane cover the widget: a frame of a gesture paints its white with them.
    const bool whiteInParts = !smooth && picture.hasGeometry();
    // A still picture gets its white here, and so does one without geometry, where no parts are
    // painted to cover the widget.
    if (!whiteInParts) {
        p.fillRect(QRectF(0, 0, f.width, f.height), qColour(style().background));
    }
    if (picture.hasGeometry()) {
        p.setRenderHint(QPainter::Antialiasing, smooth);
        paintConstraintSides(p, picture, f, smooth, whiteInParts);
        paintRegion(p, picture, f, smooth);
    }
    const analysis::TextMeasure measure = measureOf(p.font());
    const analysis::AxesLayout axes = analysis::axesOf(f, measure);
    paintGrid(p, f, axes);
    paintAxisLines(p, f, axes);
    paintAxisEnds(p, f, axes, smooth);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    if (picture.hasGeometry()) {
        paintRange(p, picture, f, smooth);
        paintConstraintLines(p, picture, f);
        // The lattice comes before the optima, rings and overlay points, which sit on the same
        // places and would be hidden under its dots.
        paintLattice(p, picture, f);
        paintHull(p, picture, f);
        // Each is empty where the run does not show it.
        paintLevelLine(p, picture, f);
        paintExtremeLevels(p, picture, f);
        paintCutRings(p, picture, f);
        paintContinuousOptimum(p, picture, f);
        paintIntegerOptimum(p, picture, f);
        paintOverlayPoints(p, picture, f);
    }
    paintLabels(
        p, analysis::placeLabels(picture, f, style(), measure, screens::graph_texts::scalesDiffer));
    // Painted after the labels, so that no label covers the marked point.
    if (picture.hasGeometry() && marked) {
        paintMarked(p, f, *marked);
    }
    if (!picture.message.empty()) {
        // With no geometry there is nothing to cover, and the message takes the middle; otherwise
        // it goes near the top left corner.
        paintMessage(p, f, qs(picture.message), !picture.hasGeometry());
    }
    p.restore();
}

} // namespace zv::ui
