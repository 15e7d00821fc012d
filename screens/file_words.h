// What a problem file and a problem's link share: the keys beside the twelve fields, and the
// checks and quotes of the text they are read from.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv::screens::file_words {

inline constexpr std::string_view titleKey = "title";
inline constexpr std::string_view commentKey = "comment";

bool isBlank(char c);
std::string_view trimmed(std::string_view s);
// Equal but for the case of ASCII letters: the names of fields are read so.
bool sameWord(std::string_view a, std::string_view b);
// A control character a text file never holds: anything below a blank but tab and the line ends.
bool isControl(unsigned char c);
// The length of the UTF-8 sequence at s[at], or 0 when it is not a valid one.
std::size_t utf8Length(std::string_view s, std::size_t at);
// A part of the file quoted in a message: at most 40 characters, whole ones.
std::string quoted(std::string_view s);
std::optional<int> hexDigit(char c);

} // namespace zv::screens::file_words
