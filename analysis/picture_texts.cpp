/*
 * Builds the Russian texts that go with a problem's picture from two finished inputs, the facts of
 * a run and the continuous analysis. summary() sends the run facts through runSummary() and the
 * analysis through continuousSummary() and rangeSummary(), then joins the three answers under
 * headings and ends with the legend. The remaining functions return fixed messages or short
 * labels. No state is kept between calls, so the order of calls does not matter.
 */
#include "analysis/picture_texts.h"

#include "core/runtime.h"

namespace zv::analysis::texts {
namespace {

std::string pointText(std::int64_t x1, std::int64_t x2) {
    return Point{x1, x2}.text();
}

std::string listOfPoints(const std::vector<LatticePoint>& points) {
    std::string out;
    for (const auto& [x1, x2] : points) {
        // The text is empty only before the first point, so this puts a comma between points and
        // none in front or behind.
        out += out.empty() ? "" : ", ";
        out += pointText(x1, x2);
    }
    return out;
}

std::string maximumAt(const std::string& value, const std::string& point) {
    return "Максимум ЦФ = " + value + " в точке " + point + ".";
}

std::string runSummary(const RunFacts& run) {
    // Tested before the maximum: RunFacts::stopped() leaves the maximum unset, and the next test
    // would report a stopped run as one without feasible points.
    if (run.outcome == RunFacts::Outcome::stopped) {
        return "Перебор остановлен, целочисленного ответа нет:\n" + run.error;
    }
    if (!run.maximum) {
        return "Допустимых целых точек нет.";
    }
    const std::string value = formatPlain(*run.maximum);
    // A maximum without points is possible: with feasible values -3 and -5 a search that starts
    // from 0 ends at 0, which neither point has.
    if (run.optimum.empty()) {
        return "Максимум ЦФ = " + value +
               ", но ни одна допустимая точка его не достигает: все значения ЦФ отрицательны, а "
               "поиск максимума начинается с 0.";
    }
    if (run.optimum.size() == 1) {
        return maximumAt(value, listOfPoints(run.optimum));
    }
    return "Максимум ЦФ = " + value + " в " +
           formatPlain(static_cast<std::int64_t>(run.optimum.size())) +
           " точках: " + listOfPoints(run.optimum) + ".";
}

std::string continuousSummary(const Analysis& a) {
    if (!a.optimum) {
        return "Область пуста: ограничения и диапазон не имеют общих точек.";
    }
    const std::string value = a.optimum->value.text();
    // With a zero objective every corner ties, so the first and last optimal corners need not be
    // the ends of one edge. This case must leave before the segment wording below.
    if (a.parameters.Mx1 == 0 && a.parameters.Mx2 == 0) {
        return "ЦФ = 0 во всей области.";
    }
    if (a.optimum->points.size() == 1) {
        return maximumAt(value, a.optimum->points.front().text());
    }
    // A non-zero objective ties at two corners only along an edge, so front and back are its two
    // ends.
    return "Максимум ЦФ = " + value + " на всём отрезке от " + a.optimum->points.front().text() +
           " до " + a.optimum->points.back().text() + ".";
}

std::string rangeSummary(const Analysis& a) {
    if (a.cuts.empty()) {
        return "Границы диапазона не отсекают лучших точек.";
    }
    std::string lines;
    for (const RangeCut& cut : a.cuts) {
        lines += lines.empty() ? "" : "\n";
        lines += cut.text;
    }
    return lines;
}

std::string legend() {
    return "Обозначения:\n"
           "● допустимая целая точка, ○ недопустимая;\n"
           "крупная точка в кольце — оптимум перебора;\n"
           "◇ — оптимум без целочисленности;\n"
           "1 и 2 — линии ограничений, за ними закрашена недопустимая сторона;\n"
           "зелёное — область без целочисленности;\n"
           "штриховая рамка — диапазон перебора;\n"
           "штриховая линия со стрелкой — линия уровня ЦФ через оптимум, стрелка — куда ЦФ "
           "растёт;\n"
           "пунктирное кольцо — лучшая точка за границей диапазона.";
}

} // namespace

std::string noRunMessage() {
    return "Здесь будет график задачи. Нажмите «Перебрать» в главном окне или выберите пример в "
           "меню «Примеры».";
}

std::string noRunSummary() {
    return "Перебора ещё не было.";
}

// Starts with clearedSummary(), so the plot and the panel share one wording.
std::string clearedMessage() {
    return clearedSummary() +
           " Введите задачу и нажмите «Перебрать» в главном окне или выберите пример в меню "
           "«Примеры».";
}

std::string clearedSummary() {
    return "Поля очищены: задачи нет.";
}

std::string summary(const RunFacts& run, const Analysis& analysis) {
    return "Перебор (целые точки):\n" + runSummary(run) +
           "\n\nБез целочисленности (непрерывная задача):\n" + continuousSummary(analysis) +
           "\n\nДиапазон:\n" + rangeSummary(analysis) + "\n\n" + legend();
}

std::string cutRingLabel(const Point& best, const Rational& value, const std::string& edge) {
    return best.text() + ": ЦФ = " + value.text() + " без " + edge;
}

std::string growsLabel() {
    return "ЦФ растёт";
}

} // namespace zv::analysis::texts
