#pragma once

#include "core/app_info.h"
#include "screens/shared_texts.h"
#include "ui/shared/qt_text.h"

#include <QString>
#include <string_view>

namespace zv::ui {

// A window's caption: its own name, then the program's title ("График — Зентравик").
inline QString windowCaption(std::string_view name) {
    return qs(name) + qs(screens::texts::captionDash) + qs(appTitle);
}

} // namespace zv::ui
