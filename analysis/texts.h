// Every sentence the analysis says to the user: the range check, the check of one point, the
// texts on the plot and in the panel beside it, and the worked solutions of branch and bound and
// of Gomory's cuts. "%1", "%2", … mark where zv::texts::fill() puts a value.
#pragma once

#include "analysis/geometry.h"
#include "analysis/picture.h"
#include "analysis/problem_analysis.h"
#include "core/texts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::analysis::texts {

// "Граница x1 <= 3 отсекает лучшие точки: без неё максимум больше. Расширьте диапазон."
// What widening the range past the edge would do for the enumeration's answer.
enum class WidenAdvice {
    Widen,         // the integer answer grows
    AtLimit,       // the edge is an end of the 16-bit range, which no range can pass
    NoIntegerGain, // the best lattice point stays as good as the range's own
    NoLatticePoint // no lattice point is feasible even without the edge
};
std::string cutSentence(const std::string& edge, CutKind kind, WidenAdvice advice);
// The panel's verdict on one checked point, e.g. "Точка (4; 1) недопустима: ограничение 1
// нарушено на 1 (17 > 16). ЦФ = …".
std::string verdict(const Parameters& p, const PointCheck& check,
                    std::optional<std::int16_t> runMaximum);

// In the panel before the first run, and after Clear; what the plot says then names the main
// window's controls, and the windows' words hold it.
std::string noRunSummary();
std::string clearedSummary();

// The panel: the run's answer, the continuous optimum and the range check (the verdicts), then
// the legend under its heading.
std::string verdicts(const RunFacts& run, const Analysis& analysis);
// The graphical method written down: each line's intercepts, the corners with the objective at
// each, the optimal ones marked.
std::string corners(const Analysis& analysis);
std::string legendHeading();
std::string legend();
std::string summary(const RunFacts& run, const Analysis& analysis);

// "(4; 0): ЦФ = 12 без x1 <= 3", beside the ring of the best point without a range edge.
std::string cutRingLabel(const Point& best, const Rational& value, const std::string& edge);
// Beside the ring of the best lattice point without a range edge.
std::string integerRingLabel(std::int64_t x1, std::int64_t x2, std::int64_t value,
                             const std::string& edge);
// Beside the tip of the level line's arrow.
std::string growsLabel();

// " в N точках: " and the first ten of the N tied points with how many more ("и ещё 9990"), as
// the panel and the worked solutions name them: thousands of points made the graph window
// taller than any screen and a protocol's answer 100 KB long (the answer box lists them all).
std::string inTiedPoints(const std::vector<std::pair<std::int64_t, std::int64_t>>& points);

// One sentence per variable whose range starts above its end, e.g. "Начало диапазона x1 больше
// его конца: 6 > 0."; empty when neither does. The same words in both worked solutions and in
// the panel, so that a swapped start and end reads alike wherever it is met.
std::vector<std::string> reversedRanges(const Parameters& p);

// Shared by the worked solutions and the panel.
inline constexpr std::string_view problemHead = "Задача: max ЦФ = %1";
inline constexpr std::string_view rangeWords = "x1 от %1 до %2, x2 от %3 до %4";
inline constexpr std::string_view alongEdge = " на всём отрезке от %1 до %2";
inline constexpr std::string_view overWholeRegion = " во всей области";
inline constexpr std::string_view noIntegerPoints = "допустимых целых точек нет";
// Where the enumeration of the same problem stopped at a limit; its own sentence, which says the
// stop, follows.
inline constexpr std::string_view enumerationStopped = "Проверить ответ перебором нельзя. %1";
// The words the worked solutions count.
inline constexpr zv::texts::CountedWord subproblemsWord{"подзадача", "подзадачи", "подзадач"};
inline constexpr zv::texts::CountedWord cutsWord{"отсечение", "отсечения", "отсечений"};
inline constexpr zv::texts::CountedWord cutsAfterWord{"отсечения", "отсечений", "отсечений"};
inline constexpr zv::texts::CountedWord pivotsWord{"шаг", "шага", "шагов"};
inline constexpr zv::texts::CountedWord pivotsAfterWord{"шага", "шагов", "шагов"};
inline constexpr zv::texts::CountedWord inPointsWord{"точке", "точках", "точках"};

// Branch and bound: the problem and its rules, one paragraph.
inline constexpr std::string_view branchProblemRest =
    " при %1 ≤ %2, %3 ≤ %4, %5, x1 и x2 целые. Метод ветвей и границ: каждая подзадача решается "
    "без условия целочисленности (оптимум — в вершине её области; из нескольких оптимальных "
    "вершин берётся целая, если такая есть, иначе с меньшим x1, затем с меньшим x2); %6; %7. "
    "Подзадача отсекается, если её ЦФ не больше рекорда (равная тоже: ветвь не даст значения "
    "больше, а все точки оптимума называет перебор).";
