// The graph of a run as both faces draw it: the analysis's picture, with the words that send the
// user to the main window's controls when there is nothing to draw yet.
#pragma once

#include "analysis/picture.h"
#include "analysis/run_facts.h"

namespace zv::screens {

analysis::Picture pictureOfRun(analysis::RunFacts run);

} // namespace zv::screens
