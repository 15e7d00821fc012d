// What the window of branch and bound says beside the protocol the analysis writes: its title,
// the rules to choose, the tree's help and words, the step titles and the PDF's captions. Each
// sentence is written here once.
#pragma once

#include <string_view>

namespace zv::screens::branch_bound_texts {

// The method, in the caption and in the menu that opens the window.
inline constexpr std::string_view methodName = "Метод ветвей и границ";

// The rules above the tree, each box after its label.
inline constexpr std::string_view variableLabel = "Ветвить по:";
inline constexpr std::string_view largerFraction = "с большей дробной частью";
inline constexpr std::string_view x1First = "x1, если он дробный";
inline constexpr std::string_view x2First = "x2, если он дробный";
inline constexpr std::string_view orderLabel = "Порядок:";
inline constexpr std::string_view depthLowerFirst = "в глубину, сначала «≤»";
inline constexpr std::string_view depthUpperFirst = "в глубину, сначала «≥»";
inline constexpr std::string_view bestBound = "с наибольшей оценкой";

inline constexpr std::string_view treeHelp =
    "Ctrl+колесо, + и − — масштаб, 0 — всё дерево; щелчок по задаче — её шаг.";
// A subproblem in the tree before it is solved, and its value once it is.
inline constexpr std::string_view waiting = "ждёт";
inline constexpr std::string_view valueLine = "ЦФ = ";

// A step's title: the subproblem's number, then its bound in brackets if it has one.
inline constexpr std::string_view stepTitle = "задача %1%2";

// The PDF's pictures.
inline constexpr std::string_view treeCaption = "Дерево ветвей и границ";
inline constexpr std::string_view graphCaption = "График после последнего шага";

} // namespace zv::screens::branch_bound_texts
