/*
 * Candidate problems are drawn at random within the ranges of the settings, put through an ordered
 * list of checks, and kept when they pass. VariantSearch holds the whole state of a search, and
 * its run() does the drawing; generateVariants calls it once to the end, while advance calls it in
 * pieces. The constructor must accept the settings before anything is drawn, because the draw and
 * the narrowing to 16 bits rely on their bounds. answerOf is independent of a search and solves
 * one finished problem by each method.
 */
#include "analysis/variants.h"

#include "analysis/branch_bound.h"
#include "analysis/gomory.h"
#include "analysis/variant_texts.h"
#include "core/texts.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <set>
#include <tuple>

namespace zv::analysis {
namespace {

namespace t = variant_texts;
using zv::texts::fill;

// The cast checks nothing. Callers pass values from ranges settingsFault has accepted, at most 999
// in size, so nothing is cut off.
std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}

bool fractionalBoth(const Point& p) {
    return !p.x1.isInteger() && !p.x2.isInteger();
}

// A point counts when it is feasible and reaches best.value, so any of several tied optima is
// recognised, not just one stored point.
bool latticeOptimal(const Parameters& p, const IntegerOptimum& best, std::int64_t x1,
                    std::int64_t x2) {
    const Box box = rangeBox(p);
    if (x1 < box.x1min || x1 > box.x1max || x2 < box.x2min || x2 > box.x2max) {
        return false;
    }
    return constraint(p, 1).contains(x1, x2) && constraint(p, 2).contains(x1, x2) &&
           std::int64_t{p.Mx1} * x1 + std::int64_t{p.Mx2} * x2 == best.value;
}

std::string rangeText(NumberRange r) {
    return fill(t::rangeWords, {std::to_string(r.low), std::to_string(r.high)});
}

// Empty text means the range is usable. A reversed range is reported before the limits are
// compared: 9 to 1 is called empty, even if an end is also out of bounds.
std::string rangeFault(std::string_view what, NumberRange r, int low, int high) {
    if (r.low > r.high) {
        return fill(t::emptyRange, {what, rangeText(r)});
    }
    if (r.low < low || r.high > high) {
        return fill(t::rangeTooWide, {what, rangeText(r), rangeText({low, high})});
    }
    return {};
}

using Key = std::array<std::int16_t, 8>;

// The ranges of x1 and x2 are left out because they are the same for every candidate of a search.
// Equality is exact: the same two constraints in swapped order usually give another key.
Key keyOf(const Parameters& p) {
    return {p.Mx1,      p.Mx2,      p.f1.first,  p.f1.second,
            p.fl.first, p.f2.first, p.f2.second, p.fl.second};
}

// The property that turns away the largest share of the candidates that come to it: a check
// that rejects everything it sees is the one to name, though an earlier, looser one may reject
// more candidates in number.
Property mostFailing(const std::array<std::int64_t, propertyCount>& reached,
                     const std::array<std::int64_t, propertyCount>& rejected) {
    // Cross-multiplying avoids division. With 600 of 1000 rejected by one check and 300 of 400 by
    // another, 300 * 1000 > 600 * 400, so the second is named. Equal shares go to the larger
    // number of rejections, and with no candidates at all the answer is index 0.
    std::size_t most = 0;
    for (std::size_t i = 1; i < reached.size(); ++i) {
        if (reached[i] == 0) {
            continue;
        }
        // rejected[i] / reached[i] > rejected[most] / reached[most], in whole numbers.
        const bool larger = reached[most] == 0 ||
                            rejected[i] * reached[most] > rejected[most] * reached[i] ||
                            (rejected[i] * reached[most] == rejected[most] * reached[i] &&
                             rejected[i] > rejected[most]);
        if (larger) {
            most = i;
        }
    }
    return static_cast<Property>(most);
}

} // namespace

