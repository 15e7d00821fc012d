// What the program says on its command line, before any window opens: the help, and why it
// refuses to start. Each line follows the program's title and a colon; each sentence is written
// here once.
#pragma once

#include <string_view>

namespace zv::ui::app_texts {

inline constexpr std::string_view description =
    "целочисленная задача линейного программирования с двумя переменными, решённая полным "
    "перебором. Задача вводится в окне или открывается из файла задач (.ztv). С --report или "
    "--answer программа решает задачу из файла без окна и завершается с кодом 0, когда перебор "
    "закончен, 2, когда он остановлен на пределе (отчёт и ответ «Ошибка: …» всё равно выведены), "
    "и 1, когда задача отвергнута, файл не прочитан или вывод не удался; причина — в стандартном "
    "потоке ошибок.";
inline constexpr std::string_view helpOption = "Показать эту справку и выйти.";
inline constexpr std::string_view versionOption = "Показать версию программы и выйти.";
inline constexpr std::string_view reportOption =
    "Решить задачу из файла задач без окна и вывести отчёт и ответ, байт в байт как их сохраняет "
    "«Сохранить отчёт…»; «-» вместо файла — стандартный ввод.";
inline constexpr std::string_view answerOption = "То же, но вывести только ответ.";
inline constexpr std::string_view problemOption = "Номер задачи в файле из нескольких задач (с 1).";
inline constexpr std::string_view fileArgument = "Файл задач (.ztv), который открыть в окне.";
inline constexpr std::string_view fileValue = "файл";
inline constexpr std::string_view numberValue = "N";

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
// The help, the version, the report or the answer could not be written; %1 is why.
inline constexpr std::string_view helpNotWritten = "справку вывести не удалось: %1.";
inline constexpr std::string_view versionNotWritten = "версию вывести не удалось: %1.";
inline constexpr std::string_view reportNotWritten = "отчёт вывести не удалось: %1.";
inline constexpr std::string_view answerNotWritten = "ответ вывести не удалось: %1.";
// Why the standard output or input could not be used, where the system's reason says too little.
inline constexpr std::string_view outputClosed = "стандартный вывод закрыт";
inline constexpr std::string_view pipeClosed = "программа, читавшая вывод, закрыла канал";
inline constexpr std::string_view inputClosed = "стандартный ввод закрыт";
// The standard input, named in a message as a file is.
inline constexpr std::string_view standardInput = "стандартный ввод";

// %1: the first argument that is not an option, past the one file the window opens.
// %1: an option given last, without the value it takes.
inline constexpr std::string_view missingValue = "после «%1» нет значения.";
inline constexpr std::string_view extraArgument = "лишний аргумент «%1».";
// An option the program does not know, as the user typed it (Qt's own sentence drops the dashes).
inline constexpr std::string_view unknownOption = "неизвестный параметр «%1».";
inline constexpr std::string_view bothOutputs =
    "--report и --answer не даются вместе: нужно одно из них.";
inline constexpr std::string_view problemWithoutFile =
    "--problem выбирает задачу из файла, а файл не назван.";
// %1: what followed --problem.
inline constexpr std::string_view badProblemNumber =
    "номер задачи после --problem должен быть целым числом от 1, а не «%1».";
// A file of several problems given without --problem: %1 how many it holds.
inline constexpr std::string_view chooseByNumber = "задач в файле %1, выберите одну: --problem N";

} // namespace zv::ui::app_texts
