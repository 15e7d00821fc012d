/*
 * Turns finished analysis results into the Russian text shown to the user; nothing is solved here,
 * and no state outlives a call. The panel text is assembled in layers: verdicts() joins the
 * enumeration's answer, the continuous optimum and the range check, and summary() adds the corners
 * table and the legend. Points, values and counts go through a few shared helpers, so a long
 * fraction or a long list of tied points is shortened alike in these texts. Labels and single
 * sentences for one cut or one checked point are separate entry points that take the computed
 * facts as arguments.
 */
#include "analysis/texts.h"

#include "core/runtime.h"
#include "core/texts.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace zv::analysis::texts {
namespace {

using zv::texts::fill;

// Goes through Point's own text(), so a lattice point is written in the same form as a rational
// one.
std::string pointText(std::int64_t x1, std::int64_t x2) {
    return Point{x1, x2}.text();
}

// Names each point without a cap, so callers with possibly long lists use someOfPoints() instead.
// An empty list gives an empty string.
std::string listOfPoints(const std::vector<LatticePoint>& points) {
    std::string out;
    for (const auto& [x1, x2] : points) {
        out += out.empty() ? "" : ", ";
        out += pointText(x1, x2);
    }
    return out;
}

// " в N точках", or " в N точке" where the number asks for it (21, 441).
std::string inPoints(std::int64_t count) {
    return " в " + zv::texts::counted(count, inPointsWord);
}

// The first of `count` points, and how many more: a panel names a few, since thousands of tied
// points made the graph window taller than any screen (the answer lists them all).
constexpr std::size_t pointsNamed = 10;
// A template because it serves more than one container type; it needs size(), indexing, and
// elements with first and second.
template <class Points>
std::string someOfPoints(const Points& points, std::int64_t count) {
    std::string out;
    for (std::size_t i = 0; i < points.size() && i < pointsNamed; ++i) {
        out += out.empty() ? "" : ", ";
        out += pointText(points[i].first, points[i].second);
    }
    // The remainder is taken from count, not from the container's size, so a list that holds only
    // part of the tied points still reports the full number: 3 points held with a count of 12 name
    // 3 and add "и ещё 9".
    const std::int64_t more =
        count - static_cast<std::int64_t>(std::min(points.size(), pointsNamed));
    if (more > 0) {
        out += " и ещё " + formatPlain(more);
    }
    return out;
}

std::string maximumAt(const std::string& value, const std::string& point) {
    return "Максимум ЦФ = " + value + " в точке " + point + ".";
}

// The order of the tests matters: a stopped run is reported before its maximum is looked at, and a
// missing maximum before the optional is dereferenced.
std::string runSummary(const RunFacts& run) {
    if (run.outcome == RunFacts::Outcome::stopped) {
        return "Перебор остановлен, целочисленного ответа нет:\n" + run.error;
    }
    if (!run.maximum) {
        return "Допустимых целых точек нет.";
    }
    const std::string value = formatPlain(*run.maximum);
    // A maximum without points must be caught before the counting below, which would otherwise
    // announce 0 points followed by an empty list.
    if (run.optimum.empty()) {
        return "Максимум ЦФ = " + value +
               ", но ни одна допустимая точка его не достигает: все значения ЦФ отрицательны, а "
               "поиск максимума начинается с 0.";
    }
    if (run.optimum.size() == 1) {
        return maximumAt(value, listOfPoints(run.optimum));
    }
    const auto count = static_cast<std::int64_t>(run.optimum.size());
    return "Максимум ЦФ = " + value + inPoints(count) + ": " + someOfPoints(run.optimum, count) +
           ".";
}

// A fraction too long to be read at a glance, such as 41650/9999.
bool longFraction(const Rational& r) {
    // The length counts the slash and a minus sign: 17/12 has five characters and stays short,
    // while -17/12 has six and gets its decimals.
    return !r.isInteger() && r.text().size() > 5;
}

// Three decimals with a decimal comma, as the course writes them: 4,165.
std::string decimal(const Rational& r) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", r.toDouble());
    std::string out(buffer);
    std::replace(out.begin(), out.end(), '.', ',');
    // A small negative value rounds to a signed zero: -1/5000 prints as -0.000, so the sign is
    // dropped here.
    return out == "-0,000" ? "0,000" : out;
}

// "41650/9999 ≈ 4,165"; a short fraction or a whole number as it is.
std::string valueText(const Rational& r) {
    return longFraction(r) ? r.text() + " ≈ " + decimal(r) : r.text();
}

