// Everything the core says to the user, each sentence written here once. "%1", "%2", … mark
// where fill() puts a value, as in the windows' texts that Qt's arg() fills; the report's and the
// answer's texts are byte for byte what the program has always written, misspelling in the header
// included.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zv::texts {

// The pattern with "%1" … "%9" replaced by the first to the ninth value; a value is not read
// again for marks, and a mark without a value stays as written. The one way every layer without
// Qt fills a sentence.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// A word in the three forms a count asks for in Russian: after 1 (21, 101, …), after 2 to 4 (22
// to 24, …) and after the rest (0, 5 to 20, 25 to 30, …), as in «1 шаг», «3 шага», «15 шагов».
struct CountedWord {
    std::string_view one, few, many;
};
// The count and the word in the form the count asks for: every count the program writes before
// a word goes through here.
std::string counted(std::int64_t count, const CountedWord& word);

// The 16-bit range in the words of every message that names it.
inline constexpr std::string_view int16RangeWords = "от -32768 до 32767";

// The report's header, one line each; the values keep their sign slot.
inline constexpr std::string_view headerTitle = "Исходные даные:";
inline constexpr std::string_view headerObjective = "Целевая функция: max(%1x1 + %2x2);";
inline constexpr std::string_view headerConstraint1 = "Ограничение1: %1x1 + %2x2 <= %3";
inline constexpr std::string_view headerConstraint2 = "Ограничение2: %1x1 + %2x2 <= %3";
inline constexpr std::string_view headerRangeX1 = "x1=(%1,%2);";
inline constexpr std::string_view headerRangeX2 = "x2=(%1,%2);";

// A report line's status after "x1,x2", by which constraints hold.
inline constexpr std::string_view statusBothBroken = ": 1 облом,2 облом,";
inline constexpr std::string_view statusFirstBroken = ": 1 облом,2 ок,";
inline constexpr std::string_view statusSecondBroken = ": 1 ок,2 облом,";
inline constexpr std::string_view statusFeasible = ": 1 ок,2 ок, ЦФ = ";
// After a report whose box shows only the first lines.
inline constexpr std::string_view reportCut = "\r\nПоказаны первые %1 строк из %2.";

// The answer: the maximum, then " при (" point ")," for every point that reaches it, then ".".
inline constexpr std::string_view answerNone = "Допустимых решений нет.";
inline constexpr std::string_view answerMaximum = "Максимум ЦФ =";
inline constexpr std::string_view answerAtOpen = " при (";
inline constexpr std::string_view answerAtClose = "),";

// What the answer box shows instead of an answer.
inline constexpr std::string_view errorAnswer = "Ошибка: %1";
inline constexpr std::string_view pointWords = "x1 = %1, x2 = %2";
inline constexpr std::string_view feasibleListFull =
    "Допустимых точек больше 10000 (при %1). Перебор остановлен.";
inline constexpr std::string_view overflow =
    "Переполнение %1 при %2: значение вне диапазона %3. Перебор остановлен.";
inline constexpr std::string_view inConstraint1 = "в ограничении 1";
inline constexpr std::string_view inConstraint2 = "в ограничении 2";
inline constexpr std::string_view inObjective = "в целевой функции";

// The parameters in words, in the order of Field.
inline constexpr std::array<std::string_view, 12> fieldWords{
    "коэффициент при x1 в ограничении 1",
    "коэффициент при x2 в ограничении 1",
    "правая часть ограничения 1",
    "коэффициент при x1 в ограничении 2",
    "коэффициент при x2 в ограничении 2",
    "правая часть ограничения 2",
    "коэффициент целевой функции при x1",
    "коэффициент целевой функции при x2",
    "первое значение x1",
    "последнее значение x1",
    "первое значение x2",
    "последнее значение x2",
};
// A box's tip and the refusal of a run when its number does not fit 16 bits.
inline constexpr std::string_view int16Only = "Допустимы целые числа %1.";
inline constexpr std::string_view fieldOutOfRange = "%1 — число вне диапазона %2.";

// How a box's text is read, when it is not plainly a number: "Читается как 12: пробелы
// пропущены, после «12x» ввод не читается".
inline constexpr std::string_view readsAs = "Читается как %1";
inline constexpr std::string_view noNumber = "число не найдено";
inline constexpr std::string_view fractionRounded = " (дробная часть округлена)";
inline constexpr std::string_view blanksSkipped = "пробелы пропущены";
inline constexpr std::string_view restUnread = "после %1 ввод не читается";
inline constexpr std::string_view decimalPoint = " (дробную часть отделяют точкой)";

} // namespace zv::texts
