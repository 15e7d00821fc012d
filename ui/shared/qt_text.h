#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zv::ui {

// The core and the presets speak UTF-8; Qt speaks QString. This is the one crossing.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// And back, for a window's text handed to the Qt-free code.
inline std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace zv::ui
