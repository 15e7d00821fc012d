// A count before a word takes the word's form the number asks for.
#include "core/texts.h"

#include <gtest/gtest.h>

namespace zv::texts {
namespace {

constexpr CountedWord steps{"шаг", "шага", "шагов"};

// The last two digits decide the form, not the last one alone: 11, 12, 14, 111 and 112 take the
// third form although they end in 1, 2 or 4, while 21, 101 and 1001 go back to the first. A minus
// sign changes nothing.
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

} // namespace
} // namespace zv::texts
