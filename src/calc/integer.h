// Whole numbers of any size for the numerators and denominators of the run.
// Boost.Multiprecision's cpp_int keeps numbers below 2^128 inside the object
// itself; the run keeps them up to 2^512 there, so that the products of a row
// operation on numbers of up to 26 digits (the widest printed before the
// large-coefficient question) never touch the heap either.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

// cpp_int.hpp includes <iostream> for its stream operators, which need only
// <istream> and <ostream>.  With libstdc++ before GCC 13 every file that
// includes <iostream> makes the program set up the standard streams and
// their locale when it starts, which the program, writing with stdio, never
// uses: for a school system a tenth of the time lingls-cli runs.  A later
// <iostream> of a file of its own still works as usual.
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#define LINGLS_IOSTREAM_LEFT_OUT
#endif
#include <boost/multiprecision/cpp_int.hpp>
#if defined(LINGLS_IOSTREAM_LEFT_OUT)
#undef _GLIBCXX_IOSTREAM
#undef LINGLS_IOSTREAM_LEFT_OUT
#endif

namespace lingls {

using Integer = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
    512, 0, boost::multiprecision::signed_magnitude, boost::multiprecision::unchecked,
    std::allocator<boost::multiprecision::limb_type>>>;

// The decimal digits of the magnitude, without any sign.
std::string DigitsOf(const Integer& number);
void AppendDigitsOf(std::string& out, const Integer& number);

// The decimal text with a leading "-" for a negative number.
std::string DecimalText(const Integer& number);

// The double nearest to the number (ties to even), ±inf beyond the range.
double NearestDouble(const Integer& number);

// Greatest common divisor of the magnitudes; 0 when either is 0.
Integer GcdOfIntegers(const Integer& a, const Integer& b);

// Divides a and b (neither 0) by the gcd of their magnitudes and returns it.
Integer DivideOutGcd(Integer& a, Integer& b);

}  // namespace lingls
