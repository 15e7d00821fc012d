// Every sentence of the graph window itself, once; the picture's own texts are the analysis's.
#pragma once

#include <string_view>

namespace zv::screens::graph_texts {

// The window's name, before the program's title in its caption.
inline constexpr std::string_view windowName = "График";
inline constexpr std::string_view checkGroup = "Проверить точку";
inline constexpr std::string_view checkButton = "Проверить";
inline constexpr std::string_view checkPrompt = "Щёлкните точку графика или введите x1 и x2.";
inline constexpr std::string_view runFirst = "Сначала выполните перебор в главном окне.";
// Followed by the 16-bit range in words and a full stop.
inline constexpr std::string_view typeWholeNumbers = "Введите x1 и x2 — целые числа ";
inline constexpr std::string_view zoomInTip = "Крупнее (колесо мыши, +)";
inline constexpr std::string_view zoomOutTip = "Мельче (колесо мыши, -)";
inline constexpr std::string_view equalScales = "Равные масштабы осей";
inline constexpr std::string_view equalScalesTip =
    "Единица x1 и единица x2 одной длины, как на клетчатой бумаге";
// On the plot when the axes' scales differ: the axis of the longer unit, and how many times.
inline constexpr std::string_view scalesDiffer =
    "Масштабы осей разные: единица %1 в %2 раза длиннее";
inline constexpr std::string_view homeButton = "Весь диапазон";
inline constexpr std::string_view homeTip = "Показать весь диапазон (Home)";
inline constexpr std::string_view saveButton = "Сохранить как…";
inline constexpr std::string_view saveTip =
    "Записать рисунок в файл или страницу с задачей в PDF (Ctrl+S)";
inline constexpr std::string_view help =
    "Колесо мыши, + и − меняют масштаб, перетаскивание сдвигает, Home возвращает весь диапазон. "
    "Наведите указатель на точку — её строка отчёта; щёлкните — проверка.";
inline constexpr std::string_view saveDialogTitle = "Сохранить график";
inline constexpr std::string_view saveDefaultName = "график.png";

// The saved files of the graph.
inline constexpr std::string_view pictureNotSaved = "Рисунок не сохранён";
inline constexpr std::string_view pngFilter = "Рисунок PNG (*.png)";
inline constexpr std::string_view svgFilter = "Рисунок SVG (*.svg)";
inline constexpr std::string_view jpegFilter = "Рисунок JPEG (*.jpg *.jpeg)";
inline constexpr std::string_view pdfFilter = "Страница PDF с задачей (*.pdf)";
// The PDF page's item on the page, which the browser's printing makes.
inline constexpr std::string_view printHandoutTip =
    "Задача, рисунок, итоги и обозначения на листе A4: на принтер или в PDF (в окне печати — "
    "«Сохранить как PDF»)";
// %1: the formats there are, %2: their suffixes.
inline constexpr std::string_view unknownFormat =
    "по имени не понять формат: рисунок сохраняется только как %1, и имя кончается на .%2";
inline constexpr std::string_view cannotMake = "рисунок в этом формате не получился";
// The problem as the handout and the pictures' text write it out.
inline constexpr std::string_view problemHeading = "Задача";
inline constexpr std::string_view noProblem = "Задачи нет: перебор ещё не выполнен.";
inline constexpr std::string_view objectiveLine = "ЦФ = %1 → max";
inline constexpr std::string_view constraintLine = "%1 ≤ %2";
inline constexpr std::string_view rangeLine = "x1 от %1 до %2, x2 от %3 до %4; x1 и x2 — целые";
inline constexpr std::string_view verdictsHeading = "Итоги";
inline constexpr std::string_view legendHeading = "Обозначения";

// On the plot before the first run, and after Clear following the panel's "the fields are
// cleared".
inline constexpr std::string_view noRunMessage =
    "Здесь будет график задачи. Нажмите «Перебрать» в главном окне или выберите пример в меню "
    "«Примеры».";
inline constexpr std::string_view clearedHint =
    " Введите задачу и нажмите «Перебрать» в главном окне или выберите пример в меню «Примеры».";

} // namespace zv::screens::graph_texts
