// What the step-by-step windows' common frame says: the step controls, the step line, the
// reasons there is nothing to solve, and the protocol's saves. Each sentence is written here once.
#pragma once

#include "analysis/run_facts.h"
#include "analysis/texts.h"
#include "core/limit_error.h"
#include "core/texts.h"

#include <string>
#include <string_view>

namespace zv::screens::step_texts {

// The step controls, each caption with its tip.
inline constexpr std::string_view firstButton = "◀◀ В начало";
inline constexpr std::string_view firstTip = "Первый шаг (Alt+Home)";
inline constexpr std::string_view previousButton = "◀ Назад";
inline constexpr std::string_view previousTip = "Предыдущий шаг (Alt+←)";
inline constexpr std::string_view nextButton = "Вперёд ▶";
inline constexpr std::string_view nextTip = "Следующий шаг (Alt+→)";
inline constexpr std::string_view lastButton = "В конец ▶▶";
inline constexpr std::string_view lastTip = "Последний шаг (Alt+End)";
inline constexpr std::string_view allButton = "Всё решение";
inline constexpr std::string_view allTip = "Всё решение сразу, полный график (Alt+A)";
inline constexpr std::string_view copyButton = "Копировать";
inline constexpr std::string_view copyTip = "Скопировать протокол целиком (Ctrl+Shift+C)";
inline constexpr std::string_view saveButton = "Сохранить…";
inline constexpr std::string_view saveTip = "Сохранить протокол в текстовый файл или PDF (Ctrl+S)";
// The page saves the text; its PDF is the browser's print of the print layout.
inline constexpr std::string_view pageSaveTip = "Сохранить протокол в текстовый файл (Ctrl+S)";
// The page's print of what the window's PDF holds, through the browser's printing (which also
// saves a PDF).
inline constexpr std::string_view printButton = "Печать…";
inline constexpr std::string_view printTip =
    "Напечатать или сохранить в PDF: задача, рисунки, протокол (Ctrl+P)";

// The line above the protocol: the whole solution and how many steps it has; or step %1 of %2
// and %3, the step's title.
inline constexpr std::string_view allStepsLine = "Всё решение: %1";
inline constexpr zv::texts::CountedWord stepsWord{"шаг", "шага", "шагов"};
inline std::string allStepsText(int steps) {
    std::string line(allStepsLine);
    return line.replace(line.find("%1"), 2, zv::texts::counted(steps, stepsWord));
}
inline constexpr std::string_view noSolution = "Решения нет";
inline constexpr std::string_view stepLine = "Шаг %1 из %2: %3";

// In place of the protocol when there is nothing to solve; the refusal is followed by its reason.
inline constexpr std::string_view noProblemYet =
    "Задачи ещё нет: введите её в главном окне и нажмите «Перебрать» (или выберите пример).";
inline constexpr std::string_view problemNotRead = "Задача не прочитана: ";

// Why a method has nothing to solve after this run; empty when it has a problem.
inline std::string withoutProblem(const analysis::RunFacts& run) {
    switch (run.outcome) {
    case analysis::RunFacts::Outcome::none:
        return std::string(noProblemYet);
    case analysis::RunFacts::Outcome::cleared:
        return analysis::texts::clearedSummary();
    case analysis::RunFacts::Outcome::refused:
        // The field's sentence alone: "Задача не прочитана: Ошибка: …" said the failure twice.
        return std::string(problemNotRead) + std::string(errorSentence(run.error));
    case analysis::RunFacts::Outcome::solved:
    case analysis::RunFacts::Outcome::stopped:
        break;
    }
    return {};
}

// The protocol's saves.
inline constexpr std::string_view protocolNotSaved = "Протокол не сохранён";
// Follows protocolNotSaved when the PDF could not be drawn.
inline constexpr std::string_view pdfNotDrawn = "рисунок не удалось построить";
// Why a protocol is not saved under a name that ends neither in .txt nor in .pdf.
inline constexpr std::string_view unknownFormat =
    "по имени не понять формат: протокол сохраняется только как текст или PDF, и имя "
    "кончается на .txt или .pdf";
inline constexpr std::string_view saveDialogTitle = "Сохранить протокол";
inline constexpr std::string_view textFilter = "Текст UTF-8 (*.txt)";
inline constexpr std::string_view pdfFilter = "PDF для сдачи: задача, рисунки, протокол (*.pdf)";

} // namespace zv::screens::step_texts