inline constexpr std::string_view ruleLargerFraction =
    "ветвим по переменной с большей дробной частью (при равных — по x1)";
inline constexpr std::string_view ruleX1First = "ветвим по x1, если он дробный, иначе по x2";
inline constexpr std::string_view ruleX2First = "ветвим по x2, если он дробный, иначе по x1";
inline constexpr std::string_view ruleDepthLowerFirst =
    "подзадачи решаются в глубину, сначала ветвь «≤»";
inline constexpr std::string_view ruleDepthUpperFirst =
    "подзадачи решаются в глубину, сначала ветвь «≥»";
inline constexpr std::string_view ruleBestBound =
    "следующей решается подзадача с наибольшей оценкой (ЦФ родителя; при равных — созданная "
    "раньше)";
// A subproblem in the tree.
inline constexpr std::string_view fateWaiting = "не решена";
inline constexpr std::string_view fateInfeasible = "нет решений";
inline constexpr std::string_view fateRecord = "рекорд";
inline constexpr std::string_view fateInteger = "целое";
inline constexpr std::string_view fateCutOff = "отсечена";
inline constexpr std::string_view fateBranched = "ветвление";
// A subproblem's paragraph, in the order of its parts.
inline constexpr std::string_view stepHead = "Задача %1";
inline constexpr std::string_view stepChild = ": задача %1 и %2 (%3).";
inline constexpr std::string_view stepRoot = " (исходная): %1.";
inline constexpr std::string_view stepOptimum = " Оптимум без целочисленности: ЦФ = %1 в точке %2.";
inline constexpr std::string_view stepOptima =
    " Оптимум без целочисленности не единственный: ЦФ = %1";
// The corner the rules take, after the optimal ones.
inline constexpr std::string_view stepChosenCorner = "; берём вершину %1.";
inline constexpr std::string_view stepNewRecord = " Решение целое: новый рекорд ЦФ = %1.";
inline constexpr std::string_view stepNoBetter = " Решение целое, но не лучше рекорда %1.";
inline constexpr std::string_view stepCutOff =
    " ЦФ = %1 не больше рекорда %2%3: задача отсекается.";
inline constexpr std::string_view stepEqualToRecord = " (равна ему)";
inline constexpr std::string_view stepBranched =
    " x%1 = %2 — дробное: ветвим по x%3, задачи %4 (%5) и %6 (%7).";
inline constexpr std::string_view branchCapReached =
    "Решено %1 — это предел программы; в очереди ещё %2. Поиск остановлен.";
// The answer paragraph.
inline constexpr std::string_view branchAnswerHead = "Ответ: ";
inline constexpr std::string_view branchAnswerRecord = "максимум ЦФ = %1 в точке %2 (задача %3)";
inline constexpr std::string_view branchAnswerAtCap =
    ", лучшая из найденных до предела; оптимальность не доказана.";
inline constexpr std::string_view branchAnswerNoneAtCap = "до предела целая точка не найдена.";
// After enumerationStopped.
inline constexpr std::string_view branchExact =
    " Метод ветвей и границ считает точно, без 16-битного предела.";
inline constexpr std::string_view branchRunNone = " Перебор тоже не нашёл допустимых точек.";
inline constexpr std::string_view branchRunOnePoint =
    " По перебору максимум %1 достигается только в этой точке: %2.";
inline constexpr std::string_view branchRunPoints = " По перебору максимум %1 достигается%2.";
// On the graph of one step.
inline constexpr std::string_view subproblemLabel = "задача %1: ЦФ = %2";
inline constexpr std::string_view recordLabel = "рекорд ЦФ = %1";

// Gomory's cuts: the problem and its canonical form.
inline constexpr std::string_view gomoryNoTables = "Допустимых точек нет, таблицы не строятся.";
inline constexpr std::string_view gomoryConstraint = "  %1 ≤ %2";
inline constexpr std::string_view gomoryRange = "  %1 ≤ x1 ≤ %2, %3 ≤ x2 ≤ %4, x1 и x2 целые.";
inline constexpr std::string_view gomoryCanonical = "Каноническая форма.";
inline constexpr std::string_view gomoryShift =
    "Сдвиг к нулевым нижним границам: x1 = %1, x2 = %2; %3, %4 ≥ 0.";
inline constexpr std::string_view gomoryObjective = "max ЦФ = %1";
inline constexpr std::string_view gomoryRow = "  %1 = %2";
// The letter of the variables, four times.
inline constexpr std::string_view gomoryNonNegative =
    "  %11, …, %26 ≥ 0 и целые (строки 3 и 4 — верхние границы диапазона, %33 … %46 — "
    "остаточные переменные).";
