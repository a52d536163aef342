// Whole numbers of any size for the numerators and denominators of the run.
// Boost.Multiprecision's cpp_int keeps numbers below 2^128 inside the object
// itself, so the small numbers of school systems never touch the heap.
#pragma once

#include <cstdint>
#include <string>

#include <boost/multiprecision/cpp_int.hpp>

namespace lingls {

using Integer = boost::multiprecision::cpp_int;

// The decimal digits of the magnitude, without any sign.
std::string DigitsOf(const Integer& number);
void AppendDigitsOf(std::string& out, const Integer& number);

// The decimal text with a leading "-" for a negative number.
std::string DecimalText(const Integer& number);

// The double nearest to the number (ties to even), ±inf beyond the range.
double NearestDouble(const Integer& number);

// Greatest common divisor of the magnitudes; 0 when either is 0.
Integer GcdOfIntegers(const Integer& a, const Integer& b);

}  // namespace lingls
