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

}  // namespace

// Binary gcd, each step without a jump: std::gcd's
// exchange of the two is a jump the processor guesses wrong half of the
// time, and the compiler makes a minimum or a choice between two
// differences into one too, so the step picks with a mask instead.
std::uint64_t WordGcd(std::uint64_t u, std::uint64_t v)
{
    const int common = std::countr_zero(u | v);
    u >>= std::countr_zero(u);
    v >>= std::countr_zero(v);
    for (;;) {
        const std::uint64_t difference = v - u;
        if (difference == 0) break;
        const std::uint64_t vSmaller = 0 - static_cast<std::uint64_t>(v < u);  // all ones or 0
        const int zeros = std::countr_zero(difference);  // those of |v - u|
        v = u + (difference & vSmaller);                     // the smaller one
        u = ((difference ^ vSmaller) - vSmaller) >> zeros;  // |v - u|, odd
    }
    return v << common;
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

}  // namespace lingls
