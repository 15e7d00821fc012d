// Every sentence of the stability analysis, written once; "%1", "%2", … mark where a value goes.
// The report is short lines a student can copy: each number with what it means for the problem.
#pragma once

#include "analysis/run_facts.h"
#include "analysis/sensitivity.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace zv::analysis::sensitivity_texts {

// Why there is no analysis to show.
inline constexpr std::string_view noProblem =
    "Задайте задачу и нажмите «Перебрать»: анализ устойчивости строится для последней задачи.";
inline constexpr std::string_view runStopped =
    "Перебор остановился на пределе программы; анализ ниже точен (без 16-битного предела).";

inline constexpr std::string_view heading = "Анализ устойчивости: max ЦФ = %1";
inline constexpr std::string_view continuousHeading =
    "Задача без целочисленности (x1 и x2 — любые числа)";
inline constexpr std::string_view integerHeading = "Целочисленная задача (ответ перебора)";

// The continuous problem's cases that get a sentence instead of numbers.
inline constexpr std::string_view emptyRegion =
    "Область допустимых решений пуста: оптимума нет, и оценивать нечего.";
inline constexpr std::string_view onePointRegion =
    "Область — одна точка %1: она оптимальна при любых ценах, а двойственные оценки не "
    "определены (малое сужение любого ограничения через неё делает область пустой).";
inline constexpr std::string_view zeroObjective =
    "Mx1 = Mx2 = 0: ЦФ равна 0 во всей области, оптимальна любая точка; интервалов нет.";
inline constexpr std::string_view segmentRegion =
    "Область — отрезок: сужение поперёк него делает область пустой, поэтому двойственные "
    "оценки не приводятся.";
inline constexpr std::string_view cornerOptimum =
    "Оптимум: ЦФ = %1 в вершине %2; через неё проходят: %3.";
inline constexpr std::string_view edgeOptimum =
    "Оптимум не единственный: ЦФ = %1 на всём отрезке от %2 до %3 (линия уровня параллельна "
    "ему); через отрезок проходят: %4.";
inline constexpr std::string_view degenerateCorner =
    "Вершина вырождена: через неё проходят три линии или больше. Оценка при увеличении и при "
    "уменьшении может различаться, а интервалы правых частей не приводятся.";
inline constexpr std::string_view edgeNoRanges =
    "При оптимуме на отрезке интервалы правых частей не приводятся: пары линий в оптимуме нет.";

// A coefficient's range; %1 the coefficient's name, %2 its value, %3 the other's name and
// value, %4 the range, %5 what stays optimal.
inline constexpr std::string_view coefficientRange =
    "%1 = %2 может меняться %3 (при %4): %5 (на концах — вместе с соседней).";
inline constexpr std::string_view coefficientFixed =
    "%1 = %2: любое изменение (при %3) нарушит равенство: оптимальным станет один конец отрезка.";
inline constexpr std::string_view rangeFromTo = "от %1 до %2";
inline constexpr std::string_view rangeFrom = "от %1 и выше без предела";
inline constexpr std::string_view rangeTo = "до %1, снизу без предела";
inline constexpr std::string_view rangeAny = "как угодно";
// One end of it; %1 the end, %2 the price's name, %3 what becomes optimal, %4 the coefficient's
// name, %5 the slope words.
inline constexpr std::string_view upperEnd =
    "  %1 — если %2 вырастет выше %1, оптимальный план изменится: оптимальной станет %3; при "
    "%4 = %1 %5.";
inline constexpr std::string_view lowerEnd =
    "  %1 — если %2 опустится ниже %1, оптимальный план изменится: оптимальной станет %3; при "
    "%4 = %1 %5.";
inline constexpr std::string_view noUpperEnd =
    "  как бы ни росла %1, оптимальный план не изменится.";
inline constexpr std::string_view noLowerEnd =
    "  как бы ни уменьшалась %1, оптимальный план не изменится.";
