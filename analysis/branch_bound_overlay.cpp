/*
 * Builds the drawing for one step from a finished search, without solving anything again. It takes
 * the stored region and optimum of the step's subproblem, walks up the parents to rebuild the
 * strips cut away, and replays the steps so far to find the record.
 */
#include "analysis/branch_bound_overlay.h"

#include "analysis/problem_analysis.h"
#include "analysis/texts.h"
#include "core/runtime.h"
#include "core/texts.h"

namespace zv::analysis {

std::vector<Overlay> overlayOfStep(const BranchAndBound& b, int step) {
    if (step < 1 || step > static_cast<int>(b.order.size())) {
        return {};
    }
    const Parameters& p = b.parameters;
    const HalfPlane rows[] = {constraint(p, 1), constraint(p, 2)};
    const Subproblem& s = b.node(b.order[static_cast<std::size_t>(step - 1)]);
    Overlay o;
    o.hidesRegion = true;
    if (!s.region.vertices.empty()) {
        o.areas.push_back({s.region, OverlayArea::Fill::region});
    }
    // Each branching on the path removed the open strip k < x_j < k + 1 of its subproblem.
    for (const Subproblem* at = &s; at->parent != 0; at = &b.node(at->parent)) {
        const Subproblem& parent = b.node(at->parent);
        const BranchBound& bound = *at->bound;
        // The lower branch stores k and the upper one k + 1, so x1 >= 4 gives k = 3 and the strip
        // from 3 to 4.
        const std::int64_t k = bound.upper ? bound.value : bound.value - 1;
        Box strip = parent.box;
        (bound.variable == 1 ? strip.x1min : strip.x2min) = k;
        (bound.variable == 1 ? strip.x1max : strip.x2max) = k + 1;
        Polygon removed = clip(strip, rows);
        // A strip clipped to nothing, a point or a segment has no area to hatch.
        if (removed.shape() == Shape::Polygon) {
            o.areas.push_back({std::move(removed), OverlayArea::Fill::hatched});
        }
    }
    if (s.point) {
        o.points.push_back(
            {*s.point, OverlayPoint::Mark::diamond,
             zv::texts::fill(texts::subproblemLabel, {formatPlain(s.number), s.value->text()})});
    }
    // The record after this step.
    const Subproblem* record = nullptr;
    // Each new record beats the one before, so the last one up to and including this step is the
    // one that stands.
    for (int k = 0; k < step; ++k) {
        const Subproblem& t = b.node(b.order[static_cast<std::size_t>(k)]);
        if (t.newRecord) {
            record = &t;
        }
    }
    if (record != nullptr) {
        o.points.push_back({*record->point, OverlayPoint::Mark::record,
                            zv::texts::fill(texts::recordLabel, {record->value->text()})});
    }
    return {o};
}

} // namespace zv::analysis
