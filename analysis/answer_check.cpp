/*
 * Turns typed text into exact fractions and grades it against the optima computed from the
 * problem's parameters. The reading functions yield either parsed data or a finished message, and
 * the parsed data has the types of TypedAnswer's two fields. checkAnswer is a chain of early
 * returns, so the order of its tests decides which mistake is reported when several apply:
 * infeasible points come before a wrong value, and an incomplete answer comes last. Comparisons
 * are made on Rational without rounding, so its equality tests are exact. answerText words the
 * same optima without grading.
 */
#include "analysis/answer_check.h"

#include "analysis/integer_optimum.h"
#include "analysis/problem_analysis.h"
#include "analysis/variant_texts.h"
#include "analysis/variants.h"
#include "core/texts.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace zv::analysis {
namespace {

namespace t = variant_texts;
using zv::texts::fill;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The result is a view into the caller's characters and must not outlive them. Text made of blanks
// alone shrinks to an empty view.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Splits at any of the separators, dropping empty pieces.
std::vector<std::string_view> pieces(std::string_view s, std::string_view separators) {
    std::vector<std::string_view> out;
    std::size_t from = 0;
    // Runs one step past the last character so that the final piece is closed like the others; the
    // size test comes first, so s[i] is not read there. "4; 0" closes pieces at i = 1 and i = 4.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || separators.find(s[i]) != std::string_view::npos) {
            const std::string_view piece = trimmed(s.substr(from, i - from));
            if (!piece.empty()) {
                out.push_back(piece);
            }
            from = i + 1;
        }
    }
    return out;
}

// Picks the separator from what the group contains, since a comma may divide the coordinates or be
// a decimal comma. "1,5; 2" gives 3/2 and 2, "4, 0" gives 4 and 0, and "1,5 2,5", with two commas,
// is divided at the blank. The semicolon must be tested first: "1,5; 2" also has exactly one comma
// and would be split there.
std::optional<Point> pointOf(std::string_view group) {
    std::vector<std::string_view> numbers;
    if (group.find(';') != std::string_view::npos) {
        numbers = pieces(group, ";");
    } else if (std::count(group.begin(), group.end(), ',') == 1) {
        numbers = pieces(group, ",");
    } else {
        numbers = pieces(group, " \t");
    }
    if (numbers.size() != 2) {
        return std::nullopt;
    }
    const auto x1 = readTypedNumber(numbers[0]);
    const auto x2 = readTypedNumber(numbers[1]);
    if (!x1 || !x2) {
        return std::nullopt;
    }
    return Point{*x1, *x2};
}

bool isWhole(const Point& q) {
    return q.x1.isInteger() && q.x2.isInteger();
}

// The first term keeps its own sign; a later one moves the sign into the joining " + " or " - ".
// Coefficients 3 and -2 at the point (4; -1) give "3·4 - 2·(-1)".
std::string signedTerm(std::int64_t a, const Rational& x, bool first) {
    const std::string xs = x < Rational(0) ? "(" + x.text() + ")" : x.text();
    const std::int64_t shown = first ? a : (a < 0 ? -a : a);
    std::string out = first ? "" : (a < 0 ? " - " : " + ");
    return out + std::to_string(shown) + "·" + xs;
}

std::string pointsText(const IntegerOptimum& best) {
    std::string out;
    for (const auto& [x1, x2] : best.points) {
        out += (out.empty() ? "" : ", ") + Point{x1, x2}.text();
    }
    // The list may hold fewer points than count, so the remainder is stated as a number: 10 listed
    // of 12 leaves 2.
    if (best.count > static_cast<std::int64_t>(best.points.size())) {
        out += fill(t::morePoints,
                    {std::to_string(best.count - static_cast<std::int64_t>(best.points.size()))});
    }
    return out;
}

