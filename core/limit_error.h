#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zv {

enum class LimitKind {
    Overflow,         // a 16-bit value would leave -32768 … 32767
    FeasibleListFull, // a 10001st feasible point
};

enum class LimitPlace {
    Constraint1,
    Constraint2,
    Objective,
};

// The one error type of the core: a run reached a run-time limit. what() is the Russian
// sentence for the user, in UTF-8.
class LimitError : public std::runtime_error {
public:
    LimitError(LimitKind kind, LimitPlace place, std::int16_t x1, std::int16_t x2);

    LimitKind kind() const noexcept { return kind_; }
    LimitPlace place() const noexcept { return place_; }
    std::int16_t x1() const noexcept { return x1_; }
    std::int16_t x2() const noexcept { return x2_; }

private:
    LimitKind kind_;
    LimitPlace place_;
    std::int16_t x1_;
    std::int16_t x2_;
};

// What the answer box shows instead of an answer: "Ошибка: " and the sentence.
std::string errorAnswer(std::string_view sentence);
// The sentence of such an answer without its "Ошибка: "; any other text as it is.
std::string_view errorSentence(std::string_view answer);

} // namespace zv