int VariantRandom::between(NumberRange range) {
    // The subtraction is done in 64 bits so that a wide range cannot overflow int. An empty range
    // with high = low - 1 would give a span of 0 and a division by zero.
    const auto span = static_cast<std::uint64_t>(std::int64_t{range.high} - range.low + 1);
    // The largest multiple of the span below 2^32: draws past it would favour the low values.
    const std::uint64_t whole = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t x = 0;
    do {
        x = static_cast<std::uint32_t>(engine_());
    } while (x >= whole);
    // For 1 to 9 the span is 9 and whole is 4294967292, so only the top four 32-bit values are
    // drawn again. A draw of 20 leaves remainder 2 and gives 3.
    return static_cast<int>(std::int64_t{range.low} + static_cast<std::int64_t>(x % span));
}

std::string settingsFault(const VariantSettings& s) {
    if (s.count < 1 || s.count > maxVariants) {
        return fill(t::badCount, {std::to_string(maxVariants)});
    }
    // All five texts are built before the loop starts, and the first fault in this order is the
    // one reported.
    for (const std::string& f :
         {rangeFault(t::objectiveWords, s.objective, -maxCoefficient, maxCoefficient),
          rangeFault(t::coefficientWords, s.coefficients, -maxCoefficient, maxCoefficient),
          rangeFault(t::rightHandWords, s.rightHandSides, -maxRightHandSide, maxRightHandSide),
          rangeFault(t::x1Words, s.x1, -maxRangeEnd, maxRangeEnd),
          rangeFault(t::x2Words, s.x2, -maxRangeEnd, maxRangeEnd)}) {
        if (!f.empty()) {
            return f;
        }
    }
    // Limits that are switched off are not examined, so their numbers may be anything.
    if (s.branchLimits && (s.branchMin < 1 || s.branchMin > s.branchMax)) {
        return fill(t::badBranchLimits, {std::to_string(s.branchMin), std::to_string(s.branchMax)});
    }
    if (s.gomoryLimit && s.gomoryMax < 0) {
        return std::string(t::badGomoryLimit);
    }
    return {};
}

std::optional<ContinuousOptimum> continuousOptimum(const Parameters& p) {
    const Polygon region = clip(rangeBox(p), {constraint(p, 1), constraint(p, 2)});
    if (region.vertices.empty()) {
        return std::nullopt;
    }
    // The list of points starts empty because the loop visits the first corner again and adds it
    // there.
    ContinuousOptimum best{valueAt(p.Mx1, p.Mx2, region.vertices.front()), {}};
    for (const Point& corner : region.vertices) {
        const Rational v = valueAt(p.Mx1, p.Mx2, corner);
        // A larger value discards the earlier ties, and the equality test below then adds the
        // corner itself. Corner values 5, 8, 8, 3 leave the two corners worth 8. Comparing for
        // equality is sound because the values are exact fractions.
        if (v > best.value) {
            best = {v, {}};
        }
        if (v == best.value) {
            best.points.push_back(corner);
        }
    }
    return best;
}

