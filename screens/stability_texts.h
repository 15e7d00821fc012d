// What the stability window and the graph's tick boxes say around the analysis: the window's
// name, its buttons' tips, its save and the tick boxes. Each sentence is written here once.
#pragma once

#include <string_view>

namespace zv::screens::stability_texts {

// The window, its menu item and its buttons' tips.
inline constexpr std::string_view windowName = "Анализ устойчивости";
inline constexpr std::string_view copyTip = "Скопировать анализ целиком (Ctrl+Shift+C)";
inline constexpr std::string_view saveTip = "Сохранить анализ в текстовый файл (Ctrl+S)";
inline constexpr std::string_view saveDialogTitle = "Сохранить анализ устойчивости";
inline constexpr std::string_view notSaved = "Анализ не сохранён";
// The graph's tick box.
inline constexpr std::string_view showHull = "Показать выпуклую оболочку целых точек";
inline constexpr std::string_view showLimits = "Показать границы устойчивости";
inline constexpr std::string_view showLimitsTip =
    "Крайние линии уровня через оптимум, при которых он ещё оптимален (пунктиром), и "
    "связывающие ограничения (толще)";

} // namespace zv::screens::stability_texts