inline constexpr std::string_view slopeWords = "наклон линии уровня %1";
inline constexpr std::string_view verticalWords = "линия уровня вертикальна";
inline constexpr std::string_view priceOfX1 = "цена x1";
inline constexpr std::string_view priceOfX2 = "цена x2";
inline constexpr std::string_view vertexWord = "вершина %1";
inline constexpr std::string_view pointWord = "точка %1";
inline constexpr std::string_view vertexStays = "вершина %1 остаётся оптимальной";
inline constexpr std::string_view edgeStays = "отрезок от %1 до %2 остаётся оптимальным";
inline constexpr std::string_view pointStays = "точка %1 остаётся оптимальной";
inline constexpr std::string_view pointsStay = "все оптимальные точки остаются оптимальными";

// Shadow prices.
inline constexpr std::string_view pricesHeading =
    "Двойственные оценки (на сколько меняется ЦФ при изменении правой части или границы на 1):";
inline constexpr std::string_view constraintName = "ограничение %1 (%2 ≤ %3)";
inline constexpr std::string_view x1StartName = "x1 ≥ %1 (начало диапазона x1)";
inline constexpr std::string_view x1EndName = "x1 ≤ %1 (конец диапазона x1)";
inline constexpr std::string_view x2StartName = "x2 ≥ %1 (начало диапазона x2)";
inline constexpr std::string_view x2EndName = "x2 ≤ %1 (конец диапазона x2)";
inline constexpr std::string_view bindingPrice =
    "  %1: связывающее, оценка %2 — если его правую часть увеличить на 1, ЦФ %3.";
inline constexpr std::string_view bindingBound =
    "  %1: связывающая, оценка %2 — если границу увеличить на 1, ЦФ %3.";
inline constexpr std::string_view slackPrice =
    "  %1: не связывающее, запас %2, оценка 0 — пока запас не исчерпан, ЦФ от него не зависит.";
inline constexpr std::string_view slackBound =
    "  %1: не связывающая, запас %2, оценка 0 — пока запас не исчерпан, ЦФ от неё не зависит.";
inline constexpr std::string_view twoPrices =
    "  %1: оценки разные — при увеличении на 1 ЦФ %2, при уменьшении на 1 ЦФ %3.";
inline constexpr std::string_view priceHolds =
    "    оценка %1 верна при правой части %2: вне этих пределов оптимум в другой паре линий.";
inline constexpr std::string_view grows = "вырастет на %1";
inline constexpr std::string_view falls = "уменьшится на %1";
inline constexpr std::string_view stays = "не изменится";

// The integer problem.
inline constexpr std::string_view noLatticePoints =
    "Допустимых целых точек нет: целочисленного оптимума нет.";
inline constexpr std::string_view integerZero =
    "Mx1 = Mx2 = 0: ЦФ равна 0 во всех допустимых целых точках; интервалов нет.";
inline constexpr std::string_view integerOnePoint = "Оптимум: ЦФ = %1 в точке %2.";
inline constexpr std::string_view integerFace =
    "Оптимум: ЦФ = %1 в %2 точках на отрезке от %3 до %4.";
inline constexpr std::string_view hullSize =
    "Выпуклая оболочка допустимых целых точек: вершин %1 (к ней ведут отсечения Гомори).";
// %1 fl1 or fl2, %2 its value, %3 the range, %4 the point or points.
inline constexpr std::string_view limitRange =
    "Правая часть ограничения %1 = %2 может меняться %3: %4.";
inline constexpr std::string_view limitBelow =
    "  %1 — если правую часть уменьшить до %2, оптимальная точка выйдет из области: %3.";
inline constexpr std::string_view limitAbove =
    "  %1 — если правую часть увеличить до %2, в области появится точка лучше: %3.";
inline constexpr std::string_view limitNoAbove =
    "  как бы ни росла правая часть, лучшей точки в диапазоне не появится.";
inline constexpr std::string_view stepOptimum = "оптимум ЦФ = %1 в точке %2";
inline constexpr std::string_view stepOptima = "оптимум ЦФ = %1 в %2 точках, первая %3";
inline constexpr std::string_view stepNone = "допустимых целых точек не останется";

// The whole report, one line a fact.
std::string report(const Sensitivity& s);
// What the window and the page show for the last run: the report of its problem after a run
// that went through or stopped at a limit (saying so), else why there is none.
std::string forRun(const RunFacts& run);

} // namespace zv::analysis::sensitivity_texts
