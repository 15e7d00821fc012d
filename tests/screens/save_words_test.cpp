// How a long save names sizes, counts and the time left.
#include "screens/save_words.h"

#include <gtest/gtest.h>

namespace zv::screens {
namespace {

// Compares the save's Russian wording for sizes, counts and durations with literal strings, one
// test for each kind of text.
TEST(SaveWords, SizesKeepThreeDigitsInTheirUnit) {
    const struct {
        // 999'499 bytes still rounds to 999 КБ, while 999'500 would round to 1000 КБ and so moves
        // up to 1 МБ. Past ТБ there is no larger unit, so the last row keeps seven digits.
        std::int64_t bytes;
        const char* said;
    } rows[] = {
        {0, "0 байт"},
        {999, "999 байт"},
        {1000, "1 КБ"},
        {1234, "1,23 КБ"},
        {1200, "1,2 КБ"},
        {33'700'000, "33,7 МБ"},
        {999'499, "999 КБ"},
        {999'500, "1 МБ"},
        {814'000'000, "814 МБ"},
        {176'000'000'000, "176 ГБ"},
        {4'611'686'018'427'387'904, "4611686 ТБ"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(readableSize(row.bytes), row.said) << row.bytes;
    }
}

TEST(SaveWords, CountsAndTheirWord) {
    EXPECT_EQ(groupedCount(4'294'967'296), "4\u00a0294\u00a0967\u00a0296");
    EXPECT_EQ(groupedCount(999), "999");
    EXPECT_EQ(groupedCount(1000), "1\u00a0000");
    // The last two digits decide: 21 and 101 take the singular, but 11 and 111 do not;
    // 4'294'967'296 ends in 96.
    const struct {
        std::int64_t count;
        std::string_view word;
    } rows[] = {
        {1, "строка"}, {21, "строка"},           {11, "строк"}, {2, "строки"},  {34, "строки"},
        {12, "строк"}, {4'294'967'296, "строк"}, {5, "строк"},  {111, "строк"}, {101, "строка"}};
    for (const auto& row : rows) {
        EXPECT_EQ(linesWord(row.count), row.word) << row.count;
    }
}

TEST(SaveWords, TimeLeft) {
    EXPECT_EQ(readableTime(0), "0 с");
    EXPECT_EQ(readableTime(59), "59 с");
    EXPECT_EQ(readableTime(125), "2 мин 5 с");
    // 12'000 = 3 · 3600 + 20 · 60.
    EXPECT_EQ(readableTime(12'000), "3 ч 20 мин");
}

} // namespace
} // namespace zv::screens
