/*
 * Puts the handout's texts under their headings and finds the sizes at which they fit, trying text
 * sizes from large to small and leaving all measuring to the caller's callbacks.
 */
#include "screens/graph_handout.h"

#include "screens/graph_texts.h"
#include "screens/problem_text.h"
#include "screens/stability_texts.h"

#include <algorithm>
#include <utility>

namespace zv::screens {

GraphHandout graphHandout(const std::optional<Parameters>& problem, std::string verdicts,
                          std::string legend, std::string stability) {
    GraphHandout h;
    h.blocks[0] = {std::string(graph_texts::problemHeading),
                   problem ? problemText(*problem) : std::string(graph_texts::noProblem)};
    h.blocks[1] = {std::string(graph_texts::verdictsHeading), std::move(verdicts)};
    h.blocks[2] = {std::string(graph_texts::legendHeading), std::move(legend)};
    h.stability = {std::string(stability_texts::windowName), std::move(stability)};
    return h;
}

HandoutFit fitHandout(double width, double height, double gap, double aspect,
                      const std::function<double(double points)>& blocksHeight) {
    HandoutFit fit;
    for (;; fit.points -= 0.5) {
        // The picture takes the full width unless the text leaves less height. Text taller than
        // the page makes this negative, which the floor below corrects.
        fit.pictureHeight = std::min(width * aspect, height - blocksHeight(fit.points) - gap);
        if (fit.pictureHeight >= height * handoutPictureShare ||
            fit.points <= handoutSmallestPoints) {
            break;
        }
    }
    // May exceed the room left: on a page 100 high the picture gets at least 20, even if the
    // blocks leave only 10.
    fit.pictureHeight = std::max(fit.pictureHeight, height * handoutPictureFloor);
    return fit;
}

double stabilityPoints(const std::function<bool(double points)>& fits) {
    // Counted in whole half points, so that no step is lost to rounding.
    int halfPoints = 20;
    // Tries 20 down to 13 half points; at 12 the loop ends without asking, so 6 pt is returned
    // whether or not the text fits.
    for (; halfPoints > 12; --halfPoints) {
        if (fits(halfPoints / 2.0)) {
            break;
        }
    }
    return halfPoints / 2.0;
}

} // namespace zv::screens
