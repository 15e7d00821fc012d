/*
 * Puts a problem's parameters into readable lines: the objective, two constraints and the ranges.
 * Small helpers write numbers and sums with a proper minus sign, the line templates take them in,
 * and the lines are then joined into a text or into a picture's description with the verdicts
 * after it.
 */
#include "screens/problem_text.h"

#include "core/texts.h"
#include "screens/graph_texts.h"

#include <cstdlib>

namespace zv::screens {
namespace {

namespace t = graph_texts;

// A minus sign, not a hyphen, as a textbook prints it.
std::string number(int value) {
    // The sign is written apart because to_string would print a hyphen.
    return value < 0 ? "−" + std::to_string(-value) : std::to_string(value);
}

// The first term carries its sign directly, a later one as an operator with spaces: -3 gives
// "−3·x1" or " − 3·x2". Coefficients 0 and 1 are written out too. Widening to int lets even -32768
// have an absolute value.
std::string signedTerm(std::int16_t coefficient, const char* variable, bool first) {
    const std::string term =
        std::to_string(std::abs(static_cast<int>(coefficient))) + "·" + variable;
    if (first) {
        return coefficient < 0 ? "−" + term : term;
    }
    return (coefficient < 0 ? " − " : " + ") + term;
}

// For 2 and -3 this gives "2·x1 − 3·x2".
std::string linear(std::int16_t a, std::int16_t b) {
    return signedTerm(a, "x1", true) + signedTerm(b, "x2", false);
}

} // namespace

std::vector<std::string> problemLines(const Parameters& q) {
    return {
        zv::texts::fill(t::objectiveLine, {linear(q.Mx1, q.Mx2)}),
        zv::texts::fill(t::constraintLine, {linear(q.f1.first, q.f1.second), number(q.fl.first)}),
        zv::texts::fill(t::constraintLine, {linear(q.f2.first, q.f2.second), number(q.fl.second)}),
        zv::texts::fill(t::rangeLine, {number(q.x1r.first), number(q.x1r.second),
                                       number(q.x2r.first), number(q.x2r.second)}),
    };
}

std::string problemText(const Parameters& problem) {
    std::string text;
    for (const std::string& line : problemLines(problem)) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

std::optional<Parameters> problemOf(const analysis::RunFacts& run) {
    using Outcome = analysis::RunFacts::Outcome;
    // These two outcomes count as having no problem, whatever the run's parameters hold.
    if (run.outcome == Outcome::none || run.outcome == Outcome::cleared) {
        return std::nullopt;
    }
    return run.parameters;
}

std::string pictureDescription(const std::optional<Parameters>& problem,
                               std::string_view verdicts) {
    std::string text = std::string(t::problemHeading) + ":\n" +
                       (problem ? problemText(*problem) : std::string(t::noProblem));
    // Without verdicts the text ends after the problem, with no blank lines trailing.
    if (!verdicts.empty()) {
        text += "\n\n" + std::string(verdicts);
    }
    return text;
}

} // namespace zv::screens
