#include "calc/machine_words.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace lingls {
namespace {

int TrailingZeros(Wide value)  // value > 0
{
    const auto low = static_cast<std::uint64_t>(value);
    return low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(value >> 64));
}

// u becomes the smaller of u and v, and difference (v - u on the way in)
// their distance.  The two are picked by conditional moves: which one is
// smaller goes either way at random, and the compiler makes a jump of any
// choice written in C++ here, or a chain of mask operations that is longer
// than the two moves.
inline void KeepSmaller(std::uint64_t& u, std::uint64_t v, std::uint64_t& difference)
{
#if defined(__x86_64__) && defined(__GNUC__)
    const std::uint64_t negated = u - v;
    asm("cmp %[u], %[v]\n\t"
        "cmovb %[v], %[u]\n\t"
        "cmovb %[negated], %[difference]"
        : [u] "+r"(u), [difference] "+r"(difference)
        : [v] "r"(v), [negated] "r"(negated)
        : "cc");
#else
    const std::uint64_t vSmaller = 0 - static_cast<std::uint64_t>(v < u);  // all ones or 0
    u += difference & vSmaller;
    difference = (difference ^ vSmaller) - vSmaller;
#endif
}

}  // namespace

// Binary gcd (std::gcd's exchange of the two is a jump that the processor
// guesses wrong half of the time).  The zeros of |v - u| are counted on
// v - u, alongside the choice of the smaller one: from one step to the next
// the path is a subtraction, a conditional move and a shift.
std::uint64_t WordGcd(std::uint64_t u, std::uint64_t v)
{
    const int common = std::countr_zero(u | v);
    u >>= std::countr_zero(u);
    v >>= std::countr_zero(v);
    for (;;) {
        std::uint64_t difference = v - u;
        if (difference == 0) break;
        const int zeros = std::countr_zero(difference);
        KeepSmaller(u, v, difference);
        v = difference >> zeros;  // odd
    }
    return u << common;
}

// Binary gcd below 2^128, every run of zero bits shifted out at once (Boost's
// shifts them one by one); within one word the word gcd.
Wide WideGcd(Wide u, Wide v)
{
    // with one of them in a machine word, one remainder brings the other
    // there too (the binary steps would take off a bit or two at a time)
    if (FitsWord(u) || FitsWord(v)) {
        if (u < v) std::swap(u, v);
        const auto word = static_cast<std::uint64_t>(v);
        const std::uint64_t rest = FitsWord(u) ? static_cast<std::uint64_t>(u) % word : static_cast<std::uint64_t>(u % word);
        return rest == 0 ? word : WordGcd(rest, word);
    }
    const int common = TrailingZeros(u | v);
    u >>= TrailingZeros(u);
    do {
        v >>= TrailingZeros(v);
        if (u > v) std::swap(u, v);
        v -= u;
    } while (v != 0 && !FitsWord(u | v));
    if (v != 0) u = WordGcd(static_cast<std::uint64_t>(u), static_cast<std::uint64_t>(v));
    return u << common;
}

// The first remainder of the gcd also gives the quotient: when it leaves
// nothing, which it does for about half of the pairs of a run (equal
// denominators, a factor that divides an entry), the smaller number is the
// gcd and both quotients are known without dividing again.
Wide DivideOutWideGcd(Wide& x, Wide& y)
{
    Wide& larger = x < y ? y : x;
    Wide& smaller = x < y ? x : y;
    if (!FitsWord(smaller)) {
        const Wide g = WideGcd(x, y);
        if (g != 1) {
            x = WideQuotient(x, g);
            y = WideQuotient(y, g);
        }
        return g;
    }
    const auto word = static_cast<std::uint64_t>(smaller);
    Wide quotient;
    std::uint64_t rest;
    if (FitsWord(larger)) {
        quotient = static_cast<std::uint64_t>(larger) / word;
        rest = static_cast<std::uint64_t>(larger) % word;
    } else {
        quotient = larger / word;
        rest = static_cast<std::uint64_t>(larger - quotient * word);
    }
    if (rest == 0) {
        larger = quotient;
        smaller = 1;
        return word;
    }
    const std::uint64_t g = WordGcd(rest, word);
    if (g != 1) {
        larger = WideQuotient(larger, g);
        smaller = word / g;
    }
    return g;
}

}  // namespace lingls
