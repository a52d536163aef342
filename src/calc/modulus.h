// Arithmetic modulo an odd number m below 2^62 in Montgomery form: a product
// needs three multiplications and no division, which is what makes the exact
// rank cheap.  Residues are kept as x * 2^64 mod m; 0 stays 0, so a test for
// zero needs no conversion.
#pragma once

#include <cstdint>

#include "calc/integer.h"

namespace lingls {

using Residue = std::uint64_t;

class Modulus {
public:
    explicit Modulus(Residue m);

    Residue Value() const { return m_; }
    Residue One() const { return one_; }
    // The residue of a number below m.
    Residue Of(std::uint64_t small) const { return Mul(small, square_); }

    Residue Mul(Residue a, Residue b) const { return Reduce(static_cast<Wide>(a) * b); }
    Residue Add(Residue a, Residue b) const
    {
        const Residue sum = a + b;
        return sum >= m_ ? sum - m_ : sum;
    }
    Residue Negate(Residue a) const { return a == 0 ? 0 : m_ - a; }
    Residue Pow(Residue base, std::uint64_t exponent) const;
    // Only for a prime modulus and a residue other than 0.
    Residue Inverse(Residue a) const { return Pow(a, m_ - 2); }

    // The residue of a whole number of any size.
    Residue Of(const Integer& number) const;

private:
    // gcc and clang have it on every target
    __extension__ typedef unsigned __int128 Wide;

    // t * 2^-64 mod m, for t below m * 2^64.
    Residue Reduce(Wide t) const
    {
        const Residue q = static_cast<Residue>(t) * negatedInverse_;
        const auto reduced = static_cast<Residue>((t + static_cast<Wide>(q) * m_) >> 64);
        return reduced >= m_ ? reduced - m_ : reduced;
    }

    Residue m_;
    Residue negatedInverse_;  // -1/m mod 2^64
    Residue one_;             // 2^64 mod m
    Residue square_;          // 2^128 mod m
    Residue limbShift_;       // the factor of one limb of an Integer, as a residue
};

// Deterministic for every number below 2^62.
bool IsPrime(std::uint64_t n);

}  // namespace lingls