std::string cornersText(const ContinuousOptimum& c) {
    // Two corners are the ends of an optimal edge and get their own wording; one corner, or more
    // than two, is simply listed.
    if (c.points.size() == 2) {
        return fill(t::optimalEdge, {c.points[0].text(), c.points[1].text()});
    }
    std::string out;
    for (const Point& q : c.points) {
        out += (out.empty() ? "" : ", ") + q.text();
    }
    return out;
}

AnswerCheck verdictOf(AnswerVerdict v, std::string text) {
    return {v, std::move(text)};
}

} // namespace

// The sign is taken off first and applied to the finished value, so the three forms below deal
// with bare digits. A sign alone, a second sign or a blank after the sign fails the digit test and
// gives nothing.
std::optional<Rational> readTypedNumber(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // At most 15 digits in all, so that the exact value fits a 64-bit fraction.
    const auto digits = [](std::string_view s) {
        return !s.empty() && s.size() <= 15 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    Rational value;
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const std::string_view n = text.substr(0, slash);
        const std::string_view d = text.substr(slash + 1);
        // The tests run left to right, so stoll sees only 1 to 15 digits and cannot throw, and a
        // zero denominator is refused before a Rational is built from it.
        if (!digits(n) || !digits(d) || std::stoll(std::string(d)) == 0) {
            return std::nullopt;
        }
        value = Rational(std::stoll(std::string(n)), std::stoll(std::string(d)));
    } else if (const auto point = text.find_first_of(".,"); point != std::string_view::npos) {
        const std::string_view whole = text.substr(0, point);
        const std::string_view part = text.substr(point + 1);
        // The whole part may be absent but the decimals may not: ".5" is read, "5." is refused.
        // The limit counts both parts together, which keeps w * scale + part below 10^15.
        if ((!whole.empty() && !digits(whole)) || !digits(part) ||
            whole.size() + part.size() > 15) {
            return std::nullopt;
        }
        std::int64_t scale = 1;
        for (std::size_t i = 0; i < part.size(); ++i) {
            scale *= 10;
        }
        const std::int64_t w = whole.empty() ? 0 : std::stoll(std::string(whole));
        // "1,25" has w = 1 and scale = 100, giving (100 + 25) / 100, which is 5/4.
        value = Rational(w * scale + std::stoll(std::string(part)), scale);
    } else {
        if (!digits(text)) {
            return std::nullopt;
        }
        value = Rational(std::stoll(std::string(text)));
    }
    return negative ? -value : value;
}

// An empty optional means a blank box and is not an error; the string alternative means the text
// was refused. Callers have to tell these apart before using the number.
std::variant<std::optional<Rational>, std::string> readTypedValue(std::string_view text) {
    if (trimmed(text).empty()) {
        return std::optional<Rational>{};
    }
    if (auto v = readTypedNumber(text)) {
        return v;
    }
    return fill(t::badValue, {trimmed(text)});
}

std::variant<std::vector<Point>, std::string> readTypedPoints(std::string_view text) {
    const std::string_view all = trimmed(text);
    std::vector<Point> out;
    const auto bad = [&] {
        return std::variant<std::vector<Point>, std::string>(fill(t::badPoints, {all}));
    };
    // Without parentheses the whole text has to be one point, and blank text is an empty list, not
    // an error.
    if (all.find('(') == std::string_view::npos) {
        if (all.empty()) {
            return out;
        }
        const auto q = pointOf(all);
        if (!q) {
            return bad();
        }
        out.push_back(*q);
        return out;
    }
    std::size_t i = 0;
    while (i < all.size()) {
        const char c = all[i];
        // Separators between groups are optional and may repeat: "(4;0)(3;1)" and "(4;0),,(3;1)"
        // both give two points.
        if (isBlank(c) || c == ',' || c == ';') {
            ++i;
            continue;
        }
        if (c != '(') {
            return bad();
        }
        const std::size_t close = all.find(')', i);
        if (close == std::string_view::npos) {
            return bad();
        }
        // The group is passed without its parentheses. One unreadable group refuses the whole
        // text, even when points before it were read.
        const auto q = pointOf(all.substr(i + 1, close - i - 1));
        if (!q) {
            return bad();
        }
        out.push_back(*q);
        i = close + 1;
    }
    return out;
}

