#include "calc/modulus.h"

#include <climits>

namespace lingls {

Modulus::Modulus(Residue m) : m_(m)
{
    Residue inverse = m;  // right in the lowest three bits; each step doubles them
    for (int i = 0; i < 5; ++i) inverse *= 2 - m * inverse;
    negatedInverse_ = 0 - inverse;
    one_ = (0 - m) % m;
    square_ = static_cast<Residue>(static_cast<Wide>(one_) * one_ % m);
    using Limb = boost::multiprecision::limb_type;
    constexpr unsigned limbBits = sizeof(Limb) * CHAR_BIT;
    Residue limbBase = one_;  // 2^limbBits mod m
    if constexpr (limbBits < 64) limbBase = (Residue{1} << limbBits) % m;
    limbShift_ = Mul(limbBase, square_);
}

Residue Modulus::Pow(Residue base, std::uint64_t exponent) const
{
    Residue result = one_;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1) result = Mul(result, base);
        base = Mul(base, base);
    }
    return result;
}

Residue Modulus::Of(const Integer& number) const
{
    // Horner's scheme over the limbs, from the most significant: with plain
    // residues, Reduce(x * limbShift) is x times the limb base.
    const auto& backend = number.backend();
    const auto* limbs = backend.limbs();
    Residue plain = 0;
    for (std::size_t i = backend.size(); i-- > 0;) {
        Residue limb = limbs[i];
        // below 2^64, that is below 8m
        if (limb >= 4 * m_) limb -= 4 * m_;
        if (limb >= 2 * m_) limb -= 2 * m_;
        if (limb >= m_) limb -= m_;
        plain = Add(Reduce(static_cast<Wide>(plain) * limbShift_), limb);
    }
    const Residue residue = Of(plain);
    return number.sign() < 0 ? Negate(residue) : residue;
}

bool IsPrime(std::uint64_t n)
{
    // Miller-Rabin with the first twelve primes as bases, which decides
    // every number below 3.3 * 10^24.
    constexpr std::uint64_t bases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    for (std::uint64_t b : bases)
        if (n % b == 0) return n == b;
    if (n < 2) return false;
    std::uint64_t d = n - 1;
    int twos = 0;
    for (; (d & 1) == 0; d >>= 1) ++twos;
    const Modulus modulus(n);
    const Residue minusOne = modulus.Negate(modulus.One());
    for (std::uint64_t b : bases) {
        Residue x = modulus.Pow(modulus.Of(b), d);
        if (x == modulus.One() || x == minusOne) continue;
        bool composite = true;
        for (int i = 1; i < twos && composite; ++i) {
            x = modulus.Mul(x, x);
            composite = x != minusOne;
        }
        if (composite) return false;
    }
    return true;
}

}  // namespace lingls
