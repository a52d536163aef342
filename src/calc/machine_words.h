// Whole numbers below 2^128 in machine words: the exact entries up to the
// large-coefficient question mostly have one or two 64-bit limbs, and their
// arithmetic in words skips the general code of cpp_int.
#pragma once

#include <cstdint>

#include "calc/integer.h"

namespace lingls {

__extension__ using Wide = unsigned __int128;

// The magnitude in one wide number, when it has at most two 64-bit limbs.
inline bool WideMagnitude(const Integer& number, Wide& magnitude)
{
    const auto& backend = number.backend();
    if (sizeof(boost::multiprecision::limb_type) != 8 || backend.size() > 2) return false;
    magnitude = backend.limbs()[0];
    if (backend.size() == 2) magnitude |= static_cast<Wide>(backend.limbs()[1]) << 64;
    return true;
}

// number becomes the magnitude with the given sign (a 0 is never negative);
// for 64-bit limbs only, where WideMagnitude reads numbers at all.
inline void SetWide(Integer& number, Wide magnitude, bool negative)
{
    auto& backend = number.backend();
    const auto high = static_cast<boost::multiprecision::limb_type>(magnitude >> 64);
    const unsigned limbs = high != 0 ? 2 : 1;
    backend.resize(limbs, limbs);
    backend.limbs()[0] = static_cast<boost::multiprecision::limb_type>(magnitude);
    if (high != 0) backend.limbs()[1] = high;
    backend.sign(negative && magnitude != 0);
}

inline bool FitsWord(Wide x) { return (x >> 64) == 0; }

// x y, unless the product needs more than 128 bits.
inline bool WideProduct(Wide x, Wide y, Wide& product)
{
    if (FitsWord(x | y)) {
        product = x * y;
        return true;
    }
    return !__builtin_mul_overflow(x, y, &product);
}

// (high·2^64 + low) / divisor and its remainder, for high < divisor, where
// the quotient fits a word: x86-64 divides that in one instruction, which
// the library's 128-bit division (made for any quotient) does not use.
inline std::uint64_t DivideTwoWords(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                    std::uint64_t& remainder)
{
#if defined(__x86_64__) && defined(__GNUC__)
    std::uint64_t quotient;
    asm("divq %[divisor]" : "=a"(quotient), "=d"(remainder) : [divisor] "rm"(divisor), "a"(low), "d"(high) : "cc");
    return quotient;
#else
    const Wide dividend = static_cast<Wide>(high) << 64 | low;
    remainder = static_cast<std::uint64_t>(dividend % divisor);
    return static_cast<std::uint64_t>(dividend / divisor);
#endif
}

// x / divisor for divisor > 0.
inline Wide WideQuotient(Wide x, Wide divisor)
{
    // the library's 128-bit division is far slower than a machine division
    if (FitsWord(x)) return static_cast<std::uint64_t>(x) / static_cast<std::uint64_t>(divisor);
    return x / divisor;
}

// Greatest common divisor of u, v > 0.
std::uint64_t WordGcd(std::uint64_t u, std::uint64_t v);
Wide WideGcd(Wide u, Wide v);
// x and y (both > 0) divided by their gcd, which is returned.
Wide DivideOutWideGcd(Wide& x, Wide& y);

}  // namespace lingls
