/*
 * Keeps a run beside the description worked out from it, and passes on the description's texts as
 * QString, its home area as QRectF and the whole of it to paintPicture. Overlays and stability
 * switches change the description in place, so later paints show them without the run being worked
 * out again.
 */
#include "ui/graph/graph_picture.h"

#include "analysis/texts.h"
#include "screens/run_picture.h"
#include "ui/shared/qt_text.h"

#include <QPainter>

namespace zv::ui {

GraphPicture::GraphPicture(const GraphRun& run) : run_(run), picture_(screens::pictureOfRun(run)) {}

void GraphPicture::setOverlays(std::vector<analysis::Overlay> overlays) {
    picture_.overlays = std::move(overlays);
}

// Sets flags only; nothing is repainted here, so the caller has to update the plot.
void GraphPicture::showStability(bool hull, bool limits) {
    picture_.stability.showHull = hull;
    picture_.stability.showLimits = limits;
}

QRectF GraphPicture::home() const {
    const analysis::Area& h = picture_.home;
    return {h.x1, h.x2, h.width, h.height};
}

QString GraphPicture::message() const {
    return qs(picture_.message);
}

QString GraphPicture::summary() const {
    return qs(picture_.summary);
}

QString GraphPicture::verdicts() const {
    return qs(picture_.verdicts);
}

// Without a legend the corners are withheld too: the window hides its box on an empty string.
QString GraphPicture::legend() const {
    if (picture_.legend.empty()) {
        return {};
    }
    return qs(picture_.corners + "\n\n" + analysis::texts::legendHeading() + "\n" +
              picture_.legend);
}

std::optional<analysis::PointCheck> GraphPicture::check(std::int16_t x1, std::int16_t x2) const {
    return picture_.check(x1, x2);
}

QString GraphPicture::tooltip(std::int16_t x1, std::int16_t x2) const {
    return qs(picture_.tooltip(x1, x2));
}

void paintGraph(QPainter& painter, const GraphPicture& picture, const PlotView& view,
                const QFont& font, std::optional<LatticePoint> marked, PaintQuality quality) {
    paintPicture(painter, picture.description(), view, font, marked, quality);
}

} // namespace zv::ui
