#include "ui/graph/graph_picture.h"

#include "ui/shared/qt_text.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <span>

namespace zv::ui {
namespace {

using analysis::Point;

const QColor gridColour(226, 226, 226);
const QColor rangeColour(80, 80, 80);
const QColor regionFill(196, 232, 190);
const QColor regionEdge(60, 140, 60);
const QColor lineColour[2] = {QColor(30, 90, 200), QColor(200, 70, 20)};
const QColor tintColour[2] = {QColor(30, 90, 200, 28), QColor(200, 70, 20, 28)};
const QColor levelColour(40, 40, 40);
const QColor continuousColour(150, 30, 150);
const QColor cutColour(120, 120, 120);

QString pointText(std::int64_t x1, std::int64_t x2) {
    return qs(Point{x1, x2}.text());
}

QString listOfPoints(const std::vector<LatticePoint>& points) {
    QStringList parts;
    parts.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& [x1, x2] : points) {
        parts << pointText(x1, x2);
    }
    return parts.join(QStringLiteral(", "));
}

QString runSummary(const GraphRun& run) {
    if (run.outcome == GraphRun::Outcome::stopped) {
        return QStringLiteral("Перебор остановлен, оптимума нет.\n") + qs(run.error);
    }
    if (!run.maximum) {
        return QStringLiteral("Допустимых целых точек нет.");
    }
    const QString value = QString::number(*run.maximum);
    if (run.optimum.empty()) {
        return QStringLiteral("Максимум ЦФ = %1, но ни одна допустимая точка его не достигает: "
                              "все значения ЦФ отрицательны, а поиск максимума начинается с 0.")
            .arg(value);
    }
    if (run.optimum.size() == 1) {
        return QStringLiteral("Максимум ЦФ = %1 в точке %2.").arg(value, listOfPoints(run.optimum));
    }
    return QStringLiteral("Максимум ЦФ = %1 в %2 точках: %3.")
        .arg(value, QString::number(run.optimum.size()), listOfPoints(run.optimum));
}

QString continuousSummary(const analysis::Analysis& a) {
    if (!a.optimum) {
        return QStringLiteral("Область пуста: ограничения и диапазон не имеют общих точек.");
    }
    const QString value = qs(a.optimum->value.text());
    if (a.parameters.Mx1 == 0 && a.parameters.Mx2 == 0) {
        return QStringLiteral("ЦФ = 0 во всей области.");
    }
    if (a.optimum->points.size() == 1) {
        return QStringLiteral("Максимум ЦФ = %1 в точке %2.")
            .arg(value, qs(a.optimum->points.front().text()));
    }
    return QStringLiteral("Максимум ЦФ = %1 на всём отрезке от %2 до %3.")
        .arg(value, qs(a.optimum->points.front().text()), qs(a.optimum->points.back().text()));
}

QString rangeSummary(const analysis::Analysis& a) {
    if (a.cuts.empty()) {
        return QStringLiteral("Границы диапазона не отсекают лучших точек.");
    }
    QStringList lines;
    for (const analysis::RangeCut& cut : a.cuts) {
        lines << qs(cut.text);
    }
    return lines.join('\n');
}

// QRectF::united ignores an empty rectangle, so a point is added by hand.
QString legend() {
    return QStringLiteral(
        "Обозначения:\n"
        "● допустимая целая точка, ○ недопустимая;\n"
        "крупная точка в кольце — оптимум перебора;\n"
        "◇ — оптимум без целочисленности;\n"
        "1 и 2 — линии ограничений, за ними закрашена недопустимая сторона;\n"
        "зелёное — область без целочисленности;\n"
        "штриховая рамка — диапазон перебора;\n"
        "штриховая линия со стрелкой — линия уровня ЦФ через оптимум, стрелка — куда ЦФ растёт;\n"
        "пунктирное кольцо — лучшая точка за границей диапазона.");
}

QRectF unite(const QRectF& r, QPointF p) {
    return QRectF(QPointF(std::min(r.left(), p.x()), std::min(r.top(), p.y())),
                  QPointF(std::max(r.right(), p.x()), std::max(r.bottom(), p.y())));
}

analysis::Box viewBox(const PlotView& view) {
    return {static_cast<std::int64_t>(std::floor(view.left())) - 1,
            static_cast<std::int64_t>(std::ceil(view.right())) + 1,
            static_cast<std::int64_t>(std::floor(view.bottom())) - 1,
            static_cast<std::int64_t>(std::ceil(view.top())) + 1};
}

QPointF screenOf(const PlotView& view, const Point& p) {
    return view.toScreen(p.x1.toDouble(), p.x2.toDouble());
}

QPolygonF screenPolygon(const PlotView& view, const analysis::Polygon& polygon) {
    QPolygonF out;
    out.reserve(static_cast<qsizetype>(polygon.vertices.size()));
    for (const Point& p : polygon.vertices) {
        out << screenOf(view, p);
    }
    return out;
}

// The part of a segment inside a rectangle (Liang–Barsky).
std::optional<QLineF> clipToRect(QLineF line, const QRectF& rect) {
    double t0 = 0;
    double t1 = 1;
    const double dx = line.dx();
    const double dy = line.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - rect.left(), rect.right() - line.x1(), line.y1() - rect.top(),
                         rect.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
    }
    if (t0 > t1) {
        return std::nullopt;
    }
    return QLineF(line.pointAt(t0), line.pointAt(t1));
}