// "(41650/9999; 0) ≈ (4,165; 0)"; a point of short coordinates as it is.
std::string pointWithDecimals(const Point& p) {
    if (!longFraction(p.x1) && !longFraction(p.x2)) {
        return p.text();
    }
    // Once one coordinate is long, both are repeated in the decimal form: (1/2; 41650/9999) is
    // followed by (0,500; 4,165). Whole numbers keep their plain form, without added zeros.
    const auto coordinate = [](const Rational& r) {
        return r.isInteger() ? r.text() : decimal(r);
    };
    return p.text() + " ≈ (" + coordinate(p.x1) + "; " + coordinate(p.x2) + ")";
}

// The graphical method as a course writes it down: each line's intercepts with the axes, then
// the region's corners with the objective at each, the optimal ones marked.
std::string cornersTable(const Analysis& a) {
    const Parameters& q = a.parameters;
    std::string out = "Графический метод:";
    // The coefficients are widened to 64 bits here, and limits below uses the same index, so
    // lines[k] and limits[k] belong to the same constraint.
    const std::pair<std::int64_t, std::int64_t> lines[] = {{q.f1.first, q.f1.second},
                                                           {q.f2.first, q.f2.second}};
    const std::int64_t limits[] = {q.fl.first, q.fl.second};
    for (std::size_t k = 0; k < 2; ++k) {
        const auto [a1, a2] = lines[k];
        // With both coefficients zero there is no line in the plane and no intercept to write. The
        // other constraint keeps its own number, because the number comes from k and not from a
        // count of printed lines.
        if (a1 == 0 && a2 == 0) {
            continue;
        }
        out += "\nлиния " + formatPlain(static_cast<std::int64_t>(k) + 1) + ":";
        // The intercept is the limit divided by the coefficient, so a zero coefficient must be
        // skipped: such a line runs parallel to that axis. For 2x1 + 4x2 = 8 the intercepts are 4
        // on x1 and 2 on x2.
        if (a1 != 0) {
            out += " ось x1 в " + pointWithDecimals(Point{Rational(limits[k], a1), 0});
        }
        if (a2 != 0) {
            // The comma appears only when an x1 intercept precedes it. The std::string conversion
            // is needed because two character pointers cannot be added.
            out += std::string(a1 != 0 ? "," : "") + " ось x2 в " +
                   pointWithDecimals(Point{0, Rational(limits[k], a2)});
        }
        out += ";";
    }
    // An empty region still gets its intercepts, but no heading for corners that do not exist.
    if (a.region.vertices.empty()) {
        return out;
    }
    out += "\nвершины области и ЦФ в них:";
    for (const Point& v : a.region.vertices) {
        const Rational value = valueAt(q.Mx1, q.Mx2, v);
        // Compares the Rational values, not their rounded decimals, so corners that merely look
        // equal at three places are not both marked. Tied corners are each marked as the maximum.
        const bool best = a.optimum && value == a.optimum->value;
        out += "\n" + pointWithDecimals(v) + ": ЦФ = " + valueText(value) +
               (best ? " — максимум" : "");
    }
    return out;
}

std::string continuousSummary(const Analysis& a) {
    if (!a.optimum) {
        // A reversed range is empty before any constraint: the constraints are not to blame.
        return reversedRanges(a.parameters).empty()
                   ? "Область пуста: ограничения и диапазон не имеют общих точек."
                   : "Область пуста: в диапазоне нет ни одной точки.";
    }
    const std::string value = valueText(a.optimum->value);
    // A zero objective makes every point of the region optimal, so naming a corner or an edge
    // would mislead. The test comes after the one for an empty region, where there is nothing to
    // be optimal.
    if (a.parameters.Mx1 == 0 && a.parameters.Mx2 == 0) {
        return "ЦФ = 0 во всей области.";
    }
    // The optimum must hold at least one point: front() and back() are undefined on an empty
    // vector. With several points, the first and the last are written as the ends of the optimal
    // edge.
    if (a.optimum->points.size() == 1) {
        return maximumAt(value, pointWithDecimals(a.optimum->points.front()));
    }
    return "Максимум ЦФ = " + value +
           fill(alongEdge, {pointWithDecimals(a.optimum->points.front()),
                            pointWithDecimals(a.optimum->points.back())}) +
           ".";
}

