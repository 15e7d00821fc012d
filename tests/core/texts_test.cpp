// A sentence gets its values where its marks say, and a count before a word takes the word's form
// the number asks for.
#include "core/texts.h"

#include <gtest/gtest.h>

namespace zv::texts {
namespace {

constexpr CountedWord steps{"шаг", "шага", "шагов"};

TEST(Counted, TakesTheFormTheNumberAsksFor) {
    const struct {
        std::int64_t count;
        const char* text;
    } cases[] = {
        {0, "0 шагов"},     {1, "1 шаг"},         {2, "2 шага"},         {4, "4 шага"},
        {5, "5 шагов"},     {11, "11 шагов"},     {12, "12 шагов"},      {14, "14 шагов"},
        {15, "15 шагов"},   {21, "21 шаг"},       {22, "22 шага"},       {25, "25 шагов"},
        {100, "100 шагов"}, {101, "101 шаг"},     {111, "111 шагов"},    {112, "112 шагов"},
        {1001, "1001 шаг"}, {2000, "2000 шагов"}, {20003, "20003 шага"}, {-1, "-1 шаг"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(counted(c.count, steps), c.text);
    }
}

TEST(Fill, PutsEachValueWhereItsNumberStands) {
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> values;
        const char* text;
    } cases[] = {
        {"x1 = %1, x2 = %2", {"4", "0"}, "x1 = 4, x2 = 0"},
        {"%2 из %1", {"a", "b"}, "b из a"},  // in the order the sentence needs
        {"%1%1", {"ab"}, "abab"},            // a value used twice
        {"%1 и %2", {"%2", "x"}, "%2 и x"},  // a value is not read for marks
        {"%11, …, %16", {"s"}, "s1, …, s6"}, // one digit: a figure may follow
        {"100% и %2", {"a"}, "100% и %2"},   // a sign or a mark without a value stays
        {"50 %", {}, "50 %"},
        {"конец %", {"a"}, "конец %"},
        {"{} и {b}", {"a"}, "{} и {b}"}, // braces are text
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fill(c.pattern, c.values), c.text) << c.pattern;
    }
}

} // namespace
} // namespace zv::texts
