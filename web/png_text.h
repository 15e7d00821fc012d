// Texts carried inside a PNG file, as the desktop's saved pictures carry their title and the
// problem: the browser's canvas writes the pixels alone.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv::web {

// `png` with an iTXt chunk (UTF-8, uncompressed) for each keyword and text, right after its
// header chunk; empty when `png` does not begin as a PNG file does.
std::string pngWithTexts(std::string_view png,
                         const std::vector<std::pair<std::string, std::string>>& texts);

} // namespace zv::web
