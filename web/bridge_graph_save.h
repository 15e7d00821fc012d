// The graph's squared paper and saved pictures in the page's bridge.
#pragma once

#include <emscripten/val.h>

namespace zv::web {

// The graph's words for squared paper and the saved pictures, added to the page's words.
void addGraphSaveTexts(emscripten::val& texts);

} // namespace zv::web
