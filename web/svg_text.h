// How the page's SVG writers put numbers and texts into their markup.
#pragma once

#include <string>
#include <string_view>

namespace zv::web {

// A coordinate or size to two decimals, without trailing zeros ("12.5", "3", "0").
std::string svgNumber(double v);

// `text` with the characters that markup reserves written as entities, for content and for
// attribute values in double quotes.
std::string xmlEscaped(std::string_view text);

} // namespace zv::web
