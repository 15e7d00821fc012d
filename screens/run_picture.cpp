/*
 * Lets the analysis describe the run, then replaces its message where no run exists or it was
 * cleared; the switch reads pic.run because run has been moved from.
 */
#include "screens/run_picture.h"

#include "screens/graph_texts.h"

#include <utility>

namespace zv::screens {

analysis::Picture pictureOfRun(analysis::RunFacts run) {
    analysis::Picture pic = analysis::describe(std::move(run));
    switch (pic.run.outcome) {
    case analysis::RunFacts::Outcome::none:
        pic.message = graph_texts::noRunMessage;
        break;
    case analysis::RunFacts::Outcome::cleared:
        pic.message = pic.summary + std::string(graph_texts::clearedHint);
        break;
    default:
        break;
    }
    return pic;
}

} // namespace zv::screens