std::string rangeSummary(const Analysis& a) {
    const std::vector<std::string> reversed = reversedRanges(a.parameters);
    // Reversed ranges replace the whole report on cuts: when a range holds no values, the start
    // and end themselves are what the user has to correct.
    if (!reversed.empty()) {
        std::string lines;
        for (const std::string& line : reversed) {
            lines += (lines.empty() ? "" : "\n") + line;
        }
        return lines;
    }
    if (a.cuts.empty()) {
        return "Границы диапазона не отсекают лучших точек.";
    }
    std::string lines;
    for (const RangeCut& cut : a.cuts) {
        lines += lines.empty() ? "" : "\n";
        lines += cut.text;
        // The second line appears only for a cut that carries an integer optimum of its own; other
        // cuts show just their sentence.
        if (cut.integerWithout) {
            const IntegerOptimum& best = *cut.integerWithout;
            lines += "\nЦелочисленный ответ без неё: максимум ЦФ = " + formatPlain(best.value) +
                     (best.count == 1 ? " в точке " : " в точках ") +
                     someOfPoints(best.points, best.count) + ".";
        }
    }
    return lines;
}

} // namespace

// The whole list is passed, so the count is its size and the remainder comes from the cap alone:
// 10000 points give ten names and "и ещё 9990".
std::string inTiedPoints(const std::vector<std::pair<std::int64_t, std::int64_t>>& points) {
    const auto count = static_cast<std::int64_t>(points.size());
    return inPoints(count) + ": " + someOfPoints(points, count);
}

std::vector<std::string> reversedRanges(const Parameters& p) {
    std::vector<std::string> out;
    // Equal ends are not reversed: a range from 3 to 3 still holds one value. The calls below fix
    // the order of the sentences, x1 before x2.
    auto say = [&](std::string_view x, const Int16Pair& r) {
        if (r.first > r.second) {
            out.push_back(fill("Начало диапазона %1 больше его конца: %2 > %3.",
                               {x, formatPlain(r.first), formatPlain(r.second)}));
        }
    };
    say("x1", p.x1r);
    say("x2", p.x2r);
    return out;
}

std::string noRunSummary() {
    return "Перебора ещё не было.";
}

std::string clearedSummary() {
    return "Поля очищены: задачи нет.";
}

// The run and the analysis must describe the same problem; they are joined here without being
// compared.
std::string verdicts(const RunFacts& run, const Analysis& analysis) {
    return "Перебор (целые точки):\n" + runSummary(run) +
           "\n\nБез целочисленности (непрерывная задача):\n" + continuousSummary(analysis) +
           "\n\nДиапазон:\n" + rangeSummary(analysis);
}

std::string legendHeading() {
    return "Обозначения:";
}

// The wording mirrors the marks and colours of the plot, so a change to either has to be carried
// over to the other.
std::string legend() {
    return "● допустимая целая точка, ○ недопустимая;\n"
           "крупная точка в кольце — оптимум перебора;\n"
           "◇ — оптимум без целочисленности; толстый лиловый отрезок — целое ребро таких "
           "оптимумов;\n"
           "1 и 2 — линии ограничений, за ними закрашена недопустимая сторона;\n"
           "зелёное — область без целочисленности;\n"
           "штриховая рамка — диапазон перебора;\n"
           "штриховая линия — линия уровня ЦФ через оптимум; стрелка из оптимума — вектор "
           "(Mx1; Mx2), куда ЦФ растёт быстрее всего;\n"
           "пунктирное кольцо — лучшая точка за границей диапазона, сплошное — лучшая целая.";
}

std::string corners(const Analysis& analysis) {
    return cornersTable(analysis);
}

std::string summary(const RunFacts& run, const Analysis& analysis) {
    return verdicts(run, analysis) + "\n\n" + corners(analysis) + "\n\n" + legendHeading() + "\n" +
           legend();
}

namespace {

// Each sentence starts with a space because cutSentence() appends it straight after a full stop.
std::string adviceText(WidenAdvice advice) {
    switch (advice) {
    case WidenAdvice::AtLimit:
        return " Шире диапазон не сделать: это предел 16 бит.";
    case WidenAdvice::NoIntegerGain:
        return " Целочисленный ответ от этого не больше: расширять диапазон незачем.";
    case WidenAdvice::NoLatticePoint:
        return " Но целых допустимых точек нет и без неё: расширение диапазона целочисленного "
               "ответа не даст.";
    // Leaves the switch for the return at the end, so a path out of the function exists for values
    // without a case too. CutKind::Larger is handled the same way below.
    case WidenAdvice::Widen:
        break;
    }
    return " Расширьте диапазон.";
}

} // namespace

