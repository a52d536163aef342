// Henrici's sum (Knuth, 4.5.1) as the general code in row_operations.cpp
// forms it, each number a magnitude below 2^128 and a sign, every product
// and sum checked against overflow.
#include "calc/entry_sum_in_words.h"

namespace lingls {
namespace {

bool ReadWide(const Integer& number, WideSigned& out)
{
    out.negative = number.backend().sign();  // never set for a 0
    return WideMagnitude(number, out.magnitude);
}

// x and y (both > 0) divided by their gcd, which is returned.
Wide Cancel(Wide& x, Wide& y)
{
    if (x == 1 || y == 1) return 1;
    return DivideOutWideGcd(x, y);
}

// x + y, unless its magnitude needs more than 128 bits.
bool SignedSum(const WideSigned& x, const WideSigned& y, WideSigned& sum)
{
    if (x.negative == y.negative) {
        sum.negative = x.negative;
        return !__builtin_add_overflow(x.magnitude, y.magnitude, &sum.magnitude);
    }
    if (x.magnitude >= y.magnitude)
        sum = {x.magnitude - y.magnitude, x.negative};
    else
        sum = {y.magnitude - x.magnitude, y.negative};
    return true;
}

// a/b + r/s in lowest terms for a != 0, both in lowest terms: with
// b = g bPart and s = g sPart, only the factors of g can be common to the sum
// t = a sPart + r bPart and the denominator bPart sPart g.
bool SumInLowestTerms(const WideSigned& a, Wide b, const WideSigned& r, Wide s, WideSigned& sum, Wide& denominator)
{
    Wide bPart = b, sPart = s;
    Wide g = Cancel(bPart, sPart);
    WideSigned left{0, a.negative}, right{0, r.negative};
    if (!WideProduct(a.magnitude, sPart, left.magnitude) || !WideProduct(r.magnitude, bPart, right.magnitude) ||
        !SignedSum(left, right, sum))
        return false;
    if (sum.magnitude == 0) {
        denominator = 1;
        return true;
    }
    if (g != 1) Cancel(sum.magnitude, g);
    return WideProduct(bPart, sPart, denominator) && WideProduct(denominator, g, denominator);
}

}  // namespace

bool WideFactor::Read(const Integer& p, const Integer& q)
{
    lastDenominator_ = 0;
    return !p.is_zero() && ReadWide(p, p_) && WideMagnitude(q, q_);
}

bool WideFactor::Times(const WideSigned& c, Wide d, WideSigned& r, Wide& s)
{
    if (d != lastDenominator_) {
        lastDenominator_ = d;
        pPart_ = p_.magnitude;
        dPart_ = d;
        Cancel(pPart_, dPart_);
    }
    Wide part = c.magnitude, partDenominator = q_;
    Cancel(part, partDenominator);
    r.negative = p_.negative != c.negative;
    return WideProduct(pPart_, part, r.magnitude) && WideProduct(dPart_, partDenominator, s);
}

bool AddEntryMultipleInWords(Integer& a, Integer& b, const Integer& c, const Integer& d, WideFactor& factor)
{
    WideSigned x, y, r;
    Wide xDenominator = 0, yDenominator = 0, s = 0;
    if (!ReadWide(a, x) || !WideMagnitude(b, xDenominator) || !ReadWide(c, y) || !WideMagnitude(d, yDenominator) ||
        !factor.Times(y, yDenominator, r, s))
        return false;
    WideSigned sum = r;
    Wide denominator = s;
    // a 0 may stand over any denominator: the sum is r/s itself
    if (x.magnitude != 0 && !SumInLowestTerms(x, xDenominator, r, s, sum, denominator)) return false;
    SetWide(a, sum.magnitude, sum.negative);
    SetWide(b, denominator, false);
    return true;
}

}  // namespace lingls
