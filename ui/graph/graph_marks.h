// The marks of the picture painted with Qt: the lattice points, both optima, the level line,
// the rings and another method's points; graph_painter paints the plane, lines and texts.
#pragma once

#include "analysis/picture.h"
#include "analysis/picture_layout.h"

#include <QColor>
#include <QPen>
#include <QPointF>

class QPainter;

namespace zv::ui {

inline QPointF screenOf(const analysis::PlotFrame& f, double x1, double x2) {
    return {f.screenX(x1), f.screenY(x2)};
}
inline QPointF screenOf(const analysis::PlotFrame& f, const analysis::Point& p) {
    return screenOf(f, p.x1.toDouble(), p.x2.toDouble());
}
inline QPointF screenOf(const analysis::PlotFrame& f, LatticePoint p) {
    return screenOf(f, p.first, p.second);
}

// A pen of the style's dashes; Qt counts them in widths of the pen.
QPen dashedPen(const QColor& colour, double width, const analysis::Dashes& dashes);
void arrowHead(QPainter& p, QPointF tip, QPointF from, double size);

void paintLattice(QPainter& p, const analysis::Picture& pic, const analysis::PlotFrame& f);
void paintLevelLine(QPainter& p, const analysis::Picture& pic, const analysis::PlotFrame& f);
void paintCutRings(QPainter& p, const analysis::Picture& pic, const analysis::PlotFrame& f);
void paintContinuousOptimum(QPainter& p, const analysis::Picture& pic,
                            const analysis::PlotFrame& f);
void paintIntegerOptimum(QPainter& p, const analysis::Picture& pic, const analysis::PlotFrame& f);
void paintOverlayPoints(QPainter& p, const analysis::Picture& pic, const analysis::PlotFrame& f);
void paintMarked(QPainter& p, const analysis::PlotFrame& f, LatticePoint marked);

} // namespace zv::ui
