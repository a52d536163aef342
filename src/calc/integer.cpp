#include "calc/integer.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "calc/machine_words.h"

namespace lingls {
namespace {

namespace mp = boost::multiprecision;

// The magnitude as an unsigned 64-bit number, when it fits.
bool SmallMagnitude(const Integer& number, std::uint64_t& magnitude)
{
    if (number.backend().size() != 1) return false;
    magnitude = *number.backend().limbs();
    return true;
}

constexpr char digitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void PutPair(char* at, std::uint32_t value) { std::memcpy(at, digitPairs + 2 * value, 2); }  // value < 100

// The 8 digits of value below 10^8, with leading zeros.
void PutEight(char* at, std::uint32_t value)
{
    const std::uint32_t high = value / 10000, low = value % 10000;
    PutPair(at, high / 100);
    PutPair(at + 2, high % 100);
    PutPair(at + 4, low / 100);
    PutPair(at + 6, low % 100);
}

// The digits of a machine word, ending at end; returns where they begin.
// Eight digits at a time from 32-bit pieces, which have no long chain of
// 64-bit divisions by 100 (the printout writes tens of thousands of them).
char* PutWordDigits(char* end, std::uint64_t value)
{
    while (value >= 100000000) {
        end -= 8;
        PutEight(end, static_cast<std::uint32_t>(value % 100000000));
        value /= 100000000;
    }
    auto rest = static_cast<std::uint32_t>(value);
    for (; rest >= 100; rest /= 100) {
        end -= 2;
        PutPair(end, rest % 100);
    }
    if (rest >= 10) {
        end -= 2;
        PutPair(end, rest);
    } else {
        *--end = static_cast<char>('0' + rest);
    }
    return end;
}

// Writes the 19 digits of value below 10^19, with leading zeros; returns
// the end.
char* AppendPadded(char* at, std::uint64_t value)
{
    PutEight(at + 11, static_cast<std::uint32_t>(value % 100000000));
    value /= 100000000;
    PutEight(at + 3, static_cast<std::uint32_t>(value % 100000000));
    const auto top = static_cast<std::uint32_t>(value / 100000000);  // below 1000
    at[0] = static_cast<char>('0' + top / 100);
    PutPair(at + 1, top % 100);
    return at + 19;
}

constexpr bool wordLimbs = sizeof(mp::limb_type) == 8;

// The magnitude in limbs (64 bits each, the lowest first) divided in place
// by word > 0, from the top; returns the remainder.
std::uint64_t DivideLimbsByWord(mp::limb_type* limbs, std::size_t size, std::uint64_t word)
{
    std::uint64_t remainder = 0;
    for (std::size_t i = size; i-- > 0;) limbs[i] = DivideTwoWords(remainder, limbs[i], word, remainder);
    return remainder;
}

// The remainder of the magnitude by word > 0.
std::uint64_t RemainderByWord(const Integer& number, std::uint64_t word)
{
    if constexpr (!wordLimbs) return static_cast<std::uint64_t>(Integer(mp::abs(number)) % word);
    const auto& backend = number.backend();
    std::uint64_t remainder = 0;
    for (std::size_t i = backend.size(); i-- > 0;) DivideTwoWords(remainder, backend.limbs()[i], word, remainder);
    return remainder;
}

// The digits of a magnitude of more than two limbs: pieces of 19 digits from
// the bottom, each the remainder of a division of the limbs by 10^19.
void AppendLongDigits(std::string& out, const Integer& number)
{
    constexpr std::uint64_t tenTo19 = 10000000000000000000ULL;
    const auto& backend = number.backend();
    std::vector<mp::limb_type> limbs(backend.limbs(), backend.limbs() + backend.size());
    std::vector<std::uint64_t> pieces;
    pieces.reserve(limbs.size() * 64 / 63 + 1);  // 10^19 > 2^63
    for (std::size_t size = limbs.size(); size > 0;) {
        pieces.push_back(DivideLimbsByWord(limbs.data(), size, tenTo19));
        while (size > 0 && limbs[size - 1] == 0) --size;
    }
    char top[20];
    out.append(PutWordDigits(top + sizeof top, pieces.back()), top + sizeof top);
    std::size_t at = out.size();
    out.resize(at + 19 * (pieces.size() - 1));
    for (std::size_t i = pieces.size() - 1; i-- > 0; at += 19) AppendPadded(out.data() + at, pieces[i]);
}

Integer IntegerOfWide(Wide value)
{
    Integer number;
    SetWide(number, value, false);
    return number;
}

// The gcd of magnitudes a >= b > 0 once b is below 2^128: one remainder
// brings a below b too.
Integer GcdBelowTwoLimbs(Integer a, const Integer& b)
{
    Wide x = 0, y = 0;
    if (!WideMagnitude(a, x)) {
        a %= b;
        if (a.is_zero()) return b;
        WideMagnitude(a, x);
    }
    WideMagnitude(b, y);
    return IntegerOfWide(WideGcd(x, y));
}

// Lehmer's gcd for magnitudes a >= b > 0 of any size.  The Euclidean steps
// of large numbers are decided by their leading digits: the leading 62 bits
// of both run the steps in machine words, as long as the quotients cannot
// differ from those of the whole numbers, and one combination of the whole
// numbers then does all of these steps at once (about 30 bits a round
// instead of the one or two of a binary gcd).  Below three limbs the gcd
// goes on in machine words.
Integer LehmerGcd(Integer a, Integer b)
{
    // the combinations are built in numbers that keep their memory from
    // round to round
    Integer nextA, nextB, term;
    const auto combine = [&term](Integer& out, const Integer& x, std::int64_t p, const Integer& y, std::int64_t q) {
        out = x;
        out *= p;
        term = y;
        term *= q;
        out += term;
    };
    while (!b.is_zero() && b.backend().size() > 2) {
        const unsigned shift = static_cast<unsigned>(mp::msb(a)) - 61;
        std::int64_t x = static_cast<std::int64_t>(static_cast<std::uint64_t>(a >> shift));
        std::int64_t y = static_cast<std::int64_t>(static_cast<std::uint64_t>(b >> shift));
        // x, y stay below 2^62, and so do x + A, y + C, x + B and y + D,
        // none of them negative (Knuth, Algorithm 4.5.2L).
        std::int64_t A = 1, B = 0, C = 0, D = 1;
        while (y + C != 0 && y + D != 0) {
            const std::int64_t q = (x + A) / (y + C);
            if (q != (x + B) / (y + D)) break;
            A = std::exchange(C, A - q * C);
            B = std::exchange(D, B - q * D);
            x = std::exchange(y, x - q * y);
        }
        if (B == 0) {
            // the leading digits decided no step: one full division
            Integer remainder = a % b;
            a = std::move(b);
            b = std::move(remainder);
        } else {
            combine(nextA, a, A, b, B);
            combine(nextB, a, C, b, D);
            a.swap(nextA);
            b.swap(nextB);
        }
    }
    return b.is_zero() ? a : GcdBelowTwoLimbs(std::move(a), b);
}

// number / divisor, which divides it.
void DivideBy(Integer& number, const Integer& divisor)
{
    std::uint64_t word;
    if (!SmallMagnitude(divisor, word) || !wordLimbs) {
        number /= divisor;
        return;
    }
    auto& backend = number.backend();
    DivideLimbsByWord(backend.limbs(), backend.size(), word);
    backend.normalize();
}

}  // namespace

Integer DivideOutGcd(Integer& a, Integer& b)
{
    std::uint64_t word;
    if ((SmallMagnitude(a, word) && word == 1) || (SmallMagnitude(b, word) && word == 1)) return 1;
    Wide x = 0, y = 0;
    if (WideMagnitude(a, x) && WideMagnitude(b, y)) {
        const Wide g = DivideOutWideGcd(x, y);
        if (g == 1) return 1;
        SetWide(a, x, a.sign() < 0);
        SetWide(b, y, b.sign() < 0);
        return IntegerOfWide(g);
    }
    Integer g = GcdOfIntegers(a, b);
    if (g != 1) {
        DivideBy(a, g);
        DivideBy(b, g);
    }
    return g;
}

void AppendDigitsOf(std::string& out, const Integer& number)
{
    std::uint64_t small;
    if (SmallMagnitude(number, small)) {
        char buffer[20];
        char* const end = buffer + sizeof buffer;
        char* const start = PutWordDigits(end, small);
        // from a pointer and a count, not from two iterators, which append
        // through the general replace
        out.append(start, static_cast<std::size_t>(end - start));
        return;
    }
    if (wordLimbs && number.backend().size() == 2) {
        // below 2^128, the exact numbers up to the large-coefficient
        // question: the low 19 digits and the rest, each from a machine word
        constexpr std::uint64_t tenTo19 = 10000000000000000000ULL;
        Wide magnitude = 0;
        WideMagnitude(number, magnitude);
        const Wide high = magnitude / tenTo19;  // one call of the 128-bit division, not two
        const auto low = static_cast<std::uint64_t>(magnitude - high * tenTo19);
        char buffer[48];
        char* end = buffer;
        if (high >= tenTo19) {
            end = std::to_chars(end, buffer + sizeof buffer, static_cast<std::uint64_t>(high / tenTo19)).ptr;
            end = AppendPadded(end, static_cast<std::uint64_t>(high % tenTo19));
        } else {
            end = std::to_chars(end, buffer + sizeof buffer, static_cast<std::uint64_t>(high)).ptr;
        }
        end = AppendPadded(end, low);
        out.append(buffer, static_cast<std::size_t>(end - buffer));
        return;
    }
    if constexpr (wordLimbs)
        AppendLongDigits(out, number);
    else
        out += Integer(mp::abs(number)).str();
}

std::string DigitsOf(const Integer& number)
{
    std::string text;
    AppendDigitsOf(text, number);
    return text;
}

std::string DecimalText(const Integer& number)
{
    std::string text;
    if (number.sign() < 0) text += '-';
    AppendDigitsOf(text, number);
    return text;
}

double NearestDouble(const Integer& number)
{
    std::uint64_t small;
    if (SmallMagnitude(number, small)) {
        const double magnitude = static_cast<double>(small);  // rounds to nearest, ties to even
        return number.sign() < 0 ? -magnitude : magnitude;
    }
    // Keep the top 63 bits and fold every bit below them into the lowest
    // one: that bit lies below the rounding position of the 53-bit mantissa,
    // so the conversion of the 63 bits rounds as the whole number would.
    const Integer magnitude = mp::abs(number);
    const unsigned top = static_cast<unsigned>(mp::msb(magnitude));
    const unsigned shift = top - 62;
    std::uint64_t bits = static_cast<std::uint64_t>(magnitude >> shift);
    if (mp::lsb(magnitude) < shift) bits |= 1;
    const double result = std::ldexp(static_cast<double>(bits), static_cast<int>(shift));
    return number.sign() < 0 ? -result : result;
}

Integer GcdOfIntegers(const Integer& a, const Integer& b)
{
    if (a.is_zero() || b.is_zero()) return 0;
    std::uint64_t x, y;
    const bool smallA = SmallMagnitude(a, x), smallB = SmallMagnitude(b, y);
    if (smallA && smallB) return WordGcd(x, y);
    if ((smallA && x == 1) || (smallB && y == 1)) return 1;
    // one remainder by a machine word, then words only (Boost's own gcd
    // would go on bit by bit through the long number)
    if (smallA || smallB) {
        const std::uint64_t word = smallA ? x : y;
        const std::uint64_t rest = RemainderByWord(smallA ? b : a, word);
        return rest == 0 ? word : WordGcd(word, rest);
    }
    Integer larger = mp::abs(a), smaller = mp::abs(b);
    if (larger < smaller) larger.swap(smaller);
    return LehmerGcd(std::move(larger), std::move(smaller));
}

}  // namespace lingls
