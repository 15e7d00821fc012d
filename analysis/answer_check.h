// «Проверить мой ответ»: a student's value and point(s) against the problem's exact answers, and
// one or two Russian sentences on what went wrong, naming the classic mistakes by name (a
// rounded continuous optimum, the continuous optimum itself) without giving the answer away.
#pragma once

#include "analysis/geometry.h"
#include "analysis/rational.h"
#include "core/parameters.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zv::analysis {

// What the student typed, read: the value (if any) and the points, exact.
struct TypedAnswer {
    std::optional<Rational> value;
    std::vector<Point> points;
};

// A typed number: "12", "-3", "3/2", "1,5" or "1.5". Nothing when the text is not one.
std::optional<Rational> readTypedNumber(std::string_view text);
// The value box: empty text is no value; otherwise a number, or the Russian reason it is not.
std::variant<std::optional<Rational>, std::string> readTypedValue(std::string_view text);
// The points box: "(4; 0), (3; 1)", "(4, 0)", "4 0" or "4; 0"; inside parentheses with a
// semicolon a comma is a decimal comma. The points, or the Russian reason they cannot be read.
std::variant<std::vector<Point>, std::string> readTypedPoints(std::string_view text);

enum class AnswerVerdict {
    right,             // the value and every optimal point
    nothingTyped,      // neither a value nor a point
    noSolution,        // the problem has no feasible lattice point at all
    notInteger,        // a point with a fractional coordinate that is no continuous optimum
    continuousGiven,   // the continuous optimum (its point or its value) instead of the integer one
    outOfRange,        // a point outside the ranges of x1 and x2
    breaksConstraint,  // a point that breaks a constraint
    valueMismatch,     // the value is not the objective at the point
    roundedContinuous, // a rounding of the continuous optimum that is not optimal
    notOptimal,        // a feasible point that is not optimal
    severalOptima,     // optimal points, but not all of them
    missingValue,      // every optimal point, no value
    valueTooLarge,     // a value alone, above the maximum
    valueTooSmall,     // a value alone, below the maximum
    valueRight,        // a value alone, the maximum: the points are missing
};

struct AnswerCheck {
    AnswerVerdict verdict = AnswerVerdict::nothingTyped;
    std::string text; // one or two sentences
};

AnswerCheck checkAnswer(const Parameters& p, const TypedAnswer& typed);

// «Показать ответ»: the integer optimum with all its points and the continuous one.
std::string answerText(const Parameters& p);

} // namespace zv::analysis
