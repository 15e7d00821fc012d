// What the program says on its command line, before any window opens: the help, and why it
// refuses to start. Each line follows the program's title and a colon; each sentence is written
// here once.
#pragma once

#include <string_view>

namespace zv::ui::app_texts {

inline constexpr std::string_view description =
    "целочисленная задача линейного программирования с двумя переменными, решённая полным "
    "перебором. Задача вводится в окне; параметров командной строки, кроме этих, программа не "
    "принимает.";
inline constexpr std::string_view helpOption = "Показать эту справку и выйти.";
inline constexpr std::string_view versionOption = "Показать версию программы и выйти.";

// No display to open: what failed, then noWindow. %1 is the platform asked for or the display;
// platformNamed ("платформа «xcb», ") goes inside the brackets, before the rest.
inline constexpr std::string_view platformNamed = "платформа «%1», ";
inline constexpr std::string_view noPlatformPlugin =
    "не установлен модуль графической платформы «%1»";
inline constexpr std::string_view noDisplay =
    "не найден графический дисплей (%1переменная DISPLAY не задана)";
inline constexpr std::string_view displayRefused =
    "не удалось подключиться к графическому дисплею «%1» (%2)";
inline constexpr std::string_view defaultPlatform = "платформа по умолчанию";
inline constexpr std::string_view noWindow = "; окно открыть негде.";
// The help or the version could not be written to the standard output; %1 is why.
inline constexpr std::string_view helpNotWritten = "справку вывести не удалось: %1.";
inline constexpr std::string_view versionNotWritten = "версию вывести не удалось: %1.";

// %1: the first argument that is not an option.
inline constexpr std::string_view extraArgument = "лишний аргумент «%1»; задача вводится в окне.";

} // namespace zv::ui::app_texts
