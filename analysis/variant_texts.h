// Every sentence of the variant sets and of «Проверить мой ответ», written once; "%1", "%2", …
// mark where a value goes (zv::texts::fill puts them in).
#pragma once

#include <string_view>

namespace zv::analysis::variant_texts {

// The settings.
inline constexpr std::string_view rangeWords = "от %1 до %2";
inline constexpr std::string_view emptyRange = "%1: пустой диапазон (%2).";
inline constexpr std::string_view rangeTooWide = "%1: диапазон %2 шире допустимого (%3).";
// The lower end, 1, is part of the wording; only the upper end is filled in. A change of the
// smallest count has to be made in this text too.
inline constexpr std::string_view badCount = "Число вариантов должно быть от 1 до %1.";
inline constexpr std::string_view objectiveWords = "Коэффициенты целевой функции";
inline constexpr std::string_view coefficientWords = "Коэффициенты ограничений";
inline constexpr std::string_view rightHandWords = "Правые части";
inline constexpr std::string_view x1Words = "Диапазон x1";
inline constexpr std::string_view x2Words = "Диапазон x2";
// One message covers two rules: the lower bound is at least 1, and it does not exceed the upper
// one. Bounds of 0 and 5 break the first, 3 and 2 the second.
inline constexpr std::string_view badBranchLimits =
    "Число подзадач метода ветвей и границ: от %1 до %2 — нижняя граница должна быть не меньше 1 "
    "и не больше верхней.";
// Zero is allowed by this wording; only numbers below it are refused.
inline constexpr std::string_view badGomoryLimit =
    "Число отсечений Гомори не может быть отрицательным.";

// The properties, as the tick boxes and the messages name them.
inline constexpr std::string_view feasibleName = "есть допустимая целая точка";
inline constexpr std::string_view distinctName = "все варианты разные";
// Both coordinates have to be fractional: (5/2; 3) does not have this property, since x2 is whole.
inline constexpr std::string_view fractionalName =
    "непрерывный оптимум дробный по обеим координатам";
// This property and the next exclude each other: a problem cannot have exactly one integer optimum
// and also two or more.
inline constexpr std::string_view uniqueName = "целочисленный оптимум единственный";
inline constexpr std::string_view severalName = "целочисленный оптимум в двух точках или более";
inline constexpr std::string_view roundingName =
    "округление непрерывного оптимума не даёт целочисленного";
inline constexpr std::string_view branchName = "метод ветвей и границ решает от %1 до %2 подзадач";
inline constexpr std::string_view gomoryName = "методу Гомори хватает %1 отсечений";

// The second value stands inside quotation marks in mid-sentence, which is why the property names
// above start in lower case and have no full stop.
inline constexpr std::string_view impossible =
    "Не удалось составить вариант %1: в заданных диапазонах почти нет задач, для которых "
    "выполнено условие «%2». Расширьте диапазоны или снимите это условие.";
inline constexpr std::string_view cancelled = "Составление вариантов прервано.";

// «Проверить мой ответ».
inline constexpr std::string_view badValue =
    "Значение ЦФ «%1» не прочитано: нужно число, например 12, 3/2 или 1,5.";
// The examples separate coordinates with a semicolon and pairs with a comma, while badValue above
// also shows a comma inside a number, as in 1,5.
inline constexpr std::string_view badPoints =
    "Точки «%1» не прочитаны: нужны пары чисел, например (4; 0) или (4; 0), (3; 1).";
inline constexpr std::string_view nothingTyped =
    "Введите значение ЦФ и точку (или точки) оптимума.";
inline constexpr std::string_view noSolution =
    "У этой задачи нет ни одной допустимой целой точки: ответ — «решений нет».";
inline constexpr std::string_view notInteger =
    "Точка %1 не целая, а в задаче x1 и x2 — целые числа.";
inline constexpr std::string_view continuousPoint =
    "Точка %1 — оптимум задачи без условия целочисленности. Нужен целочисленный оптимум: x1 и "
    "x2 — целые числа, и максимум может оказаться в другой точке.";
inline constexpr std::string_view continuousValue =
    "%1 — максимум задачи без условия целочисленности. Целочисленный максимум другой: ищите "
    "среди целых точек.";
// The second value is the variable that left its range, the last two are the ends: "Точка (6; 1)
// вне диапазона: x1 должно быть от 0 до 5."
inline constexpr std::string_view outOfRange =
    "Точка %1 вне диапазона: %2 должно быть от %3 до %4.";
// The last value is the difference of the two before it: a left side of 17 against a right side of
// 16 is 1 too many.
inline constexpr std::string_view breaksConstraint =
    "Точка %1 нарушает ограничение %2: %3 = %4 > %5, на %6 больше правой части.";
// Gives only the two excesses, and their order is fixed by the wording: the first constraint, then
// the second.
inline constexpr std::string_view breaksBoth =
    "Точка %1 нарушает оба ограничения: первое на %2, второе на %3.";
// The objective's actual value at the point comes before the rejected one; swapping the arguments
// would reverse the meaning.
inline constexpr std::string_view valueMismatch = "В точке %1 ЦФ = %2, а не %3.";
// The rounded point comes first and the continuous optimum it was rounded from second, then the
// objective and its shortfall.
inline constexpr std::string_view roundedContinuous =
    "Точка %1 — округление оптимума задачи без условия целочисленности %2, но округление не "
    "даёт целочисленного оптимума: ЦФ = %3, на %4 меньше максимума. Ошибка — в округлении.";
// The objective and the shortfall together give away the maximum, 9 and 3 meaning 12, but the
// optimal point itself is not named.
inline constexpr std::string_view notOptimal =
    "Точка %1 допустима, но не оптимальна: ЦФ = %2, на %3 меньше максимума. Оптимум — в другой "
    "точке.";
inline constexpr std::string_view severalOptima =
    "Верно, но не все точки: есть ещё точки с тем же значением: %1.";
// Counterpart of valueRight below: here the points are right and the value is absent, there the
// value is right and the points are absent.
inline constexpr std::string_view missingValue = "Точки верные; введите и значение ЦФ в них.";
// Together with valueTooSmall this covers values on either side of the maximum; an equal value
// belongs to neither.
inline constexpr std::string_view valueTooLarge =
    "ЦФ = %1 больше максимума: ни в одной допустимой целой точке ЦФ не достигает этого значения.";
inline constexpr std::string_view valueTooSmall =
    "ЦФ = %1 меньше максимума: есть допустимые целые точки с большим значением.";
inline constexpr std::string_view valueRight = "Значение верное; введите и точку (или точки).";
inline constexpr std::string_view right = "Верно: максимум ЦФ = %1 при %2.";

// «Показать ответ».
inline constexpr std::string_view answer = "Ответ: максимум ЦФ = %1 при %2.";
inline constexpr std::string_view answerContinuous =
    "Без условия целочисленности: максимум %1 при %2.";
// Starts with a space and has no full stop, so it can continue a sentence that is still open.
inline constexpr std::string_view morePoints = " и ещё в %1";
// A phrase, not a sentence: its case fits after "при" in the answers above, where a whole edge is
// optimal and no single point can be named.
inline constexpr std::string_view optimalEdge = "всех точках отрезка от %1 до %2";
inline constexpr std::string_view answerNone =
    "Ответ: допустимых целых точек нет, у задачи нет решения.";

} // namespace zv::analysis::variant_texts
