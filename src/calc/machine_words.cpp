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

// Binary gcd whose every step is a minimum and a difference without a jump
// (std::gcd's exchange of the two is a jump the processor guesses wrong half
// of the time).
std::uint64_t WordGcd(std::uint64_t u, std::uint64_t v)
{
    const int common = std::countr_zero(u | v);
    v >>= std::countr_zero(v);
    int zeros = std::countr_zero(u);
    while (u != 0) {
        u >>= zeros;
        const std::uint64_t difference = v - u;  // its trailing zeros are those of |v - u|
        zeros = std::countr_zero(difference);
        const std::uint64_t smaller = std::min(u, v);
        u = u > v ? u - v : difference;
        v = smaller;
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
