// Fractions of unbounded size for the simplex tables: a cut can make numerators and denominators
// grow past 64 bits, and a table must never show a wrapped or rounded number.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <string>

namespace zv::analysis {

using Fraction = boost::multiprecision::cpp_rational;
using BigInt = boost::multiprecision::cpp_int;

// "4", "-7/3", "3/2": lowest terms, a minus sign only on the numerator.
std::string fractionText(const Fraction& f);
// Rounded towards minus infinity.
BigInt floorOf(const Fraction& f);
// f - floor(f), in [0, 1): what a fractional cut is built from.
Fraction fractionalPart(const Fraction& f);
bool isWhole(const Fraction& f);
// The number of bits of the larger of numerator and denominator, to see how far fractions grow.
unsigned bitsOf(const Fraction& f);
// Nearest double, for painting only.
double toDouble(const Fraction& f);

} // namespace zv::analysis
