// The rank is computed modulo primes just below 2^62, not with whole
// numbers: an elimination in cpp_int on 26 equations of 300-digit numbers
// takes about a second, the same modulo one prime a few microseconds.
//
// Why the result is exact.  Scale each row by the least common multiple D of
// the denominators of its non-zero entries: a matrix B of whole numbers with
// the rank R of the fractions.  Modulo a prime p that divides no denominator
// the residues (numerator times the inverse of the denominator) are B with
// each row divided by D, so their rank modulo p is at most R.  Some R x R
// minor of B is not 0, and by Hadamard's inequality its magnitude is below
// 2^bound (MinorBoundBits); once the primes tried multiply to more than that,
// not all of them divide the minor, so the largest rank found modulo them is
// R.  A full rank ends the search at once: that is the first prime nearly
// always.
#include "calc/exact_rank.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "calc/modulus.h"

namespace lingls {
namespace {

namespace mp = boost::multiprecision;

// Every prime tried lies between 2^61 and 2^62.
constexpr unsigned primeBits = 61;

// The primes below 2^62, from the largest down.
class Primes {
public:
    Residue Next()
    {
        do candidate_ -= 2;
        while (!IsPrime(candidate_));
        return candidate_;
    }

private:
    Residue candidate_ = (Residue{1} << 62) + 1;
};

unsigned Bits(const Integer& number) { return static_cast<unsigned>(mp::msb(mp::abs(number))); }

// An exclusive bound, in bits, of the magnitude of every minor of B.
std::size_t MinorBoundBits(const EquationSystem& system, int columns)
{
    // the row length is at most 2^halfBits times its largest entry
    unsigned halfBits = 0;
    while ((1 << (2 * halfBits)) < columns) ++halfBits;
    std::size_t bound = 0;
    for (int r = 1; r <= system.EquationCount(); ++r) {
        Integer multiple = 1;
        bool nonZero = false;
        long largest = 0;  // the largest msb(numerator) - msb(denominator)
        for (int c = 1; c <= columns; ++c) {
            const Integer& p = system.Numerator(r, c);
            if (p.is_zero()) continue;
            const Integer& q = system.Denominator(r, c);
            // the remainder first: cpp_int's gcd is slow on numbers of very
            // different lengths
            multiple = multiple / mp::gcd(q, Integer(multiple % q)) * q;
            const long difference = static_cast<long>(Bits(p)) - static_cast<long>(Bits(q));
            largest = nonZero ? std::max(largest, difference) : difference;
            nonZero = true;
        }
        // A row of zeros is in no minor that is not 0.  Each entry of B is
        // below 2^(msb p + 1 + msb D + 1 - msb q), and D is at least q.
        if (nonZero) bound += static_cast<std::size_t>(largest + Bits(multiple) + 2 + halfBits);
    }
    return bound;
}

// The residues of the columns 1 to `columns`, row after row; false when p
// divides the denominator of a non-zero entry.  Each row's denominators are
// inverted together: one inversion and three products per entry.
bool ResiduesModulo(const EquationSystem& system, int columns, const Modulus& p, std::vector<Residue>& residues)
{
    const auto width = static_cast<std::size_t>(columns);
    residues.assign(static_cast<std::size_t>(system.EquationCount()) * width, 0);
    std::vector<Residue> denominators(width), products(width + 1);
    for (int r = 1; r <= system.EquationCount(); ++r) {
        Residue* row = &residues[static_cast<std::size_t>(r - 1) * width];
        products[0] = p.One();
        for (std::size_t c = 0; c < width; ++c) {
            const int column = static_cast<int>(c) + 1;
            const bool zero = system.Numerator(r, column).is_zero();
            denominators[c] = zero ? p.One() : p.Of(system.Denominator(r, column));
            if (denominators[c] == 0) return false;
            row[c] = zero ? 0 : p.Of(system.Numerator(r, column));
            products[c + 1] = p.Mul(products[c], denominators[c]);
        }
        Residue inverse = p.Inverse(products[width]);  // of all the row's denominators
        for (std::size_t c = width; c-- > 0;) {
            row[c] = p.Mul(row[c], p.Mul(inverse, products[c]));
            inverse = p.Mul(inverse, denominators[c]);
        }
    }
    return true;
}

// Gaussian elimination modulo p; the residues are used up.
int RankModulo(std::vector<Residue>& a, int rows, int columns, const Modulus& p)
{
    const auto at = [&](int r, int c) -> Residue& {
        return a[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)];
    };
    int rank = 0;
    for (int c = 0; c < columns && rank < rows; ++c) {
        int pivot = rank;
        while (pivot < rows && at(pivot, c) == 0) ++pivot;
        if (pivot == rows) continue;
        for (int j = c; j < columns; ++j) std::swap(at(pivot, j), at(rank, j));
        const Residue inverse = p.Inverse(at(rank, c));
        for (int i = rank + 1; i < rows; ++i) {
            if (at(i, c) == 0) continue;
            const Residue factor = p.Negate(p.Mul(at(i, c), inverse));  // minus entry / pivot
            for (int j = c; j < columns; ++j) at(i, j) = p.Add(at(i, j), p.Mul(factor, at(rank, j)));
        }
        ++rank;
    }
    return rank;
}

}  // namespace

int ExactRank(const EquationSystem& system, int columns)
{
    const int rows = system.EquationCount();
    const int full = std::min(rows, columns);
    Primes primes;
    std::vector<Residue> residues;
    int rank = 0;
    std::size_t bits = 0, bound = 0;
    while (true) {
        const Modulus p(primes.Next());
        if (!ResiduesModulo(system, columns, p, residues)) continue;
        rank = std::max(rank, RankModulo(residues, rows, columns, p));
        if (rank == full) break;
        // the bound is needed only when the first prime leaves a doubt
        if (bits == 0) bound = MinorBoundBits(system, columns);
        bits += primeBits;
        if (bits >= bound) break;
    }
    return rank;
}

bool IsSingular(const EquationSystem& system)
{
    return ExactRank(system, system.EquationCount()) < system.EquationCount();
}

}  // namespace lingls
