#pragma once

#include "core/app_info.h"
#include "screens/shared_texts.h"
#include "ui/shared/qt_text.h"

#include <QString>
#include <string_view>

class QWidget;

namespace zv::ui {

// A window's caption: its own name, then the program's title ("График — Зентравик").
inline QString windowCaption(std::string_view name) {
    return qs(name) + qs(screens::texts::captionDash) + qs(appTitle);
}

// Widens a dialog, once its contents are laid out, to the width its caption needs in the title
// bar beside the icon and the buttons: a window manager cuts a caption that does not fit.
void widenToCaption(QWidget& dialog);

} // namespace zv::ui
