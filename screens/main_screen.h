// The main window's work without a window: what its fourteen boxes hold and how the twelve fields
// read, its commands, what «Сохранить отчёт…» saves, and what the graph and the methods' windows
// are given. Both faces stand on it: the desktop's window hands it what the user types and
// mirrors its texts into the boxes; the page's bridge hands it to JavaScript.
#pragma once

#include "analysis/branch_bound.h"
#include "analysis/gomory.h"
#include "analysis/picture.h"
#include "core/problem_state.h"
#include "core/report_file.h"
#include "core/run_command.h"
#include "core/text_target.h"
#include "presets/preset_host.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zv::screens {

// The parameter of the main window's box with this object name ("txt_f1x1"); nothing for a box
// bound to none.
std::optional<Field> fieldNamed(std::string_view name);

// How a parameter box is shown: as typed, with an amber hint, or red when out of range.
enum class Look { Plain, Hint, OutOfRange };
Look lookOf(const FieldReading& reading);

class MainScreen final : public PresetHost {
public:
    // A box's text changed, typed or set by a command: its parameter follows at once.
    void setFieldText(Field field, std::string_view text) override;
    const std::string& fieldText(Field field) const {
        return texts_[static_cast<std::size_t>(field)];
    }
    Look look(Field field) const;
    // The box's tooltip: how it reads, or the allowed range; empty when plain.
    std::string tip(Field field) const;

    // "Очистить": the fourteen boxes empty, the parameters 0, no run to save.
    void clearAll() override;
    // "Перебрать", F5, Ctrl+Enter.
    void run() override;
    // "Из методички", in two steps because a page cannot wait for its dialog: the prompt's
    // text and title, then the user's answer (empty when cancelled).
    struct Prompt {
        std::string text;
        std::string title;
    };
    Prompt textbookPrompt();
    void loadTextbook(std::string answer);
    // "Случайно".
    void loadRandom();

    const std::string& report() const { return report_.view(); }
    const std::string& answer() const { return answer_.view(); }
    // Moves on every command that wrote the report and the answer (a run, Clear, a preset), so
    // that a face puts them into its boxes again only then.
    int outputsVersion() const { return outputsVersion_; }
    // What the user must be told, said once: a handbook number that names no problem.
    std::string takeWarning();

    // The last run, as the desktop program saves it; nothing before a run or after Clear.
    bool canSave() const { return lastRun_.has_value(); }
    const FinishedRun* lastRun() const { return lastRun_ ? &*lastRun_ : nullptr; }
    std::string reportFile() const;

    // What the graph and the methods' windows are given of the last command.
    const analysis::RunFacts& runFacts() const { return facts_; }
    // The graph of the last command: its run, or the hint that there is none yet.
    const analysis::Picture& picture();

    // The methods that solve the same problem step by step, worked out when first asked for:
    // nothing while there is no problem (before a run, after Clear or a refused run).
    const analysis::BranchAndBound* branchAndBound();
    // The rules branch and bound follows, as the method's two boxes choose them.
    void setBranchRules(analysis::BranchRules rules);
    analysis::BranchRules branchRules() const { return branchRules_; }
    const analysis::Protocol* branchAndBoundProtocol();
    // Gomory's cuts, checked against the run as the desktop's window checks them.
    const analysis::GomoryRun* gomory();
    // Why the methods have nothing to solve, as their windows say it; empty when they have.
    std::string withoutProblem() const;
    // The graph of one step of a method ("bnb", "gomory"): the picture with that step's
    // overlays; step 0 is the whole solution, the plain picture. Gomory's step n shows table n's
    // cuts and point, as its window does.
    analysis::Picture pictureOfStep(std::string_view method, int step);

    const ProblemState& state() const { return state_; }
    std::optional<RunEnd> lastEnd() const { return lastEnd_; }

    // PresetHost: the prompt answered with what loadTextbook was given.
    std::string promptText(std::string_view prompt, std::string_view title) override;
    void warn(std::string_view text) override;

private:
    ProblemState state_;
    std::array<std::string, fieldCount> texts_{};
    StringTarget report_;
    StringTarget answer_;
    std::optional<FinishedRun> lastRun_;
    std::optional<RunEnd> lastEnd_;
    analysis::RunFacts facts_;
    int outputsVersion_ = 0;
    std::optional<analysis::Picture> picture_;
    std::optional<analysis::BranchAndBound> branchAndBound_;
    analysis::BranchRules branchRules_;
    std::optional<analysis::Protocol> protocol_;
    std::optional<analysis::GomoryRun> gomory_;

    void forgetMethods();
    std::string warning_;
    Prompt asked_;
    std::string promptAnswer_;
};

} // namespace zv::screens
