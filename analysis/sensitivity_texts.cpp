/*
 * Turns a finished stability analysis into the report's text; the only analysis it starts itself
 * is the one `forRun` requests for a run's problem. The report grows in one string that the
 * line-writing helpers append to by reference. Each of them puts the newline before its line, so
 * the heading has to come first and the text ends without a newline. The continuous part precedes
 * the integer one, and both describe their coefficient ranges through the same helper. Sentences
 * are templates filled by position, so the order of the values in each list must match the
 * template's %1, %2 and so on.
 */
#include "analysis/sensitivity_texts.h"

#include "core/runtime.h"
#include "core/texts.h"

#include <cstdlib>

namespace zv::analysis::sensitivity_texts {
namespace {

using zv::texts::fill;

std::string plain(std::int64_t v) {
    return formatPlain(v);
}

// "2x1 + x2", "-x1 - 3x2", "0".
std::string linear(std::int64_t a1, std::int64_t a2) {
    std::string out;
    const auto term = [&](std::int64_t a, const char* name) {
        if (a == 0) {
            return;
        }
        // What is already written decides the form of the sign, not which variable this is: with
        // a1 = 0 the x2 term leads, so (0, -3) gives "-3x2", while (2, -3) gives "2x1 - 3x2".
        if (out.empty()) {
            out += a < 0 ? "-" : "";
        } else {
            out += a < 0 ? " - " : " + ";
        }
        // The sign is already out, so only the magnitude follows, and a magnitude of 1 is dropped:
        // "x1", not "1x1".
        const std::int64_t m = std::llabs(a);
        out += (m == 1 ? std::string() : plain(m)) + name;
    };
    term(a1, "x1");
    term(a2, "x2");
    return out.empty() ? "0" : out;
}

std::string pointText(const WholePoint& q) {
    return Point{q.first, q.second}.text();
}

// The direction is carried by the verb, so a negative change is negated before printing: -3 reads
// as "falls by 3", never "falls by -3".
std::string change(const Rational& r) {
    if (r == Rational(0)) {
        return std::string(stays);
    }
    return r > Rational(0) ? fill(grows, {r.text()}) : fill(falls, {(-r).text()});
}

// A missing end means unbounded that way, so the four combinations of ends need four different
// phrases.
std::string rangeWords(const std::optional<Rational>& lo, const std::optional<Rational>& hi) {
    if (lo && hi) {
        return fill(rangeFromTo, {lo->text(), hi->text()});
    }
    if (lo) {
        return fill(rangeFrom, {lo->text()});
    }
    return hi ? fill(rangeTo, {hi->text()}) : std::string(rangeAny);
}

std::string slopeText(const RangeEnd& e) {
    return e.slope ? fill(slopeWords, {e.slope->text()}) : std::string(verticalWords);
}

// The lines of one coefficient's range. `continuous` names corners, else lattice points.
void coefficientLines(std::string& out, const CoefficientRange& r, bool first,
                      const std::string& optimum, std::int64_t other, bool continuous) {
    const std::string name = first ? "Mx1" : "Mx2";
    const std::string otherName = std::string(first ? "Mx2" : "Mx1") + " = " + plain(other);
    const std::string price(first ? priceOfX1 : priceOfX2);
    const auto word = [&](const Point& q) {
        return fill(continuous ? vertexWord : pointWord, {q.text()});
    };
    const Rational current(r.current);
    // An end equal to the current value leaves no room to move that way without losing the present
    // set of optimal points, so the sentence about a tie replaces the range. Each optional is
    // tested before its value is read. The lines for both ends follow in either case.
    if ((r.lower && r.lower->value == current) || (r.upper && r.upper->value == current)) {
        out += "\n" + fill(coefficientFixed, {name, plain(r.current), otherName});
    } else {
        out += "\n" + fill(coefficientRange,
                           {name, plain(r.current),
                            rangeWords(r.lower ? std::optional(r.lower->value) : std::nullopt,
                                       r.upper ? std::optional(r.upper->value) : std::nullopt),
                            otherName, optimum});
    }
    if (r.upper) {
        out += "\n" + fill(upperEnd, {r.upper->value.text(), price, word(r.upper->next), name,
                                      slopeText(*r.upper)});
    } else {
        out += "\n" + fill(noUpperEnd, {price});
    }
    if (r.lower) {
        out += "\n" + fill(lowerEnd, {r.lower->value.text(), price, word(r.lower->next), name,
                                      slopeText(*r.lower)});
    } else {
        out += "\n" + fill(noLowerEnd, {price});
    }
}

// A constraint is named with its number, left side and limit, so coefficients (2, 1) with limit 8
// read "2x1 + x2 ≤ 8"; a range bound needs only its value.
std::string limitName(const Parameters& p, Limit l) {
    switch (l) {
    case Limit::Constraint1:
        return fill(constraintName, {"1", linear(p.f1.first, p.f1.second), plain(p.fl.first)});
    case Limit::Constraint2:
        return fill(constraintName, {"2", linear(p.f2.first, p.f2.second), plain(p.fl.second)});
    case Limit::X1Start:
        return fill(x1StartName, {plain(p.x1r.first)});
    case Limit::X1End:
        return fill(x1EndName, {plain(p.x1r.second)});
    case Limit::X2Start:
        return fill(x2StartName, {plain(p.x2r.first)});
    case Limit::X2End:
        return fill(x2EndName, {plain(p.x2r.second)});
    }
    // Reached only by a value outside the enumeration, since each named limit returns above.
    return {};
}

std::string limitList(const Parameters& p, const std::vector<Limit>& limits) {
    std::string out;
    for (const Limit l : limits) {
        out += (out.empty() ? "" : ", ") + limitName(p, l);
    }
    return out;
}

// The first three cases end the section with one sentence, because they have no ranges or prices
// to list. The other cases need at least one point in `optimum`, as its front is read unchecked.
void continuousLines(std::string& out, const Parameters& p, const ContinuousSensitivity& c) {
    using Case = ContinuousSensitivity::Case;
    out += "\n" + std::string(continuousHeading);
    switch (c.kind) {
    case Case::Empty:
        out += "\n" + std::string(emptyRegion);
        return;
    case Case::OnePoint:
        out += "\n" + fill(onePointRegion, {c.optimum.front().text()});
        return;
    case Case::ZeroObjective:
        out += "\n" + std::string(zeroObjective);
        return;
    case Case::Corner:
        out += "\n" + fill(cornerOptimum,
                           {c.value.text(), c.optimum.front().text(), limitList(p, c.binding)});
        break;
    case Case::Edge:
        out += "\n" + fill(edgeOptimum, {c.value.text(), c.optimum.front().text(),
                                         c.optimum.back().text(), limitList(p, c.binding)});
        break;
    }
    if (c.degenerate) {
        out += "\n" + std::string(degenerateCorner);
    }
    // Only Corner and Edge get past the switch, so a two-way choice is enough.
    const std::string optimum =
        c.kind == Case::Corner
            ? fill(vertexStays, {c.optimum.front().text()})
            : fill(edgeStays, {c.optimum.front().text(), c.optimum.back().text()});
    // Each range holds with the other coefficient fixed, so the other one's value is passed along
    // to be named in the sentence.
    coefficientLines(out, c.mx1, true, optimum, p.Mx2, true);
    coefficientLines(out, c.mx2, false, optimum, p.Mx1, true);
    if (c.region != Shape::Polygon) {
        out += "\n" + std::string(segmentRegion);
        return;
    }
    // Leaving before the heading keeps it from standing over an empty list.
    if (c.prices.empty()) {
        return;
    }
    out += "\n" + std::string(pricesHeading);
    for (const ShadowPrice& s : c.prices) {
        const bool constraint = s.limit == Limit::Constraint1 || s.limit == Limit::Constraint2;
        const std::string name = limitName(p, s.limit);
        // Tested before `binding`, since two different prices cannot be given as one number.
        // `down` is the loss per unit of decrease, hence the minus: up = 0 and down = 3 read as no
        // change on an increase and a fall by 3 on a decrease.
        if (s.up != s.down) {
            out += "\n" + fill(twoPrices, {name, change(s.up), change(-s.down)});
        } else if (s.binding) {
            out += "\n" + fill(constraint ? bindingPrice : bindingBound,
                               {name, s.up.text(), change(s.up)});
        } else {
            out += "\n" + fill(constraint ? slackPrice : slackBound, {name, s.slack.text()});
        }
        // Independent of the branch above, so a slack constraint with a known range gets this line
        // too; bounds on x1 and x2 never do.
        if (constraint && s.rangeKnown) {
            out += "\n" + fill(priceHolds, {s.up.text(), rangeWords(s.from, s.to)});
        }
    }
    if (c.kind == Case::Edge) {
        out += "\n" + std::string(edgeNoRanges);
    }
}

std::string stepText(const LimitStep& step) {
    if (!step.best) {
        return std::string(stepNone);
    }
    // A present `best` with any other count is worded as several optima, with `point` as the one
    // shown.
    if (step.best->count == 1) {
        return fill(stepOptimum, {plain(step.best->value), pointText(step.best->point)});
    }
    return fill(stepOptima,
                {plain(step.best->value), plain(step.best->count), pointText(step.best->point)});
}

void integerLines(std::string& out, const Parameters& p, const IntegerSensitivity& s) {
    out += "\n" + std::string(integerHeading);
    if (!s.feasible) {
        out += "\n" + std::string(noLatticePoints);
        return;
    }
    if (s.zeroObjective) {
        out += "\n" + std::string(integerZero);
        return;
    }
    std::string optimum;
    // Any size but 1 is treated as an edge whose ends are the front and back of `face`, so a
    // feasible, nonzero objective must come with a nonempty `face`.
    if (s.face.size() == 1) {
        out += "\n" + fill(integerOnePoint, {plain(s.value), pointText(s.face.front())});
        optimum = fill(pointStays, {pointText(s.face.front())});
    } else {
        out += "\n" + fill(integerFace, {plain(s.value), plain(s.count), pointText(s.face.front()),
                                         pointText(s.face.back())});
        optimum = std::string(pointsStay);
    }
    out += "\n" + fill(hullSize, {plain(static_cast<std::int64_t>(s.hull.size()))});
    coefficientLines(out, s.mx1, true, optimum, p.Mx2, false);
    coefficientLines(out, s.mx2, false, optimum, p.Mx1, false);
    // `which` both selects the range and is printed as the constraint's number.
    for (int which = 1; which <= 2; ++which) {
        const IntegerLimitRange& r = which == 1 ? s.fl1 : s.fl2;
        out += "\n" +
               fill(limitRange, {plain(which), plain(r.current),
                                 rangeWords(Rational(r.from),
                                            r.to ? std::optional(Rational(*r.to)) : std::nullopt),
                                 optimum});
        // The lower end always exists here, unlike the upper one. With from = 7 the line names 7
        // as the end and describes the answer at 6.
        out += "\n" + fill(limitBelow, {plain(r.from), plain(r.below.at), stepText(r.below)});
        // Both optionals are dereferenced below, so both must be present; otherwise the line says
        // that no better point appears.
        if (r.to && r.above) {
            out += "\n" + fill(limitAbove, {plain(*r.to), plain(r.above->at), stepText(*r.above)});
        } else {
            out += "\n" + std::string(limitNoAbove);
        }
    }
}

} // namespace

std::string report(const Sensitivity& s) {
    const Parameters& p = s.parameters;
    std::string out = fill(heading, {linear(p.Mx1, p.Mx2)});
    continuousLines(out, p, s.continuous);
    integerLines(out, p, s.integer);
    return out;
}

} // namespace zv::analysis::sensitivity_texts

namespace zv::analysis::sensitivity_texts {

// The analysis is computed afresh from the run's parameters and takes nothing from the run's own
// answer, so a stopped run still gets a whole report, with the notice on a line before it. Other
// outcomes return before any analysis is done.
std::string forRun(const RunFacts& run) {
    using Outcome = RunFacts::Outcome;
    if (run.outcome != Outcome::solved && run.outcome != Outcome::stopped) {
        return std::string(noProblem);
    }
    const std::string text = report(sensitivity(run.parameters));
    return run.outcome == Outcome::stopped ? std::string(runStopped) + "\n" + text : text;
}

} // namespace zv::analysis::sensitivity_texts
