// What the main and About windows say beyond their table of controls: the menus and the About
// window's caption. Each text is written here once; the controls' captions stay in their table.
#pragma once

#include <string_view>

namespace zv::screens::texts {

inline constexpr std::string_view fileMenu = "Файл";
inline constexpr std::string_view saveReportItem = "Сохранить отчёт…";
inline constexpr std::string_view exitItem = "Выход";
inline constexpr std::string_view examplesMenu = "Примеры";
inline constexpr std::string_view handbookItem = "Из методички";
inline constexpr std::string_view randomItem = "Случайно";
inline constexpr std::string_view aboutItem = "О программе";
inline constexpr std::string_view graphMenu = "График";
inline constexpr std::string_view showGraphItem = "Показать график";
// The methods' menu; its items are the methods' names, which their windows' texts hold.
inline constexpr std::string_view solveMenu = "Решение";

// The last line of an empty parameter box's tooltip.
inline constexpr std::string_view emptyReadsAsZero = "Пустое поле читается как 0.";

// The About window's caption, before the program's title.
inline constexpr std::string_view aboutCaption = "Про программу ";
inline constexpr std::string_view versionLine = "Version ";

} // namespace zv::screens::texts
