// Every sentence of the graph window itself, once; the picture's own texts are the analysis's.
#pragma once

#include <string_view>

namespace zv::ui::graph_texts {

inline constexpr std::string_view windowTitle = "График — Зентравик";
inline constexpr std::string_view checkGroup = "Проверить точку";
inline constexpr std::string_view checkButton = "Проверить";
inline constexpr std::string_view checkPrompt = "Щёлкните точку графика или введите x1 и x2.";
inline constexpr std::string_view runFirst = "Сначала выполните перебор в главном окне.";
// Followed by the 16-bit range in words and a full stop.
inline constexpr std::string_view typeWholeNumbers = "Введите x1 и x2 — целые числа ";
inline constexpr std::string_view zoomInTip = "Крупнее (колесо мыши, +)";
inline constexpr std::string_view zoomOutTip = "Мельче (колесо мыши, -)";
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

} // namespace zv::ui::graph_texts
