#pragma once

#include <QString>
#include <string_view>

namespace zv::ui {

// The core and the presets speak UTF-8; Qt speaks QString. This is the one crossing.
inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zv::ui
