// What the shared parts of the windows say to the user: the message boxes' button and the
// words of a failed save. Each sentence is written here once.
#pragma once

#include <string_view>

namespace zv::screens::texts {

inline constexpr std::string_view ok = "ОК";
inline constexpr std::string_view cancel = "Отмена";

// Between a window's name and the program's title in the window's caption.
inline constexpr std::string_view captionDash = " — ";

// A failed save: "%1 в файл «%2»: %3." with what was not saved, the file and the reason.
inline constexpr std::string_view notSavedInto = "%1 в файл «%2»: %3.";
inline constexpr std::string_view oldFileKept = "Прежний файл не изменён.";
// Asked before a name the program completed with its suffix replaces a file: %1 is the file.
inline constexpr std::string_view replaceFile = "Файл «%1» уже есть. Заменить его?";
inline constexpr std::string_view replace = "Заменить";
inline constexpr std::string_view reportNotSaved = "Отчёт не сохранён";

// Asked before a large report is written: %1 its size, %2 its point lines, %3 "строк".
inline constexpr std::string_view largeReport = "Отчёт займёт %1 (%2 %3). Сохранить?";
inline constexpr std::string_view largeReportTitle = "Большой отчёт";
inline constexpr std::string_view saveAnyway = "Сохранить";
inline constexpr std::string_view lineOne = "строка";
inline constexpr std::string_view linesFew = "строки";
inline constexpr std::string_view linesMany = "строк";
// Sizes in decimal units, as disks are sold: %1 is the number.
inline constexpr std::string_view sizeBytes = "%1 байт";
inline constexpr std::string_view sizeKilobytes = "%1 КБ";
inline constexpr std::string_view sizeMegabytes = "%1 МБ";
inline constexpr std::string_view sizeGigabytes = "%1 ГБ";
inline constexpr std::string_view sizeTerabytes = "%1 ТБ";
// The time left of a save.
inline constexpr std::string_view timeSeconds = "%1 с";
inline constexpr std::string_view timeMinutes = "%1 мин %2 с";
inline constexpr std::string_view timeHours = "%1 ч %2 мин";

// The progress of a long save: %1 written of %2; then the time left.
inline constexpr std::string_view savingTitle = "Сохранение";
inline constexpr std::string_view savedShare = "Записано %1 из %2.";
inline constexpr std::string_view savedSoFar = "Записано %1.";
inline constexpr std::string_view timeLeft = "Осталось около %1.";

// The report's save dialog.
inline constexpr std::string_view saveReportTitle = "Сохранить отчёт";
inline constexpr std::string_view textFilesFilter = "Текстовые файлы (*.txt)";
inline constexpr std::string_view allFilesFilter = "Все файлы (*)";

// A paste cut to what the box takes at once: %1 of %2 characters.
inline constexpr std::string_view pasteCutTitle = "Вставка сокращена";
inline constexpr std::string_view pasteCut =
    "Вставлены только первые %1 знаков из %2: за один раз это поле принимает не больше, иначе "
    "окно перестанет отвечать на клавиши.";

// The reasons, each a clause that follows the colon; %1 is a folder or the file.
inline constexpr std::string_view noRightInFolder = "нет права на запись в папку «%1»";
inline constexpr std::string_view fileReadOnly = "файл защищён от записи";
inline constexpr std::string_view folderReadOnly = "папка «%1» открыта только для чтения";
inline constexpr std::string_view noSuchFolder = "папки «%1» нет";
inline constexpr std::string_view diskFull = "недостаточно места на диске";
inline constexpr std::string_view fileTooLarge = "файл больше, чем разрешено записывать";
inline constexpr std::string_view isAFolder = "это папка, а не файл";
inline constexpr std::string_view fileBusy = "файл занят другой программой";
inline constexpr std::string_view badName = "в имени файла есть недопустимые знаки";
inline constexpr std::string_view nameTooLong = "слишком длинное имя файла";
inline constexpr std::string_view writeFailed = "ошибка записи (%1)";
// Said before writing: %1 free on the folder's disk, %2 what the file needs.
inline constexpr std::string_view notEnoughRoom = "на диске свободно %1, а файл займёт %2";
// The page's reason: the browser holds a download whole, and refused the room for it.
inline constexpr std::string_view browserNoRoom =
    "браузеру не хватило памяти, чтобы собрать файл такой длины (программа для компьютера "
    "сохраняет его)";

} // namespace zv::screens::texts
