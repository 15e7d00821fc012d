/*
 * Holds the boxes' texts, the problem state and the outcome of the last command, and answers the
 * views from them. A run or a clear renews facts_; the picture, branch and bound with its
 * protocol, and Gomory's run are worked out from facts_ when first asked for and then kept.
 * forgetMethods therefore has to go with each change of facts_, or a view would go on showing the
 * earlier problem. Setting a field touches only texts_ and state_, so the views stay with the last
 * command until the next one.
 */
#include "screens/main_screen.h"

#include "analysis/branch_bound_overlay.h"
#include "presets/presets.h"
#include "screens/control_tables.h"
#include "screens/gomory_steps.h"
#include "screens/run_picture.h"
#include "screens/step_texts.h"

#include <utility>

namespace zv::screens {
namespace {

class StringSink final : public ReportSink {
public:
    // Keeps a reference, so the string must outlive the sink.
    explicit StringSink(std::string& text) : text_(text) {}
    void write(std::string_view chunk) override { text_ += chunk; }

private:
    std::string& text_;
};

} // namespace

std::optional<Field> fieldNamed(std::string_view name) {
    for (const Rows rows : mainWindowRows) {
        for (const ControlRow& row : rows) {
            // A row with this name but no field does not end the search.
            if (row.name == name && row.extras.field) {
                return row.extras.field;
            }
        }
    }
    return std::nullopt;
}

void MainScreen::setFieldText(Field field, std::string_view text) {
    // The text is kept as typed and its reading goes to state_; both change together, so that
    // fieldText and look speak of the same input.
    texts_[static_cast<std::size_t>(field)] = std::string(text);
    state_.applyFieldText(field, text);
}

Look lookOf(const FieldReading& reading) {
    // Goes before the hint: a reading that is out of range shows red even if it has a hint too.
    if (reading.outOfRange()) {
        return Look::OutOfRange;
    }
    return reading.hint.empty() ? Look::Plain : Look::Hint;
}

Look MainScreen::look(Field field) const {
    return lookOf(state_.reading(field));
}

std::string MainScreen::tip(Field field) const {
    return fieldTip(state_.reading(field));
}

void MainScreen::clearAll() {
    for (const std::string_view name : mainClearOrder) {
        if (name == "txt_out") {
            report_.setText({});
        } else if (name == "txt_answ") {
            answer_.setText({});
        } else {
            // Any name in mainClearOrder other than the two outputs must belong to a field, since
            // the result is dereferenced at once.
            setFieldText(*fieldNamed(name), {});
        }
    }
    state_.clearFeasible();
    lastRun_.reset();
    lastEnd_.reset();
    facts_ = analysis::RunFacts::cleared();
    ++outputsVersion_;
    forgetMethods();
}

void MainScreen::run() {
    // Dropped first, so that a refused run leaves nothing to save, not even the run before it.
    lastRun_.reset();
    const RunEnd end = runCommand(state_, report_, answer_);
    ++outputsVersion_;
    lastEnd_ = end;
    if (end != RunEnd::Refused) {
        // Taken after runCommand, when the answer has been written.
        lastRun_ = FinishedRun::of(state_, answer_.view(), end == RunEnd::Stopped);
    }
    // What the graph needs of the run: the problem, how it ended, the maximum and its points.
    forgetMethods();
    switch (end) {
    case RunEnd::Refused:
        facts_ = analysis::RunFacts::refused(answer_.view());
        return;
    case RunEnd::Stopped:
        facts_ = analysis::RunFacts::stopped(state_, answer_.view());
        return;
    case RunEnd::Solved:
        facts_ = analysis::RunFacts::solved(state_);
        return;
    }
}

// Ends the life of what picture, branchAndBound, branchAndBoundProtocol and gomory returned: their
// pointers and references lead into these members and must be fetched again.
void MainScreen::forgetMethods() {
    picture_.reset();
    branchAndBound_.reset();
    protocol_.reset();
    gomory_.reset();
}

const analysis::BranchAndBound* MainScreen::branchAndBound() {
    using Outcome = analysis::RunFacts::Outcome;
    if (facts_.outcome != Outcome::solved && facts_.outcome != Outcome::stopped) {
        return nullptr;
    }
    if (!branchAndBound_) {
        branchAndBound_.emplace(analysis::branchAndBound(facts_.parameters, branchRules_));
    }
    return &*branchAndBound_;
}

void MainScreen::setBranchRules(analysis::BranchRules rules) {
    // Setting the same rules again keeps the worked-out tree and the pointers to it.
    if (rules != branchRules_) {
        branchRules_ = rules;
        branchAndBound_.reset();
        // The protocol is written from the tree, so it goes too; the picture and Gomory's run do
        // not depend on these rules.
        protocol_.reset();
    }
}

const analysis::Protocol* MainScreen::branchAndBoundProtocol() {
    const analysis::BranchAndBound* b = branchAndBound();
    if (b == nullptr) {
        return nullptr;
    }
    if (!protocol_) {
        // The answer's last line compares with the enumeration, as the desktop's window does.
        analysis::EnumerationSummary run;
        if (facts_.outcome == analysis::RunFacts::Outcome::solved) {
            run.outcome = analysis::EnumerationSummary::Outcome::solved;
            run.maximum = facts_.maximum;
            for (const auto& [x1, x2] : facts_.optimum) {
                run.optimum.emplace_back(x1, x2);
            }
        } else {
            // Only a stopped run gets here, as branchAndBound returned null for any other outcome
            // but solved.
            run.outcome = analysis::EnumerationSummary::Outcome::stopped;
            run.error = facts_.error;
        }
        protocol_.emplace(analysis::protocolOf(*b, run));
    }
    return &*protocol_;
}

const analysis::GomoryRun* MainScreen::gomory() {
    using Outcome = analysis::RunFacts::Outcome;
    if (facts_.outcome != Outcome::solved && facts_.outcome != Outcome::stopped) {
        return nullptr;
    }
    if (!gomory_) {
        gomory_.emplace(analysis::solveGomory(facts_.parameters, gomoryCheck(facts_)));
    }
    return &*gomory_;
}

std::string MainScreen::withoutProblem() const {
    return step_texts::withoutProblem(facts_);
}

analysis::Picture MainScreen::pictureOfStep(std::string_view method, int step) {
    // A copy, so that a step's overlays never get into the kept picture.
    analysis::Picture pic = picture();
    if (method == "bnb" && step > 0) {
        if (const analysis::BranchAndBound* b = branchAndBound()) {
            pic.overlays = analysis::overlayOfStep(*b, step);
        }
    }
    if (method == "gomory" && step > 0) {
        // Without tables gomoryTableOf gives -1, which gomoryOverlay would use as an index.
        if (const analysis::GomoryRun* g = gomory(); g != nullptr && !g->steps.empty()) {
            pic.overlays = {gomoryOverlay(*g, gomoryTableOf(*g, step))};
        }
    }
    return pic;
}

const analysis::Picture& MainScreen::picture() {
    if (!picture_) {
        picture_.emplace(pictureOfRun(facts_));
    }
    return *picture_;
}

MainScreen::Prompt MainScreen::textbookPrompt() {
    // The preset is run once just to learn its question: promptText notes it in asked_ and returns
    // this empty answer.
    promptAnswer_.clear();
    loadTextbookProblem(*this); // an empty answer changes nothing
    return asked_;
}

void MainScreen::loadTextbook(std::string answer) {
    promptAnswer_ = std::move(answer);
    loadTextbookProblem(*this);
    // Cleared so that a later prompt is not answered with this text.
    promptAnswer_.clear();
}

void MainScreen::loadRandom() {
    loadRandomProblem(*this);
}

std::string MainScreen::takeWarning() {
    // Leaves warning_ empty, so a second call returns nothing.
    return std::exchange(warning_, {});
}

std::string MainScreen::reportFile() const {
    std::string file;
    if (lastRun_) {
        StringSink sink(file);
        writeRunFile(*lastRun_, sink);
    }
    return file;
}

std::string MainScreen::promptText(std::string_view prompt, std::string_view title) {
    // Returns at once instead of waiting for the user; the answer must already be in
    // promptAnswer_.
    asked_ = {std::string(prompt), std::string(title)};
    return promptAnswer_;
}

void MainScreen::warn(std::string_view text) {
    warning_ = std::string(text);
}

} // namespace zv::screens
