// What the program says about problem files, on the desktop, on its command line and on the page.
// Each sentence is written here once; "%1", "%2" mark where the values go.
#pragma once

#include <string_view>

namespace zv::screens::file_texts {

// The menu items and the dialogs.
inline constexpr std::string_view openProblemItem = "Открыть задачу…";
inline constexpr std::string_view saveProblemItem = "Сохранить задачу…";
inline constexpr std::string_view recentMenu = "Недавние задачи";
inline constexpr std::string_view openProblemTitle = "Открыть задачу";
inline constexpr std::string_view saveProblemTitle = "Сохранить задачу";
inline constexpr std::string_view problemFilesFilter = "Задачи Зентравика (*.ztv)";
inline constexpr std::string_view problemNotSaved = "Задача не сохранена";
// The chooser of a file of several problems: %1 is the file's name, %2 how many it holds.
inline constexpr std::string_view chooserTitle = "Какая задача?";
inline constexpr std::string_view chooserPrompt = "В файле «%1» задач: %2. Выберите одну:";
// A problem without a title, in the chooser and on the page: %1 is its number in the file.
inline constexpr std::string_view untitled = "Задача %1";
// A chooser's line: %1 the number, %2 the title.
inline constexpr std::string_view chooserLine = "%1. %2";

// A file that cannot be opened: the file, the line and what is wrong; or the file and why.
inline constexpr std::string_view notOpenedAtLine = "Задача не открыта: файл «%1», строка %2: %3.";
inline constexpr std::string_view notOpened = "Задача не открыта: файл «%1»: %2.";

// What is wrong with the file as a whole.
inline constexpr std::string_view emptyFile = "файл пуст";
inline constexpr std::string_view tooLarge =
    "файл больше 1 МБ (%1 байт), а файл задач — короткий текст";
inline constexpr std::string_view noReadRight = "нет права на чтение файла";
inline constexpr std::string_view vanished = "файла нет: он удалён, переименован или перенесён";
inline constexpr std::string_view readFailed = "ошибка чтения (%1)";
inline constexpr std::string_view noProblems = "в файле нет ни одной задачи";
// A problem asked for by its number: %1 the number, %2 how many the file holds.
inline constexpr std::string_view noProblemNumbered = "задачи с номером %1 нет: задач в файле %2";

// What is wrong at a line.
inline constexpr std::string_view binary = "в файле двоичные данные (знак с кодом %1), а не текст";
inline constexpr std::string_view utf16 =
    "файл в кодировке UTF-16, а нужна UTF-8 (сохраните его в редакторе как UTF-8)";
inline constexpr std::string_view notUtf8 =
    "текст не в кодировке UTF-8 (сохраните файл в редакторе как UTF-8)";
inline constexpr std::string_view notProblemFile =
    "это не файл задач: первая строка должна быть «%1»";
inline constexpr std::string_view newerVersion =
    "файл задач версии %1, а программа читает только версию %2";
inline constexpr std::string_view unknownSection =
    "неизвестный раздел «%1»: задача начинается строкой «[problem]»";
inline constexpr std::string_view notAField =
    "строка «%1» — не поле: поле пишется как «имя = значение»";
inline constexpr std::string_view unknownField = "неизвестное поле «%1»";
inline constexpr std::string_view outsideProblem =
    "поле «%1» стоит до первой строки «[problem]», вне задачи";
inline constexpr std::string_view fieldTwice = "поле «%1» задано второй раз (первый — в строке %2)";
inline constexpr std::string_view missingFields = "в задаче %1 нет полей: %2";
inline constexpr std::string_view missingField = "в задаче %1 нет поля %2";
inline constexpr std::string_view noClosingQuote = "у значения поля «%1» нет закрывающей кавычки";
inline constexpr std::string_view afterQuote =
    "после закрывающей кавычки значения поля «%1» лишний текст";
inline constexpr std::string_view badEscape =
    "в значении поля «%1» неизвестное сочетание «%2» (в кавычках пишут \\\\, \\\", \\t, \\n, "
    "\\r или \\xHH)";

// The page's address that holds a problem: "#x1st=0&x1end=5&…".
inline constexpr std::string_view linkItem = "Ссылка на задачу";
inline constexpr std::string_view linkShown =
    "Ссылка на задачу — в адресной строке страницы, её можно скопировать и отправить: %1";
inline constexpr std::string_view linkNotOpened = "Задача из ссылки не открыта: %1.";
inline constexpr std::string_view linkNotAField =
    "часть «%1» — не поле: поле пишется как «имя=значение»";
inline constexpr std::string_view linkFieldTwice = "поле «%1» задано дважды";
inline constexpr std::string_view linkMissingFields = "нет полей: %1";
inline constexpr std::string_view linkMissingField = "нет поля %1";
inline constexpr std::string_view linkBadEscape =
    "в значении поля «%1» после «%» нет двух шестнадцатеричных цифр";
inline constexpr std::string_view linkNotUtf8 = "значение поля «%1» не в кодировке UTF-8";
// The page's file chooser and the name its download is given.
inline constexpr std::string_view problemFileName = "zentravik-problem.ztv";

} // namespace zv::screens::file_texts
