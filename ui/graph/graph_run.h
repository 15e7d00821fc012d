// The last run of the main window as the graph and the step windows receive it.
#pragma once

#include "analysis/run_facts.h"

namespace zv::ui {

using GraphRun = analysis::RunFacts;

} // namespace zv::ui