// The steps: what each table is, why it was pivoted, what the method concludes from it.
inline constexpr std::string_view gomoryFirstTable =
    "Таблица 1: в базисе остаточные переменные %1 … %2.";
inline constexpr std::string_view gomoryTable = "Таблица %1.";
inline constexpr std::string_view gomoryNegativeB =
    "В столбце b есть отрицательные числа: первая таблица недопустима, её решаем двойственным "
    "симплекс-методом.";
inline constexpr std::string_view gomoryPivotLimit =
    "Метод остановлен: сделано %1 симплекс-метода, а оптимум не найден.";
inline constexpr std::string_view gomoryPivotWords =
    "в базис входит %1, выходит %2; разрешающий элемент %3.";
inline constexpr std::string_view gomoryUnbounded =
    "В столбце %1 нет положительных чисел: ЦФ не ограничена.";
inline constexpr std::string_view gomorySimplexStep =
    "Симплекс-метод: наименьшая оценка Δ = %1 в столбце %2, наименьшее отношение b/a = %3 в "
    "строке %4: %5";
inline constexpr std::string_view gomoryBoundStep =
    "Оценка столбца %1 отрицательна (Δ = %2): %3 входит в базис по строке своей верхней границы "
    "(%4), точка переходит в угол диапазона, где ЦФ больше; %5";
inline constexpr std::string_view gomoryRowUnsatisfiable =
    "В строке %1 b = %2 < 0, а отрицательных чисел в строке нет: равенство %3 не выполняется ни "
    "при каких неотрицательных %4.";
inline constexpr std::string_view gomoryEmptyAfterCut = "После отсечения область пуста: %1.";
inline constexpr std::string_view gomoryEmptyRegion = "Область допустимых решений пуста.";
inline constexpr std::string_view gomoryDualStep =
    "Двойственный симплекс-метод: наименьшее b = %1 в строке %2, наименьшее отношение Δ/|a| = %3 "
    "в столбце %4: %5";
inline constexpr std::string_view gomoryOptimal =
    "Все оценки неотрицательны и все b ≥ 0: таблица оптимальна, ЦФ = %1 в точке %2.";
inline constexpr std::string_view gomoryFractionalValue = "%1 = %2 ({b} = %3)";
inline constexpr std::string_view gomoryWhole = "Все базисные переменные целые: решение целое.";
inline constexpr std::string_view gomoryWholeAtOnce =
    "Все базисные переменные целые: решение целое, отсечения не нужны.";
inline constexpr std::string_view gomoryCutLimit =
    "Метод остановлен: сделано %1 (предел программы), а решение всё ещё дробное. "
    "Последняя таблица — выше.";
inline constexpr std::string_view gomoryFractional = "Дробные базисные переменные: %1.";
// A cut: in the table's variables, in the problem's, and as the table's new row.
inline constexpr std::string_view gomoryInequality = "%1 ≤ %2";
inline constexpr std::string_view gomoryCut =
    "Отсечение %1 по строке %2 (наибольшая дробная часть {b} = %3): %4.";
inline constexpr std::string_view gomoryCutInProblem = "В переменных задачи: %1.";
inline constexpr std::string_view gomoryNewRow = "Новая строка: %1 = %2.";
// The table's head and last row, and the note over a table without its unit columns.
inline constexpr std::string_view gomoryBasis = "Базис";
inline constexpr std::string_view gomoryCb = "Сб";
inline constexpr std::string_view gomoryDelta = "Δ";
inline constexpr std::string_view gomoryShortTable =
    "(Сокращённая таблица: столбцы базисных переменных единичные и не показаны.)";
// The ending: the check against the enumeration, then the answer.
inline constexpr std::string_view gomoryCheckNone = "Проверка перебором: допустимых точек нет%1";
inline constexpr std::string_view gomoryCheckMaximum = "Проверка перебором: максимум ЦФ = %1%2";
inline constexpr std::string_view gomoryAgrees = " — совпадает.";
inline constexpr std::string_view gomoryDisagrees = " — НЕ совпадает.";
inline constexpr std::string_view gomoryAnswer = "Ответ: максимум ЦФ = %1 в точке %2; сделано %3.";
inline constexpr std::string_view gomoryAnswerNone = "Ответ: %1; сделано %2.";
// After a count of cuts or of simplex steps.
inline constexpr std::string_view gomoryAnswerStopped =
    "Ответ не найден: метод остановлен после %1.";
inline constexpr std::string_view simplexWords = " симплекс-метода";

} // namespace zv::analysis::texts
