// The picture painted with Qt: the analysis says what is drawn, its style table how, and its
// layout where the texts stand; this draws it into any paint device (the window, a PNG, an
// SVG, a PDF page).
#pragma once

#include "analysis/picture.h"
#include "analysis/picture_layout.h"
#include "analysis/picture_style.h"
#include "ui/graph/plot_view.h"

#include <QColor>
#include <QFont>
#include <optional>
#include <vector>

class QPainter;

namespace zv::ui {

QColor qColour(analysis::Colour colour);
// The contrast of two colours, 1 … 21: text needs 4.5 or more.
double contrastRatio(const QColor& a, const QColor& b);

// The view as the analysis maps the plane onto pixels.
analysis::PlotFrame frameOf(const PlotView& view);
// How `font` writes a text, for the layout of the picture.
analysis::TextMeasure measureOf(const QFont& font);

// Where every text of the picture stands in this view, drawn with `font`.
std::vector<analysis::PlacedLabel> placeLabels(const analysis::Picture& picture,
                                               const PlotView& view, const QFont& font);

// How a picture is painted: `still` is the full picture; `moving` draws lines and shapes
// without antialiasing, for the frames of a zoom or a pan, which are soon painted again.
enum class PaintQuality { still, moving };

// Paints the picture as the view shows it into any paint device: the window, a PNG, an SVG, a
// PDF page. `marked` is the point the user checks.
void paintPicture(QPainter& painter, const analysis::Picture& picture, const PlotView& view,
                  const QFont& font, std::optional<LatticePoint> marked,
                  PaintQuality quality = PaintQuality::still);

} // namespace zv::ui
