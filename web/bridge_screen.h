// The one main window's model of the page, which every part of the bridge calls.
#pragma once

#include "screens/main_screen.h"

namespace zv::web {

screens::MainScreen& screen();

} // namespace zv::web
