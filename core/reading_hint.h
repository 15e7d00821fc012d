// How a parameter box's text is read, told to the user when the text is not a whole number
// written plainly: the value the run will use and what the reading did to get it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Nothing for a plain text: blanks only around an optional sign and digits, or no more than
// blanks. Nothing either for a text that reads outside the 16-bit range, which is refused, not
// read. Otherwise a Russian sentence in UTF-8, "Читается как 12: пробелы пропущены".
std::optional<std::string> readingHint(std::string_view text);

} // namespace zv