// The visible part of a row's line, in pixels, kept `inset` pixels inside the widget.
std::optional<QLineF> visibleLine(const PlotView& view, const analysis::HalfPlane& line,
                                  double inset = 0) {
    const auto segment = analysis::clipLine(line, viewBox(view));
    if (!segment) {
        return std::nullopt;
    }
    const QRectF area = QRectF(QPointF(0, 0), view.size()).adjusted(inset, inset, -inset, -inset);
    return clipToRect(QLineF(screenOf(view, segment->from), screenOf(view, segment->to)), area);
}

// A label on a white halo, so that grid and lines do not run through its letters.
void haloText(QPainter& p, const PlotView& view, QPointF at, const QString& text,
              Qt::Alignment align = {}) {
    const QFontMetricsF metrics(p.font());
    QRectF box(at, QSizeF(metrics.horizontalAdvance(text) + 4, metrics.height()));
    if (align & Qt::AlignRight) {
        box.moveRight(at.x());
    }
    if (align & Qt::AlignHCenter) {
        box.moveLeft(at.x() - box.width() / 2);
    }
    if (align & Qt::AlignBottom) {
        box.moveBottom(at.y());
    }
    if (align & Qt::AlignVCenter) {
        box.moveTop(at.y() - box.height() / 2);
    }
    // Inside the widget, wherever the point is.
    const QRectF area(QPointF(0, 0), view.size());
    box.moveLeft(std::clamp(box.left(), 0.0, std::max(area.width() - box.width(), 0.0)));
    box.moveTop(std::clamp(box.top(), 0.0, std::max(area.height() - box.height(), 0.0)));
    p.fillRect(box, QColor(255, 255, 255, 215));
    p.drawText(box, Qt::AlignCenter, text);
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

void paintGridAndAxes(QPainter& p, const PlotView& view, bool smooth) {
    const QSizeF size = view.size();
    // Whole numbers, as the points are, until one unit is wide enough for finer marks.
    const auto step = [](double scale, double minPixels) {
        const double s = tickStep(scale, minPixels);
        return s < 1 && scale < 320 ? 1.0 : s;
    };
    // Labels along x1 stand side by side: as far apart as the widest of them needs.
    const QFontMetricsF font(p.font());
    const double widest = std::max(std::abs(view.left()), std::abs(view.right()));
    const double labelWidth =
        font.horizontalAdvance(QStringLiteral("-") + QString::number(std::floor(widest)));
    const double stepX = step(view.scaleX(), std::max(40.0, labelWidth + 24));
    const double stepY = step(view.scaleY(), 40);
    const std::vector<double> xs = ticks(view.left(), view.right(), stepX);
    const std::vector<double> ys = ticks(view.bottom(), view.top(), stepY);

    // Where the axes cross: at the origin, or along the edge nearest to it.
    const QPointF origin = view.toScreen(0, 0);
    const double axisY = std::clamp(origin.y(), 8.0, size.height() - 22);
    // Pinned at the left edge, the x2 axis leaves room for its widest label, minus sign and all.
    double widestY = 0;
    for (const double y : ys) {
        widestY = std::max(widestY, font.horizontalAdvance(tickLabel(y, stepY)));
    }
    const double axisX =
        std::clamp(origin.x(), std::max(44.0, widestY + 7), std::max(44.0, size.width() - 10));

    QVector<QLineF> grid;
    grid.reserve(static_cast<qsizetype>(xs.size()) + static_cast<qsizetype>(ys.size()));
    for (const double x : xs) {
        const double sx = view.toScreen(x, 0).x();
        grid << QLineF(sx, 0, sx, size.height());
    }
    for (const double y : ys) {
        const double sy = view.toScreen(0, y).y();
        grid << QLineF(0, sy, size.width(), sy);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(gridColour, 0));
    p.drawLines(grid);

    QVector<QLineF> marks;
    p.setPen(QPen(Qt::black, 0));
    p.drawLine(QLineF(0, axisY, size.width(), axisY));
    p.drawLine(QLineF(axisX, 0, axisX, size.height()));
    for (const double x : xs) {
        const double sx = view.toScreen(x, 0).x();
        marks << QLineF(sx, axisY - 3, sx, axisY + 3);
    }
    for (const double y : ys) {
        const double sy = view.toScreen(0, y).y();
        marks << QLineF(axisX - 3, sy, axisX + 3, sy);
    }
    p.drawLines(marks);

    const QFontMetricsF metrics(p.font());
    const double h = metrics.height();
    for (const double x : xs) {
        const double sx = view.toScreen(x, 0).x();
        if (std::abs(sx - axisX) < 2 || sx > size.width() - 30) {
            continue; // the crossing has the x2 label; the right end has the axis name
        }
        const QString label = tickLabel(x, stepX);
        const double w = metrics.horizontalAdvance(label);
        if (sx - w / 2 < 0) {
            continue; // would be cut by the left edge
        }
        p.drawText(QPointF(sx - w / 2, axisY + 4 + metrics.ascent()), label);
    }
    for (const double y : ys) {
        const double sy = view.toScreen(0, y).y();
        if (sy < 18) {
            continue; // the axis name
        }
        const QString label = tickLabel(y, stepY);
        const double w = metrics.horizontalAdvance(label);
        if (axisX - 5 - w < 0) {
            continue; // would be cut by the left edge
        }
        p.drawText(QPointF(axisX - 5 - w, sy + metrics.ascent() - h / 2), label);
    }

    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setBrush(Qt::black);
    arrowHead(p, QPointF(size.width() - 1, axisY), QPointF(0, axisY), 9);
    arrowHead(p, QPointF(axisX, 1), QPointF(axisX, size.height()), 9);
    p.drawText(QPointF(size.width() - 4 - metrics.horizontalAdvance("x1"), axisY - 7), "x1");
    p.drawText(QPointF(axisX + 8, metrics.ascent() + 2), "x2");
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

// The tints of the rows' infeasible sides. `withWhite` adds the part where both rows hold, so
// that the four parts cover the widget once and no white fill goes under them: a frame of a
// gesture then writes each pixel of the plane once.
void paintConstraints(QPainter& p, const GraphPicture& pic, const PlotView& view, bool smooth,
                      bool withWhite) {
    // Parts that do not overlap: only row 1 fails, only row 2 fails, both fail, both hold.
    const analysis::Box box = viewBox(view);
    const analysis::HalfPlane& r1 = pic.constraint(0);
    const analysis::HalfPlane& r2 = pic.constraint(1);
    const QColor one = onWhite(tintColour[0]);
    const QColor two = onWhite(tintColour[1]);
    struct Part {
        bool fails[2];
        QColor colour;
    };
    const Part parts[] = {{{true, false}, one},
                          {{false, true}, two},
                          {{true, true}, over(tintColour[1], one)},
                          {{false, false}, Qt::white}};
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (const Part& part : std::span(parts, withWhite ? 4 : 3)) {
        // A row with no line holds everywhere or nowhere.
        bool possible = true;
        std::vector<analysis::HalfPlane> cut;
        for (std::size_t k = 0; k < 2; ++k) {
            const analysis::HalfPlane& row = k == 0 ? r1 : r2;
            if (!row.hasLine()) {
                possible = possible && ((row.c < 0) == part.fails[k]);
            } else {
                cut.push_back(part.fails[k] ? row.opposite() : row);
            }
        }
        if (!possible) {
            continue;
        }
        const QPolygonF shape = screenPolygon(view, analysis::clip(box, cut));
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

void paintRegion(QPainter& p, const GraphPicture& pic, const PlotView& view, bool smooth) {
    const analysis::Polygon& region = pic.analysis().region;
    const QPolygonF shape = screenPolygon(view, region);
    switch (region.shape()) {
    case analysis::Shape::Empty:
        return;
    case analysis::Shape::Point:
        p.setPen(Qt::NoPen);
        p.setBrush(regionEdge);
        p.drawEllipse(shape.front(), 4, 4);
        return;
    case analysis::Shape::Segment:
        p.setPen(QPen(regionEdge, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shape[0], shape[1]);
        return;
    case analysis::Shape::Polygon:
        // Without antialiasing and without an edge of its own: its edges lie on the constraint
        // lines and the range's frame, which are drawn over it.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(regionFill);
        p.drawConvexPolygon(shape);
        p.setRenderHint(QPainter::Antialiasing, smooth);
        return;
    }
}

void paintRange(QPainter& p, const GraphPicture& pic, const PlotView& view, bool smooth) {
    const analysis::Box& r = pic.range();
    if (r.empty()) {
        return;
    }
    const QPointF a = view.toScreen(static_cast<double>(r.x1min), static_cast<double>(r.x2min));
    const QPointF b = view.toScreen(static_cast<double>(r.x1max), static_cast<double>(r.x2max));
    // Kept near the widget: a dashed edge far outside would be dashed all the way there.
    const QRectF area = QRectF(QPointF(0, 0), view.size()).adjusted(-8, -8, 8, 8);
    const QRectF rect = QRectF(a, b).normalized();
    const QRectF shown = rect.intersected(area);
    if (shown.isEmpty() && rect.width() > 0 && rect.height() > 0) {
        return;
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(rangeColour, 2, Qt::DashLine));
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

void paintConstraintLines(QPainter& p, const GraphPicture& pic, const PlotView& view) {
    for (int i = 0; i < 2; ++i) {
        if (const auto line = visibleLine(view, pic.constraint(i))) {
            p.setPen(QPen(lineColour[i], 2));
            p.drawLine(*line);
        }
    }
}

// Each line's number in a circle at the upper end of the line as seen.
void paintConstraintLabels(QPainter& p, const GraphPicture& pic, const PlotView& view) {
    std::optional<QPointF> first;
    for (int i = 0; i < 2; ++i) {
        const auto inner = visibleLine(view, pic.constraint(i), 26);
        if (!inner) {
            continue;
        }
        const bool fromTop =
            inner->p1().y() < inner->p2().y() ||
            (inner->p1().y() == inner->p2().y() && inner->p1().x() < inner->p2().x());
        QPointF at = fromTop ? inner->p1() : inner->p2();
        // Two lines that leave the picture together: the second number moves along its line.
        if (first && QLineF(*first, at).length() < 24) {
            at = inner->pointAt(fromTop ? 0.15 : 0.85);
        }
        first = at;
        p.setPen(QPen(lineColour[i], 2));
        p.setBrush(Qt::white);
        p.drawEllipse(at, 9, 9);
        p.drawText(QRectF(at - QPointF(9, 9), QSizeF(18, 18)), Qt::AlignCenter,
                   QString::number(i + 1));
    }
}

enum class Mark { filled, hollow, faint };

void drawMark(QPainter& p, Mark mark, double radius, QPointF at) {
    switch (mark) {
    case Mark::filled:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        break;
    case Mark::hollow:
        p.setPen(QPen(QColor(70, 70, 70), 1.1));
        p.setBrush(Qt::white);
        break;
    case Mark::faint:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(140, 140, 140));
        break;
    }
    p.drawEllipse(at, radius, radius);
}

// On screen and in PNG each lattice point is a copy of one small drawn image, which is many
// times faster than drawing the circle anew; an SVG gets real circles.
void drawMarks(QPainter& p, Mark mark, double radius, const QVector<QPointF>& points) {
    if (points.isEmpty()) {
        return;
    }
    if (p.paintEngine() != nullptr && p.paintEngine()->type() == QPaintEngine::SVG) {
        for (const QPointF& at : points) {
            drawMark(p, mark, radius, at);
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
    auto it = std::find_if(sprites.begin(), sprites.end(), [&](const Sprite& s) {
        return s.mark == mark && s.radius == radius && s.ratio == ratio;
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
        drawMark(painter, mark, radius, QPointF(side / 2, side / 2));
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

void paintLattice(QPainter& p, const GraphPicture& pic, const PlotView& view) {
    const double spacing = std::min(view.scaleX(), view.scaleY());
    const analysis::Box& r = pic.range();
    if (spacing < minPointSpacing || r.empty()) {
        return;
    }
    // Only the points in sight: at most one per 4 × 4 pixels.
    const std::int64_t i0 = std::max<std::int64_t>(r.x1min, std::ceil(view.left()));
    const std::int64_t i1 = std::min<std::int64_t>(r.x1max, std::floor(view.right()));
    const std::int64_t j0 = std::max<std::int64_t>(r.x2min, std::ceil(view.bottom()));
    const std::int64_t j1 = std::min<std::int64_t>(r.x2max, std::floor(view.top()));
    if (i0 > i1 || j0 > j1) {
        return;
    }
    QVector<QPointF> feasible;
    QVector<QPointF> infeasible;
    for (std::int64_t i = i0; i <= i1; ++i) {
        for (std::int64_t j = j0; j <= j1; ++j) {
            const QPointF at = view.toScreen(static_cast<double>(i), static_cast<double>(j));
            if (pic.constraint(0).contains(i, j) && pic.constraint(1).contains(i, j)) {
                feasible << at;
            } else {
                infeasible << at;
            }
        }
    }
    // Filled and hollow while a ring can be seen; closer, a dark dot and a faint one.
    if (spacing >= 10) {
        const double radius = std::clamp(spacing * 0.14, 2.4, 4.5);
        drawMarks(p, Mark::filled, radius, feasible);
        drawMarks(p, Mark::hollow, radius, infeasible);
    } else {
        drawMarks(p, Mark::filled, 1.5, feasible);
        drawMarks(p, Mark::faint, 0.7, infeasible);
    }
}

bool inView(const PlotView& view, QPointF at) {
    return QRectF(QPointF(-20, -20), view.size() + QSizeF(40, 40)).contains(at);
}

void paintContinuousOptimum(QPainter& p, const GraphPicture& pic, const PlotView& view) {
    const analysis::Analysis& a = pic.analysis();
    if (!a.optimum || (a.parameters.Mx1 == 0 && a.parameters.Mx2 == 0)) {
        return;
    }
    const std::vector<Point>& points = a.optimum->points;
    p.setPen(QPen(continuousColour, 2));
    p.setBrush(Qt::NoBrush);
    if (points.size() == 2) {
        p.setPen(QPen(continuousColour, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(screenOf(view, points[0]), screenOf(view, points[1]));
        p.setPen(QPen(continuousColour, 2));
    }
    for (const Point& point : points) {
        const QPointF at = screenOf(view, point);
        if (!inView(view, at)) {
            continue;
        }
        const double d = 7;
        p.drawPolygon(QPolygonF{at + QPointF(0, -d), at + QPointF(d, 0), at + QPointF(0, d),
                                at + QPointF(-d, 0)});
        // Where it is a point of the run's optimum too, that label says it.
        const bool whole = point.x1.isInteger() && point.x2.isInteger();
        const bool named =
            whole && std::find(pic.run().optimum.begin(), pic.run().optimum.end(),
                               LatticePoint(point.x1.numerator(), point.x2.numerator())) !=
                         pic.run().optimum.end();
        if (!named) {
            p.setPen(continuousColour);
            haloText(p, view, at + QPointF(8, -6), qs(point.text()), Qt::AlignBottom);
            p.setPen(QPen(continuousColour, 2));
        }
    }
}

void paintCuts(QPainter& p, const GraphPicture& pic, const PlotView& view) {
    for (const analysis::RangeCut& cut : pic.analysis().cuts) {
        if (!cut.without || cut.without->points.empty()) {
            continue;
        }
        const Point& best = cut.without->points.front();
        const QPointF at = screenOf(view, best);
        if (!inView(view, at)) {
            continue;
        }
        p.setPen(QPen(cutColour, 1.5, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, 9, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(cutColour);
        p.drawEllipse(at, 3, 3);
        p.setPen(QColor(60, 60, 60));
        // Above the point, reaching towards the middle of the plot.
        const bool rightHalf = at.x() > view.size().width() / 2;
        haloText(p, view, at + QPointF(rightHalf ? 8 : -8, -12),
                 QStringLiteral("%1: ЦФ = %2 без %3")
                     .arg(qs(best.text()), qs(cut.without->value.text()), qs(cut.edgeText)),
                 Qt::AlignBottom | (rightHalf ? Qt::AlignRight : Qt::AlignLeft));
    }
}

void paintLevelLine(QPainter& p, const GraphPicture& pic, const PlotView& view) {
    const GraphRun& run = pic.run();
    const Parameters& q = run.parameters;
    if (!run.maximum || run.optimum.empty() || (q.Mx1 == 0 && q.Mx2 == 0)) {
        return;
    }
    const analysis::HalfPlane level{q.Mx1, q.Mx2, *run.maximum};
    const auto line = visibleLine(view, level);
    if (!line) {
        return;
    }
    p.setPen(QPen(levelColour, 1.5));
    drawDashed(p, *line, 7, 5);

    // The arrow leaves the first optimal point at a right angle to the line as drawn, to the
    // side where the objective grows.
    const QPointF from = view.toScreen(run.optimum.front().first, run.optimum.front().second);
    QPointF n(-line->dy(), line->dx());
    if (q.Mx1 * n.x() / view.scaleX() - q.Mx2 * n.y() / view.scaleY() < 0) {
        n = -n;
    }
    const QPointF tip = from + n / std::hypot(n.x(), n.y()) * 64;
    p.setPen(QPen(levelColour, 2));
    p.drawLine(from, tip);
    p.setBrush(levelColour);
    arrowHead(p, tip, from, 10);
    p.setPen(levelColour);
    haloText(p, view, tip + QPointF(6, 0), QStringLiteral("ЦФ растёт"), Qt::AlignVCenter);
}

void paintIntegerOptimum(QPainter& p, const GraphPicture& pic, const PlotView& view) {
    const GraphRun& run = pic.run();
    std::vector<QPointF> shown;
    std::vector<const LatticePoint*> which;
    for (const LatticePoint& pt : run.optimum) {
        const QPointF at = view.toScreen(pt.first, pt.second);
        if (inView(view, at)) {
            shown.push_back(at);
            which.push_back(&pt);
        }
    }
    for (const QPointF& at : shown) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(at, 5.5, 5.5);
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, 9, 9);
    }
    // Labels while they can be read; the panel lists every point. They stand to the right,
    // or to the left when the arrow of the level line points right.
    if (shown.size() > 24) {
        return;
    }
    const Parameters& q = run.parameters;
    const double gx = q.Mx1 * view.scaleX();
    const double gy = q.Mx2 * view.scaleY();
    const int side = gx > 0 && gx > 2 * std::abs(gy) ? -1 : 1;
    p.setPen(Qt::black);
    QFont bold = p.font();
    bold.setBold(true);
    const QFont plain = p.font();
    p.setFont(bold);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        haloText(p, view, shown[k] + QPointF(side * 13, 0),
                 pointText(which[k]->first, which[k]->second),
                 Qt::AlignVCenter | (side < 0 ? Qt::AlignRight : Qt::AlignLeft));
    }
    p.setFont(plain);
}

void paintMarked(QPainter& p, const PlotView& view, LatticePoint marked) {
    const QPointF at = view.toScreen(marked.first, marked.second);
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(at - QPointF(8, 8), QSizeF(16, 16)));
    p.drawLine(at - QPointF(12, 0), at - QPointF(8, 0));
    p.drawLine(at + QPointF(8, 0), at + QPointF(12, 0));
    p.drawLine(at - QPointF(0, 12), at - QPointF(0, 8));
    p.drawLine(at + QPointF(0, 8), at + QPointF(0, 12));
}

void paintMessage(QPainter& p, const PlotView& view, const QString& text, bool centred) {
    const QRectF area(QPointF(0, 0), view.size());
    const double width = std::min(area.width() - 40, 420.0);
    const QRectF bound = p.boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, text);
    QRectF box = bound.adjusted(-10, -8, 10, 8);
    if (centred) {
        box.moveCenter(area.center());
    } else {
        box.moveTopLeft(QPointF(54, 12));
    }
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(QColor(255, 255, 240, 235));
    p.drawRect(box);
    p.setPen(Qt::black);
    p.drawText(box.adjusted(10, 8, -10, -8), Qt::TextWordWrap, text);
}

} // namespace

GraphPicture::GraphPicture(GraphRun run) : run_(std::move(run)) {
    using Outcome = GraphRun::Outcome;
    switch (run_.outcome) {
    case Outcome::none:
        message_ = QStringLiteral("Здесь будет график задачи. Нажмите «Перебрать» в главном окне "
                                  "или выберите пример в меню «Примеры».");
        summary_ = QStringLiteral("Перебора ещё не было.");
        return;
    case Outcome::cleared:
        message_ = QStringLiteral("Поля очищены: задачи нет. Введите задачу и нажмите «Перебрать» "
                                  "в главном окне или выберите пример в меню «Примеры».");
        summary_ = QStringLiteral("Поля очищены: задачи нет.");
        return;
    case Outcome::refused:
        message_ = qs(run_.error);
        summary_ = qs(run_.error);
        return;
    case Outcome::stopped:
        message_ = qs(run_.error);
        break;
    case Outcome::solved:
        break;
    }
    const Parameters& q = run_.parameters;
    analysis_ = analysis::analyse(q);
    constraints_[0] = analysis::constraint(q, 1);
    constraints_[1] = analysis::constraint(q, 2);
    range_ = analysis::rangeBox(q);

    if (run_.outcome == Outcome::stopped) {
        summary_ = QStringLiteral("Перебор:\n") + runSummary(run_);
    } else {
        summary_ = QStringLiteral("Перебор (целые точки):\n") + runSummary(run_) +
                   QStringLiteral("\n\nБез целочисленности (непрерывная задача):\n") +
                   continuousSummary(*analysis_) + QStringLiteral("\n\nДиапазон:\n") +
                   rangeSummary(*analysis_) + QStringLiteral("\n\n") + legend();
    }

    // Home: the range as a teacher draws it, from the origin when it starts near there, with
    // room for the better points an edge cuts off.
    const double x1a = std::min(q.x1r.first, q.x1r.second);
    const double x1b = std::max(q.x1r.first, q.x1r.second);
    const double x2a = std::min(q.x2r.first, q.x2r.second);
    const double x2b = std::max(q.x2r.first, q.x2r.second);
    QRectF home(QPointF(x1a, x2a), QPointF(x1b, x2b));
    const double w = std::max(home.width(), 1.0);
    const double h = std::max(home.height(), 1.0);
    if (x1a >= 0 && x2a >= 0 && x1a <= w && x2a <= h) {
        home = unite(home, QPointF(0, 0));
    }
    if (showsOptimum()) {
        for (const analysis::RangeCut& cut : analysis_->cuts) {
            if (!cut.without) {
                continue;
            }
            for (const Point& p : cut.without->points) {
                const QPointF at(p.x1.toDouble(), p.x2.toDouble());
                if (std::abs(at.x() - home.center().x()) < 3 * w &&
                    std::abs(at.y() - home.center().y()) < 3 * h) {
                    home = unite(home, at);
                }
            }
        }
    }
    // A range of one row or column, or a single point, still shows whole numbers around it
    // rather than hundredths.
    if (home.width() < 2) {
        const double mid = home.center().x();
        home.setLeft(mid - 1);
        home.setRight(mid + 1);
    }
    if (home.height() < 2) {
        const double mid = home.center().y();
        home.setTop(mid - 1);
        home.setBottom(mid + 1);
    }
    const double mx = home.width() * 0.06;
    const double my = home.height() * 0.06;
    home_ = home.adjusted(-mx, -my, mx, my);
}

std::optional<analysis::PointCheck> GraphPicture::check(std::int16_t x1, std::int16_t x2) const {
    if (!analysis_) {
        return std::nullopt;
    }
    const std::optional<std::int16_t> maximum =
        showsOptimum() ? run_.maximum : std::optional<std::int16_t>();
    return analysis::checkPoint(run_.parameters, maximum, x1, x2);
}

QString GraphPicture::tooltip(std::int16_t x1, std::int16_t x2) const {
    const auto c = check(x1, x2);
    if (!c) {
        return {};
    }
    return qs(c->line.empty() ? c->limit : c->line);
}

void paintGraph(QPainter& painter, const GraphPicture& picture, const PlotView& view,
                const QFont& font, std::optional<LatticePoint> marked, PaintQuality quality) {
    QPainter& p = painter;
    const bool smooth = quality == PaintQuality::still;
    p.save();
    p.setFont(font);
    // The parts of the plane cover the widget: a frame of a gesture paints its white with them.
    const bool whiteInParts = !smooth && picture.hasGeometry();
    if (!whiteInParts) {
        p.fillRect(QRectF(QPointF(0, 0), view.size()), Qt::white);
    }
    if (picture.hasGeometry()) {
        p.setRenderHint(QPainter::Antialiasing, smooth);
        paintConstraints(p, picture, view, smooth, whiteInParts);
        paintRegion(p, picture, view, smooth);
    }
    paintGridAndAxes(p, view, smooth);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    if (picture.hasGeometry()) {
        paintRange(p, picture, view, smooth);
        paintConstraintLines(p, picture, view);
        paintLattice(p, picture, view);
        if (picture.showsOptimum()) {
            paintLevelLine(p, picture, view);
            paintCuts(p, picture, view);
            paintContinuousOptimum(p, picture, view);
            paintIntegerOptimum(p, picture, view);
        }
        paintConstraintLabels(p, picture, view);
        if (marked) {
            paintMarked(p, view, *marked);
        }
    }
    if (!picture.message().isEmpty()) {
        paintMessage(p, view, picture.message(), !picture.hasGeometry());
    }
    p.restore();
}

} // namespace zv::ui
