#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace zv {

enum class LimitKind {
    Overflow,         // a 16-bit value would leave -32768 … 32767
    FeasibleListFull, // a 10001st feasible point
};

enum class LimitPlace {
    Conversion, // a field text read into a parameter
    Constraint1,
    Constraint2,
    Objective,
};

// The one error type of the core: a run-time limit was reached. what() is the Russian
// sentence for the user, in UTF-8.
class LimitError : public std::runtime_error {
public:
    LimitError(LimitKind kind, LimitPlace place, std::int16_t x1, std::int16_t x2);
    static LimitError conversion();

    LimitKind kind() const noexcept { return kind_; }
    LimitPlace place() const noexcept { return place_; }
    std::int16_t x1() const noexcept { return x1_; }
    std::int16_t x2() const noexcept { return x2_; }

private:
    LimitError(const std::string& message, LimitKind kind, LimitPlace place, std::int16_t x1,
               std::int16_t x2);

    LimitKind kind_;
    LimitPlace place_;
    std::int16_t x1_;
    std::int16_t x2_;
};

} // namespace zv
