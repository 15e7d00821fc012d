// What the window of Gomory's cuts says beside the protocol the analysis writes: its name, the
// table's tips, the step titles, the legend and the rules, on the desktop and on the page. Each
// sentence is written here once.
#pragma once

#include <string_view>

namespace zv::screens::gomory_texts {

// The method, in the caption and in the menu that opens the window.
inline constexpr std::string_view methodName = "Метод Гомори";

// The table's tips; its headers are the protocol's, from the analysis.
inline constexpr std::string_view pivotTip = "Разрешающий элемент";
inline constexpr std::string_view cutRowTip = "Из этой строки строится отсечение";

// How a step's table came about; %1 is the number of the cut.
inline constexpr std::string_view firstTable = "первая таблица";
inline constexpr std::string_view afterCut = "отсечение %1";
inline constexpr std::string_view simplexStep = "симплекс-метод";
inline constexpr std::string_view boundStep = "верхняя граница в базис";
inline constexpr std::string_view dualSimplexStep = "двойственный симплекс-метод";
// A step's title: the table's number, then how it came about.
inline constexpr std::string_view stepTitle = "таблица %1, %2";
// Above the table: its number, the count of tables and what it shows.
inline constexpr std::string_view tableHeading = "Таблица %1 из %2. %3";

// The names the graph gives a cut and a table's point, before their number.
inline constexpr std::string_view cutMark = "О";
inline constexpr std::string_view pointMark = "Т";
// After the label of a table's point that lies outside the region.
inline constexpr std::string_view outsideRegion = " вне области";

// Under the table: the pivot's tint named (the word itself shown in it) and what it marks, the
// same for the cut's row, then the graph's marks.
inline constexpr std::string_view pivotTintWord = "жёлтым";
inline constexpr std::string_view pivotLegend = " — разрешающий элемент, ";
inline constexpr std::string_view cutRowTintWord = "голубым";
inline constexpr std::string_view cutRowLegend = " — строка, из которой строится отсечение. ";
inline constexpr std::string_view graphLegend =
    "На графике: О1, О2… — отсечения, Т — точка таблицы.";
// After the canonical form, on a line of its own.
inline constexpr std::string_view rules =
    "Правила: в базис входит столбец с наименьшей оценкой, выходит строка с наименьшим "
    "отношением; двойственный метод — строка с наименьшим b, столбец с наименьшим отношением "
    "Δ/|a|; равенство решает меньший номер переменной. Отсечение — по строке с наибольшей "
    "дробной частью b (при равенстве — по первой).\n"
    "В таблицах: [ ] — разрешающий элемент, * — строка, из которой строится отсечение.";

inline constexpr std::string_view pdfGraphCaption = "Отсечения на графике";

} // namespace zv::screens::gomory_texts
