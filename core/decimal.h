// Decimal digits to the nearest double, in plain C++: the same bits from every compiler and
// standard library the program is built with, whatever the locale.
#pragma once

#include <string_view>

namespace zv {

// `digits` holds decimal digits with at most one "." among them (no sign, no blank, no
// exponent), and at least one digit. The result is the double nearest to that number, a tie
// going to the even neighbour; beyond the largest double it is infinity, below half the
// smallest one 0. Any length is read: only the first 800 significant digits are kept exactly,
// and the rest count only for whether they are all zeros, which is enough to round every double.
double decimalToDouble(std::string_view digits);

} // namespace zv
