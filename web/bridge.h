// What the page's bridge files share: the one main window the page stands for.
#pragma once

#include "screens/main_screen.h"

#include <emscripten/val.h>

namespace zv::web {

screens::MainScreen& screen();

// The graph's words for squared paper and the saved pictures, added to the page's words.
void addGraphSaveTexts(emscripten::val& texts);

} // namespace zv::web
