// What the program says about variant sets and «Проверить мой ответ», on the desktop, on its
// command line and on the page. Each sentence is written here once; "%1", "%2" mark the values.
#pragma once

#include "analysis/variant_texts.h"

#include <string_view>

namespace zv::screens::variant_texts {

// The files of a set, in the order they are written.
inline constexpr std::string_view problemsFile = "Варианты.ztv";
// The help text variantsOption spells out the four file names again, so a renamed file has to be
// changed there too.
inline constexpr std::string_view tasksFile = "Задания.pdf";
inline constexpr std::string_view answersFile = "Ответы.pdf";
// Filled by answerTable, whose columns are split by semicolons in spite of the suffix.
inline constexpr std::string_view tableFile = "Ответы.csv";

inline constexpr std::string_view variantTitle = "Вариант %1";
// %1 is the number of variants and %2 the seed; variantProblemFile puts the same comment on each
// problem of the set.
inline constexpr std::string_view setComment = "Набор из %1 вариантов, номер набора (seed) %2";
// Reads the same as variantTitle but is a separate constant: rewording one leaves the other as it
// was.
inline constexpr std::string_view pageHeading = "Вариант %1";
// seedChosen is an alias of this text, so a change here also changes what the command line prints.
inline constexpr std::string_view pageSeed = "Номер набора (seed): %1";
inline constexpr std::string_view taskHeading = "Найдите максимум целевой функции в целых точках:";
inline constexpr std::string_view gridHeading = "Графическое решение:";
inline constexpr std::string_view tasksTitle = "Задания";
inline constexpr std::string_view answersTitle = "Ответы";

// The answer key, a line each.
inline constexpr std::string_view integerAnswer = "Целочисленный оптимум: ЦФ = %1 в точках: %2";
// Takes its markers in the same order as integerAnswer, because answerLines passes one list of
// values to whichever of the two it picks.
inline constexpr std::string_view integerAnswerOne = "Целочисленный оптимум: ЦФ = %1 в точке %2";
// Used as it stands, without filling, so a marker added here would reach the reader as "%1".
inline constexpr std::string_view integerNone = "Допустимых целых точек нет.";
// %2 is a phrase made from continuousEdge or continuousPoint, as in "ЦФ = 12 в точке (4; 0)". Both
// begin with a noun in the case that «в» asks for; keep that when rewording.
inline constexpr std::string_view continuousAnswer = "Непрерывный оптимум: ЦФ = %1 в %2";
inline constexpr std::string_view continuousEdge = "точках отрезка от %1 до %2";
inline constexpr std::string_view continuousPoint = "точке %1";
// %1 is the count of subproblems, %2 the value found and %3 its point; answerLines omits the line
// when there is no branch value.
inline constexpr std::string_view branchAnswer =
    "Метод ветвей и границ: подзадач — %1, ответ ЦФ = %2 в точке %3";
inline constexpr std::string_view gomoryAnswer = "Метод Гомори: отсечений — %1";
// Stands for a missing count only. Zero cuts is a finished result and reads "отсечений — 0".
inline constexpr std::string_view gomoryUnfinished = "Метод Гомори: не закончен";

// The table for a gradebook: its header, a column each.
inline constexpr std::string_view tableHeader =
    "Вариант;Максимум ЦФ;Точки оптимума;Непрерывный максимум;Непрерывный оптимум;Подзадач "
    "(ветви и границы);Отсечений Гомори";

// The dialog.
inline constexpr std::string_view menuItem = "Варианты для группы…";
// The same words as the menu item without its ellipsis; variantsOption quotes them as well, so the
// three change together.
inline constexpr std::string_view dialogTitle = "Варианты для группы";
inline constexpr std::string_view countLabel = "Число вариантов:";
inline constexpr std::string_view seedLabel = "Номер набора (seed):";
// A promise to the user: anything that depends on the time or the machine, once put into a file of
// the set, would break it.
inline constexpr std::string_view seedTip =
    "Тот же номер и те же настройки дают те же варианты, байт в байт.";
inline constexpr std::string_view newSeedButton = "Другой";
inline constexpr std::string_view objectiveLabel = "Коэффициенты ЦФ:";
inline constexpr std::string_view coefficientsLabel = "Коэффициенты ограничений:";
inline constexpr std::string_view rightHandLabel = "Правые части:";
inline constexpr std::string_view x1Label = "Диапазон x1:";
inline constexpr std::string_view x2Label = "Диапазон x2:";
inline constexpr std::string_view fromTo = "до";
inline constexpr std::string_view propertiesHeading = "Каждый вариант:";
// The tick boxes name the properties as the messages about them do.
inline constexpr std::string_view roundingBox = analysis::variant_texts::roundingName;
// In lower case because it continues propertiesHeading; the colon leads to one of the two choices
// below, whose wording completes the phrase.
inline constexpr std::string_view optimumBox = "целочисленный оптимум:";
inline constexpr std::string_view uniqueChoice = "единственный";
inline constexpr std::string_view severalChoice = "в двух точках или более";
inline constexpr std::string_view fractionalBox = analysis::variant_texts::fractionalName;
// Ends in «от», so a lower bound has to follow it.
inline constexpr std::string_view branchBox = "метод ветвей и границ решает подзадач от";
inline constexpr std::string_view gomoryBox = "методу Гомори хватает отсечений:";
inline constexpr std::string_view distinctBox = analysis::variant_texts::distinctName;
inline constexpr std::string_view writeButton = "Составить и сохранить…";
inline constexpr std::string_view folderTitle = "Папка для набора вариантов";
inline constexpr std::string_view progressText = "Составляются варианты: %1 из %2";
inline constexpr std::string_view writingText = "Записываются файлы…";
inline constexpr std::string_view cancelButton = "Отмена";
inline constexpr std::string_view replaceQuestion =
    "В папке «%1» уже есть файлы набора: %2. Заменить их?";
inline constexpr std::string_view setWritten = "Набор из %1 вариантов записан в папку «%2»: %3.";
// %1 comes after a full stop and so has to be a whole sentence with its own, such as notMade.
inline constexpr std::string_view setNotWritten = "Набор вариантов не записан. %1";
// Has no full stop, unlike setNotWritten: in this form it fits as %1 of the shared notSavedInto,
// which goes on with the file and the reason.
inline constexpr std::string_view fileNotWritten = "Набор вариантов не записан";
inline constexpr std::string_view notMade = "Файл «%1» не удалось составить.";
inline constexpr std::string_view notTried = "Не записывались: %1.";
inline constexpr std::string_view noneWord = "нет";
// The page, which has no folder to write into: the files are downloads, and the tasks and the
// answers are pages for the browser to print or to save as PDF.
inline constexpr std::string_view pageSetMade =
    "Набор из %1 вариантов составлен, номер набора (seed) %2. Файлы набора:";
inline constexpr std::string_view pagePrintNote =
    "Задания и ответы, по варианту на страницу, печатает браузер; в его окне печати их можно "
    "и сохранить в PDF («Сохранить как PDF»).";
inline constexpr std::string_view printTasksButton = "Печать заданий…";
inline constexpr std::string_view printAnswersButton = "Печать ответов…";

// «Проверить мой ответ».
inline constexpr std::string_view checkItem = "Проверить мой ответ…";
// Three forms of one phrase: the menu item ends in an ellipsis, this title in nothing and the
// heading below in a colon.
inline constexpr std::string_view checkTitle = "Проверить мой ответ";
inline constexpr std::string_view checkHeading = "Проверить мой ответ:";
inline constexpr std::string_view checkProblem = "Задача: %1";
inline constexpr std::string_view checkValueLabel = "Максимум ЦФ:";
inline constexpr std::string_view checkPointsLabel = "Точка или точки оптимума:";
// Shows the form pointsText writes: a semicolon between coordinates, a comma between points.
inline constexpr std::string_view checkPointsHint = "например (4; 0) или (4; 0), (3; 1)";
inline constexpr std::string_view checkButton = "Проверить";
inline constexpr std::string_view showAnswerButton = "Показать ответ";
inline constexpr std::string_view closeButton = "Закрыть";
// Fits the cases where checkedProblem returns nothing. It quotes the button «Перебрать», as
// step_texts::noProblemYet does, so a new caption has to reach both.
inline constexpr std::string_view checkNoProblem =
    "Сначала задайте задачу и нажмите «Перебрать»: ответ проверяется по последней задаче.";

// The command line: the options' help, and what is wrong with a value.
inline constexpr std::string_view variantsOption =
    "Составить без окна набор из N вариантов (от 1 до 100) с ответами и записать его в папку "
    "--out: Варианты.ztv, Задания.pdf, Ответы.pdf и Ответы.csv. Свойства вариантов — как "
    "в окне «Варианты для группы»; код 0, когда набор записан, 1, когда нет (причина — в "
    "стандартном потоке ошибок).";
inline constexpr std::string_view seedOption =
    "Номер набора (seed): тот же номер и те же настройки дают те же файлы. Без него номер "
    "выбирается случайно и выводится.";
inline constexpr std::string_view outOption = "Папка для набора вариантов (должна существовать).";
// The defaults named in this and the following help texts are plain words; changing a default in
// the program does not update them.
inline constexpr std::string_view objectiveOption =
    "Коэффициенты ЦФ: от A до B (по умолчанию 1..9).";
inline constexpr std::string_view coefficientsOption =
    "Коэффициенты ограничений: от A до B (по умолчанию 1..9).";
inline constexpr std::string_view rightSidesOption =
    "Правые части: от A до B (по умолчанию 5..60).";
// For the default 0..10 taskGrid gives a grid of 0..11, one spare unit past the end.
inline constexpr std::string_view x1Option = "Диапазон x1 (по умолчанию 0..10).";
inline constexpr std::string_view x2Option = "Диапазон x2 (по умолчанию 0..10).";
// The three keywords are repeated in badKind, which has to list the same ones.
inline constexpr std::string_view optimumOption =
    "Целочисленный оптимум: unique — единственный (по умолчанию), several — в двух точках или "
    "более, any — любой.";
// This condition and the next are off until their option is given, the reverse of the three that
// follow them.
inline constexpr std::string_view branchOption =
    "Метод ветвей и границ решает от A до B подзадач (по умолчанию не проверяется).";
inline constexpr std::string_view gomoryOption =
    "Методу Гомори хватает K отсечений (по умолчанию не проверяется).";
// This option and the two after it lift a condition that otherwise holds, hence «Не требовать»;
// the dialog's tick boxes state the same conditions positively.
inline constexpr std::string_view noRoundingOption =
    "Не требовать, чтобы округление непрерывного оптимума не давало целочисленного.";
inline constexpr std::string_view noFractionOption =
    "Не требовать дробного по обеим координатам непрерывного оптимума.";
inline constexpr std::string_view repeatsOption = "Не требовать, чтобы все варианты были разными.";
inline constexpr std::string_view rangeValue = "A..B";
inline constexpr std::string_view kindValue = "вид";
inline constexpr std::string_view folderValue = "папка";
// %1 is the option's name without dashes, which the text supplies: "variants" and "abc" give
// "--variants: нужно целое число, а не «abc»."
inline constexpr std::string_view badNumber = "--%1: нужно целое число, а не «%2».";
inline constexpr std::string_view badRange = "--%1: нужно два целых числа через «..», а не «%2».";
// Names its option itself, so here %1 is the rejected value, not the option as in the two texts
// above.
inline constexpr std::string_view badKind = "--optimum: нужно unique, several или any, а не «%1».";
inline constexpr std::string_view noOutFolder = "--variants: папка не задана, нужен --out ПАПКА.";
inline constexpr std::string_view outNotFolder = "--out: папки «%1» нет.";
// A seed the program chose, printed as a task page names it.
inline constexpr std::string_view seedChosen = pageSeed;

} // namespace zv::screens::variant_texts