// The kind decides what the edge costs and the advice decides whether widening helps; the two are
// independent arguments, and the caller has to pass a pair that agrees.
std::string cutSentence(const std::string& edge, CutKind kind, WidenAdvice widen) {
    const std::string advice = adviceText(widen);
    switch (kind) {
    case CutKind::Unbounded:
        return "Граница " + edge + " отсекает лучшие точки: без неё максимум не ограничен." +
               advice;
    case CutKind::OnlyWithout:
        return "Граница " + edge + " отсекает все допустимые точки: без неё они есть." + advice;
    case CutKind::Larger:
        break;
    }
    return "Граница " + edge + " отсекает лучшие точки: без неё максимум больше." + advice;
}

// Collects the broken constraints first, because the same list ends either of two openings: out of
// range, or in range but infeasible. The objective, its distance from the run's maximum and the
// 16-bit remark follow in that order.
std::string verdict(const Parameters& p, const PointCheck& c,
                    std::optional<std::int16_t> runMaximum) {
    std::string v = "Точка (" + formatPlain(c.x1) + "; " + formatPlain(c.x2) + ")";
    std::string failures;
    for (std::size_t k = 0; k < 2; ++k) {
        // An excess of 0 means the point lies on the line, which still satisfies the constraint. A
        // left side of 17 against a limit of 16 is an excess of 1.
        if (c.excess[k] > 0) {
            const std::int64_t limit = k == 0 ? p.fl.first : p.fl.second;
            failures += failures.empty() ? "" : ", ";
            failures += "ограничение " + formatPlain(static_cast<std::int64_t>(k) + 1) +
                        " нарушено на " + formatPlain(c.excess[k]) + " (" + formatPlain(c.lhs[k]) +
                        " > " + formatPlain(limit) + ")";
        }
    }
    // Range and constraints are reported separately, so a point outside the range is still told
    // whether it meets the constraints.
    if (!c.inRange) {
        v += " вне диапазона перебора (" +
             fill(rangeWords, {formatPlain(p.x1r.first), formatPlain(p.x1r.second),
                               formatPlain(p.x2r.first), formatPlain(p.x2r.second)}) +
             ")";
        v += failures.empty() ? ", ограничения выполнены." : "; " + failures + ".";
    } else if (failures.empty()) {
        v += " допустима.";
    } else {
        v += " недопустима: " + failures + ".";
    }
    v += " ЦФ = " + formatPlain(c.value);
    if (runMaximum) {
        const std::string maximum = formatPlain(*runMaximum);
        // belowMaximum is dereferenced in the branches below, so it must be set whenever a run
        // maximum is passed and the point is not optimal.
        if (c.optimal) {
            v += ": это максимум.";
        } else if (*c.belowMaximum > 0) {
            v += ", на " + formatPlain(*c.belowMaximum) + " меньше максимума " + maximum + ".";
        } else if (*c.belowMaximum < 0) {
            // The difference is negative here and the sentence says "больше", so the sign is
            // turned: a value of 15 against a maximum of 12 gives -3 and prints 3.
            v += ", на " + formatPlain(-*c.belowMaximum) + " больше максимума " + maximum + ".";
        } else {
            // The value equals the maximum although the point is not marked optimal, so the
            // sentence compares the values without calling the point a maximum.
            v += ", как у максимума " + maximum + ".";
        }
    } else {
        v += ".";
    }
    if (!c.limit.empty()) {
        // The limit text is appended as it is, so it has to bring its own closing punctuation.
        v += " По правилам программы (16 бит): " + c.limit;
    }
    return v;
}

// The value is written exactly, without the decimal approximation that the panel adds to long
// fractions.
std::string cutRingLabel(const Point& best, const Rational& value, const std::string& edge) {
    return best.text() + ": ЦФ = " + value.text() + " без " + edge;
}

// The word "целая" tells this label from cutRingLabel(), which has the same layout.
std::string integerRingLabel(std::int64_t x1, std::int64_t x2, std::int64_t value,
                             const std::string& edge) {
    return pointText(x1, x2) + " целая: ЦФ = " + formatPlain(value) + " без " + edge;
}

std::string growsLabel() {
    return "ЦФ растёт";
}

} // namespace zv::analysis::texts