bool hasProperty(const Parameters& p, const VariantSettings& s, Property property) {
    switch (property) {
    case Property::feasible:
        return integerOptimum(p, rangeBox(p)).has_value();
    case Property::distinct:
        return true;
    case Property::fractional: {
        const auto c = continuousOptimum(p);
        // Two optimal corners mean a whole optimal edge, which fails here even if both ends are
        // fractional.
        return c && c->points.size() == 1 && fractionalBoth(c->points.front());
    }
    case Property::optimumCount: {
        const auto best = integerOptimum(p, rangeBox(p));
        if (!best) {
            return false;
        }
        // An infeasible problem fails even for `any`.
        return s.optimumCount == OptimumCount::any ||
               (s.optimumCount == OptimumCount::unique ? best->count == 1 : best->count >= 2);
    }
    case Property::roundingMisses: {
        const auto best = integerOptimum(p, rangeBox(p));
        const auto c = continuousOptimum(p);
        if (!best || !c) {
            return false;
        }
        // Every tied corner is tried with each combination of rounding down and up: (5/2, 13/4)
        // gives (2, 3), (2, 4), (3, 3) and (3, 4). One hit is enough to fail. A whole coordinate
        // rounds to itself both ways, so a lattice corner fails the property.
        for (const Point& corner : c->points) {
            for (const std::int64_t x1 : {corner.x1.floor(), corner.x1.ceil()}) {
                for (const std::int64_t x2 : {corner.x2.floor(), corner.x2.ceil()}) {
                    if (latticeOptimal(p, *best, x1, x2)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }
    case Property::branchSubproblems: {
        // The cap is one above the limit, so that a tree of exactly branchMax subproblems can
        // finish while a larger one is cut short instead of being solved in full.
        const BranchAndBound b = branchAndBound(p, {}, s.branchMax + 1);
        const auto solved = static_cast<int>(b.order.size());
        return !b.stoppedAtCap && solved >= s.branchMin && solved <= s.branchMax;
    }
    case Property::gomoryCuts: {
        // The limit is also handed to the method, so no work goes into cuts past it. A limit of 0
        // asks for a whole optimum without any cut.
        const GomoryRun run = solveGomory(p, std::nullopt, {.cuts = s.gomoryMax});
        return run.outcome == GomoryOutcome::Integer &&
               static_cast<int>(run.cuts.size()) <= s.gomoryMax;
    }
    }
    return false;
}

std::string propertyName(Property property, const VariantSettings& s) {
    switch (property) {
    case Property::feasible:
        return std::string(t::feasibleName);
    case Property::distinct:
        return std::string(t::distinctName);
    case Property::fractional:
        return std::string(t::fractionalName);
    case Property::optimumCount:
        // `any` would also get the unique name, but the constructor adds no check for it, so a
        // search does not report it.
        return std::string(s.optimumCount == OptimumCount::several ? t::severalName
                                                                   : t::uniqueName);
    case Property::roundingMisses:
        return std::string(t::roundingName);
    case Property::branchSubproblems:
        return fill(t::branchName, {std::to_string(s.branchMin), std::to_string(s.branchMax)});
    case Property::gomoryCuts:
        return fill(t::gomoryName, {std::to_string(s.gomoryMax)});
    }
    return {};
}

Generation generateVariants(const VariantSettings& s, const VariantProgress& progress,
                            const std::atomic<bool>* cancel, GenerationBudget budget) {
    VariantSearch search(s, budget);
    // With this piece size the call returns only once the search has ended, so the result taken is
    // final.
    search.run(std::numeric_limits<std::int64_t>::max(), progress, cancel);
    return search.take();
}

VariantSearch::VariantSearch(const VariantSettings& s, GenerationBudget budget)
    : s_(s), budget_(budget), random_(s.seed) {
    // Bad settings end the search here; run() then draws nothing, and the status and message stay
    // as set.
    g_.message = settingsFault(s);
    if (!g_.message.empty()) {
        g_.status = GenerationStatus::badSettings;
        ended_ = true;
        return;
    }
    // The checks are added in enum order and run() stops at the first failure. Reordering them
    // would not change which candidates pass, but it would change the counts that choose the
    // reported property.
    checks_.push_back(Property::feasible);
    if (s.distinct) {
        checks_.push_back(Property::distinct);
    }
    if (s.fractional) {
        checks_.push_back(Property::fractional);
    }
    if (s.optimumCount != OptimumCount::any) {
        checks_.push_back(Property::optimumCount);
    }
    if (s.roundingMisses) {
        checks_.push_back(Property::roundingMisses);
    }
    if (s.branchLimits) {
        checks_.push_back(Property::branchSubproblems);
    }
    if (s.gomoryLimit) {
        checks_.push_back(Property::gomoryCuts);
    }
}

bool VariantSearch::advance(std::int64_t candidates) {
    return run(candidates, {}, nullptr);
}

bool VariantSearch::run(std::int64_t candidates, const VariantProgress& progress,
                        const std::atomic<bool>* cancel) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    // Each piece adds its own time to spent_ on leaving, and the result tells the caller whether
    // to go on.
    const auto endPiece = [&] {
        spent_ += Clock::now() - start;
        return !ended_;
    };
    for (std::int64_t drawn = 0; !ended_ && static_cast<int>(g_.variants.size()) < s_.count;) {
        // The budget is tested before the piece size, so a piece that uses up the last attempt
        // ends the search itself. The clock is first read after 63 candidates for a variant.
        if (attempt_ >= budget_.attempts ||
            // A whole 64 candidates between looks at the clock: reading it costs as much as
            // the cheap checks.
            (attempt_ % 64 == 63 && spent_ + (Clock::now() - start) > budget_.time)) {
            // These counts cover the whole search, not just the variant that could not be found.
            g_.failing = mostFailing(reached_, rejected_);
            g_.status = GenerationStatus::impossible;
            g_.message = fill(t::impossible, {std::to_string(g_.variants.size() + 1),
                                              propertyName(*g_.failing, s_)});
            ended_ = true;
            break;
        }
        if (drawn == candidates) {
            return endPiece();
        }
        // Relaxed order is enough because the flag guards no other data. Variants already found
        // are kept.
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
            g_.status = GenerationStatus::cancelled;
            g_.message = std::string(t::cancelled);
            ended_ = true;
            break;
        }
        ++drawn;
        ++attempt_;
        Parameters p;
        p.x1r = {i16(s_.x1.low), i16(s_.x1.high)};
        p.x2r = {i16(s_.x2.low), i16(s_.x2.high)};
        // The eight draws happen in a fixed order, since braces evaluate left to right. Moving
        // one, or drawing inside ordinary function arguments, would change the set a seed gives.
        // The checks use no random numbers, so ticking a property only filters the same sequence.
        p.Mx1 = i16(random_.between(s_.objective));
        p.Mx2 = i16(random_.between(s_.objective));
        p.f1 = {i16(random_.between(s_.coefficients)), i16(random_.between(s_.coefficients))};
        p.fl.first = i16(random_.between(s_.rightHandSides));
        p.f2 = {i16(random_.between(s_.coefficients)), i16(random_.between(s_.coefficients))};
        p.fl.second = i16(random_.between(s_.rightHandSides));
        ++g_.candidates;
        // The search stops at the first failing check, so a candidate failing the third raises
        // three reached_ counts and one rejected_ count.
        const auto failed = std::find_if(checks_.begin(), checks_.end(), [&](Property c) {
            ++reached_[static_cast<std::size_t>(c)];
            return c == Property::distinct ? seen_.count(keyOf(p)) != 0 : !hasProperty(p, s_, c);
        });
        if (failed != checks_.end()) {
            ++rejected_[static_cast<std::size_t>(*failed)];
            continue;
        }
        // Only kept problems are remembered, so `distinct` compares a candidate with the set and
        // not with rejected ones.
        seen_.insert(keyOf(p));
        g_.variants.push_back(p);
        // The next variant gets a full budget of attempts and time. Restarting the clock matters
        // too, or this variant's time would be charged to the next.
        attempt_ = 0;
        spent_ = {};
        start = Clock::now();
        if (progress) {
            progress(static_cast<int>(g_.variants.size()), s_.count);
        }
    }
    // Reaching the count also arrives here, with the status still at its default, done.
    ended_ = true;
    return endPiece();
}

VariantAnswer answerOf(const Parameters& p) {
    VariantAnswer a;
    a.integer = integerOptimum(p, rangeBox(p));
    a.continuous = continuousOptimum(p);
    const BranchAndBound b = branchAndBound(p);
    a.subproblems = static_cast<int>(b.order.size());
    a.branchValue = b.recordValue;
    a.branchX1 = b.recordX1;
    a.branchX2 = b.recordX2;
    const GomoryRun run = solveGomory(p, std::nullopt);
    // Any other outcome leaves gomoryCuts empty, so an unfinished run is not mistaken for one that
    // needed 0 cuts.
    if (run.outcome == GomoryOutcome::Integer) {
        a.gomoryCuts = static_cast<int>(run.cuts.size());
    }
    return a;
}

} // namespace zv::analysis