AnswerCheck checkAnswer(const Parameters& p, const TypedAnswer& typed) {
    std::vector<Point> points;
    // Repeats are dropped because the number of points is later compared with the number of
    // optima: one optimum typed twice must not pass for two.
    for (const Point& q : typed.points) {
        if (std::find(points.begin(), points.end(), q) == points.end()) {
            points.push_back(q);
        }
    }
    if (!typed.value && points.empty()) {
        return verdictOf(AnswerVerdict::nothingTyped, std::string(t::nothingTyped));
    }
    const Box box = rangeBox(p);
    const auto best = integerOptimum(p, box);
    if (!best) {
        return verdictOf(AnswerVerdict::noSolution, std::string(t::noSolution));
    }
    const auto continuous = continuousOptimum(p);
    const HalfPlane rows[] = {constraint(p, 1), constraint(p, 2)};

    if (points.empty()) {
        const Rational v = *typed.value;
        // Tested before the size comparisons, which would otherwise report the continuous value
        // merely as too large. When both optima have the same value, the last condition lets the
        // answer go on to be accepted.
        if (continuous && v == continuous->value && v != Rational(best->value)) {
            return verdictOf(AnswerVerdict::continuousGiven, fill(t::continuousValue, {v.text()}));
        }
        if (v > Rational(best->value)) {
            return verdictOf(AnswerVerdict::valueTooLarge, fill(t::valueTooLarge, {v.text()}));
        }
        if (v < Rational(best->value)) {
            return verdictOf(AnswerVerdict::valueTooSmall, fill(t::valueTooSmall, {v.text()}));
        }
        return verdictOf(AnswerVerdict::valueRight, std::string(t::valueRight));
    }

    // The first failing point ends the check. Points that pass this loop are whole, in range and
    // within both constraints, which the comparisons with the integer optimum below rely on.
    for (const Point& q : points) {
        const Rational value = valueAt(p.Mx1, p.Mx2, q);
        const bool inBox = Rational(box.x1min) <= q.x1 && q.x1 <= Rational(box.x1max) &&
                           Rational(box.x2min) <= q.x2 && q.x2 <= Rational(box.x2max);
        const bool meetsRows = rows[0].contains(q) && rows[1].contains(q);
        if (!isWhole(q)) {
            // A fractional point counts as the continuous optimum only if it is also feasible; an
            // infeasible point could reach the same value by chance.
            if (continuous && inBox && meetsRows && value == continuous->value) {
                return verdictOf(AnswerVerdict::continuousGiven,
                                 fill(t::continuousPoint, {q.text()}));
            }
            return verdictOf(AnswerVerdict::notInteger, fill(t::notInteger, {q.text()}));
        }
        if (!inBox) {
            // When both coordinates are out of range, only x1 is named, with its own limits.
            const bool x1Out = q.x1 < Rational(box.x1min) || q.x1 > Rational(box.x1max);
            return verdictOf(AnswerVerdict::outOfRange,
                             fill(t::outOfRange, {q.text(), x1Out ? "x1" : "x2",
                                                  std::to_string(x1Out ? box.x1min : box.x2min),
                                                  std::to_string(x1Out ? box.x1max : box.x2max)}));
        }
        if (!meetsRows) {
            // The excess is the left side minus c, so a positive one tells by how much a row is
            // broken: 3·4 + 2·1 against c = 12 leaves 2.
            Rational excess[2];
            for (int i = 0; i < 2; ++i) {
                excess[i] =
                    Rational(rows[i].a1) * q.x1 + Rational(rows[i].a2) * q.x2 - Rational(rows[i].c);
            }
            if (excess[0] > Rational(0) && excess[1] > Rational(0)) {
                return verdictOf(
                    AnswerVerdict::breaksConstraint,
                    fill(t::breaksBoth, {q.text(), excess[0].text(), excess[1].text()}));
            }
            const int i = excess[0] > Rational(0) ? 0 : 1;
            const HalfPlane& h = rows[i];
            // Adding c back to the excess restores the left side, 2 + 12 = 14 for those numbers,
            // and i + 1 turns the array index into the constraint's number.
            return verdictOf(
                AnswerVerdict::breaksConstraint,
                fill(t::breaksConstraint,
                     {q.text(), std::to_string(i + 1),
                      signedTerm(h.a1, q.x1, true) + signedTerm(h.a2, q.x2, false),
                      (excess[i] + Rational(h.c)).text(), std::to_string(h.c), excess[i].text()}));
        }
    }

    // A wrong value is remembered instead of returned, so that the next loop can add what is wrong
    // with the point itself. Only the first mismatch is kept.
    std::string mismatch;
    for (const Point& q : points) {
        const Rational value = valueAt(p.Mx1, p.Mx2, q);
        if (typed.value && *typed.value != value) {
            mismatch = fill(t::valueMismatch, {q.text(), value.text(), typed.value->text()});
            break;
        }
    }
    for (const Point& q : points) {
        const Rational value = valueAt(p.Mx1, p.Mx2, q);
        if (value == Rational(best->value)) {
            continue;
        }
        const std::string below = (Rational(best->value) - value).text();
        std::string sentence = fill(t::notOptimal, {q.text(), value.text(), below});
        AnswerVerdict verdict = AnswerVerdict::notOptimal;
        if (continuous) {
            for (const Point& c : continuous->points) {
                // Each coordinate may be rounded either way on its own: for a corner (5/2; 7/3)
                // the points (2; 2), (2; 3), (3; 2) and (3; 3) match.
                const bool rounded =
                    (q.x1 == Rational(c.x1.floor()) || q.x1 == Rational(c.x1.ceil())) &&
                    (q.x2 == Rational(c.x2.floor()) || q.x2 == Rational(c.x2.ceil()));
                if (rounded && !isWhole(c)) {
                    sentence =
                        fill(t::roundedContinuous, {q.text(), c.text(), value.text(), below});
                    verdict = AnswerVerdict::roundedContinuous;
                    break;
                }
            }
        }
        // The value mismatch keeps the verdict; the remark on the point is only appended to its
        // text.
        if (!mismatch.empty()) {
            mismatch += " ";
            mismatch += sentence;
            return verdictOf(AnswerVerdict::valueMismatch, mismatch);
        }
        return verdictOf(verdict, sentence);
    }
    if (!mismatch.empty()) {
        return verdictOf(AnswerVerdict::valueMismatch, mismatch);
    }
    // The points are distinct and optimal by now, so a smaller number means some are missing. The
    // comparison uses count, since the stored list may be shorter.
    const auto found = static_cast<std::int64_t>(points.size());
    if (found < best->count) {
        return verdictOf(AnswerVerdict::severalOptima,
                         fill(t::severalOptima, {std::to_string(best->count - found)}));
    }
    if (!typed.value) {
        return verdictOf(AnswerVerdict::missingValue, std::string(t::missingValue));
    }
    std::string list;
    for (const Point& q : points) {
        list += (list.empty() ? "" : ", ") + q.text();
    }
    // A typed value needs no further test here: it equals the objective at the points, and that
    // equals the maximum.
    return verdictOf(AnswerVerdict::right, fill(t::right, {std::to_string(best->value), list}));
}

// With no integer optimum the text ends at once, without mentioning a continuous one.
std::string answerText(const Parameters& p) {
    const auto best = integerOptimum(p, rangeBox(p));
    if (!best) {
        return std::string(t::answerNone);
    }
    std::string out = fill(t::answer, {std::to_string(best->value), pointsText(*best)});
    if (const auto c = continuousOptimum(p)) {
        out += " " + fill(t::answerContinuous, {c->value.text(), cornersText(*c)});
    }
    return out;
}

} // namespace zv::analysis
