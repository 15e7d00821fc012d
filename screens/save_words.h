// How a long save speaks of sizes, counts and time: "33,7 МБ", "4 294 967 296 строк",
// "2 мин 5 с", in the words of the shared texts.
#pragma once

#include <cstdint>
#include <string>

namespace zv::screens {

// Bytes in the largest decimal unit under which they stay at least 1, with three digits kept:
// "950 байт", "33,7 МБ", "140 ГБ".
std::string readableSize(std::int64_t bytes);

// A count with its thousands set apart by no-break spaces: "4 294 967 296".
std::string groupedCount(std::int64_t count);

// "строка", "строки" or "строк", as the count before it asks.
std::string_view linesWord(std::int64_t count);

// Seconds as the time left: "5 с", "2 мин 5 с", "3 ч 20 мин".
std::string readableTime(std::int64_t seconds);

} // namespace zv::screens
