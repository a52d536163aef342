// The arithmetic of the two Gauss-Jordan row operations, entry by entry, in
// exact numbers or in doubles alike.
#include <cmath>

#include "calc/entry_sum_in_words.h"
#include "calc/equation_system.h"

namespace lingls {
namespace {

// The multiplication leaves alone numerators that are 0 as whole numbers.
bool WholePartIsZero(const Integer& number) { return number.is_zero(); }
bool WholePartIsZero(double number) { return std::trunc(number) == 0; }

template <class Number>
void MultiplyEntries(Number* numerators, Number* denominators, int count, const Number& p, const Number& q)
{
    for (int j = 0; j < count; ++j) {
        Number& numerator = numerators[j];
        Number& denominator = denominators[j];
        if (!WholePartIsZero(numerator)) numerator *= p;
        denominator *= q;
        if (numerator == 0) denominator = 1;
    }
}

// The same for entries and factor in lowest terms (p != 0), with a result in
// lowest terms: only c and q, and p and d, can share a factor, and these two
// gcds of short numbers replace one of the long products.
void MultiplyEntriesInLowestTerms(Integer* numerators, Integer* denominators, int count, const Integer& p,
                                  const Integer& q)
{
    Integer pPart, qPart;
    for (int j = 0; j < count; ++j) {
        Integer& numerator = numerators[j];
        Integer& denominator = denominators[j];
        if (numerator.is_zero()) {
            denominator = 1;
            continue;
        }
        pPart = p;
        qPart = q;
        DivideOutGcd(numerator, qPart);
        DivideOutGcd(pPart, denominator);
        numerator *= pPart;
        denominator *= qPart;
    }
}

// a/b plus p/q times c/d, entry by entry.
void AddEntryMultiples(double* a, double* b, const double* c, const double* d, int count, double p, double q)
{
    for (int j = 0; j < count; ++j) {
        const double scaledDenominator = d[j] * q;
        const double numerator = a[j] * scaledDenominator + (c[j] * p) * b[j];
        if (numerator == 0) {
            b[j] = 1;
        } else {
            b[j] *= scaledDenominator;
        }
        a[j] = numerator;
    }
}

// The same in exact numbers, in place: the products go into two scratch
// numbers that keep their memory from entry to entry.  Where c is 0 the
// entry stays a/b, which the reduction after the step makes the same
// fraction as (a d q)/(b d q); only a 0 gets the denominator 1 it would get.
void AddEntryMultiples(Integer* a, Integer* b, const Integer* c, const Integer* d, int count, const Integer& p,
                       const Integer& q)
{
    Integer scaledDenominator, term;
    for (int j = 0; j < count; ++j) {
        if (c[j].is_zero()) {
            if (a[j].is_zero()) b[j] = 1;
            continue;
        }
        scaledDenominator = d[j];
        scaledDenominator *= q;
        term = c[j];
        term *= p;
        term *= b[j];
        a[j] *= scaledDenominator;
        a[j] += term;
        if (a[j].is_zero()) {
            b[j] = 1;
        } else {
            b[j] *= scaledDenominator;
        }
    }
}

// One entry of the same sum for entries and factor in lowest terms, with a
// result in lowest terms, by Henrici's way (Knuth, 4.5.1): cancel across the
// product first, then only the common part of the two denominators can
// divide the sum.  Every gcd is taken of numbers as short as the entries,
// instead of one of the long sum and its denominator.  The numbers of the
// way keep their memory from entry to entry.
class EntrySumInLowestTerms {
public:
    EntrySumInLowestTerms(const Integer& p, const Integer& q) : p_(p), q_(q) {}

    // a/b + (p/q)(c/d) for c != 0.
    void Add(Integer& a, Integer& b, const Integer& c, const Integer& d)
    {
        ProductInLowestTerms(c, d);
        // a 0 may stand over any denominator, which the reduction leaves
        // (its gcd is 0)
        if (a.is_zero()) {
            a.swap(r_);
            b.swap(s_);
            return;
        }
        bPart_ = b;
        sPart_ = s_;
        g_ = DivideOutGcd(bPart_, sPart_);  // b = g bPart, s = g sPart
        a *= sPart_;
        r_ *= bPart_;
        a += r_;  // t
        if (a.is_zero()) {
            b = 1;
            return;
        }
        // only the factors of g can be common to t and the denominator
        // b s / g = bPart sPart g
        if (g_ != 1) DivideOutGcd(a, g_);
        b = bPart_;
        b *= sPart_;
        if (g_ != 1) b *= g_;
    }

private:
    // r/s = (p c)/(q d) in lowest terms
    void ProductInLowestTerms(const Integer& c, const Integer& d)
    {
        // the entries of a row often share their denominator: p over the
        // last one, cancelled, is kept
        if (d != lastDenominator_) {
            lastDenominator_ = d;
            pPart_ = p_;
            dPart_ = d;
            DivideOutGcd(pPart_, dPart_);
        }
        r_ = pPart_;
        s_ = dPart_;
        part_ = c;
        partDenominator_ = q_;
        DivideOutGcd(part_, partDenominator_);
        r_ *= part_;
        s_ *= partDenominator_;
    }

    const Integer& p_;
    const Integer& q_;
    Integer r_, s_, part_, partDenominator_, bPart_, sPart_, g_;
    Integer lastDenominator_ = 0, pPart_, dPart_;
};

// Row a/b plus p/q times row c/d, all in lowest terms, with a result in
// lowest terms: entry by entry in machine words where every number of the
// way fits them, else in the general numbers.
void AddEntryMultiplesInLowestTerms(Integer* a, Integer* b, const Integer* c, const Integer* d, int count,
                                    const Integer& p, const Integer& q)
{
    WideFactor inWords;
    const bool factorFits = inWords.Read(p, q);
    EntrySumInLowestTerms general(p, q);
    for (int j = 0; j < count; ++j) {
        if (c[j].is_zero()) {
            if (a[j].is_zero()) b[j] = 1;
            continue;
        }
        if (!factorFits || !AddEntryMultipleInWords(a[j], b[j], c[j], d[j], inWords))
            general.Add(a[j], b[j], c[j], d[j]);
    }
}

}  // namespace

void EquationSystem::MultiplyRow(int r, const Integer& p, const Integer& q)
{
    const std::size_t at = Index(r, 1);
    if (RowReduced(r) && !p.is_zero() && GcdOfIntegers(p, q) == 1) {
        MultiplyEntriesInLowestTerms(&numerators[at], &denominators[at], Columns(), p, q);
        RowChanged(r);
        return;
    }
    MultiplyEntries(&numerators[at], &denominators[at], Columns(), p, q);
    RowChangedUnreduced(r);
}

void EquationSystem::MultiplyRow(int r, double p, double q)
{
    const std::size_t at = Index(r, 1);
    MultiplyEntries(&roundedNumerators[at], &roundedDenominators[at], Columns(), p, q);
    RowChangedUnreduced(r);
}

void EquationSystem::AddMultipleOfRow(int i, int k, const Integer& p, const Integer& q)
{
    const std::size_t at = Index(i, 1), from = Index(k, 1);
    if (RowReduced(i) && RowReduced(k) && GcdOfIntegers(p, q) == 1) {
        AddEntryMultiplesInLowestTerms(&numerators[at], &denominators[at], &numerators[from], &denominators[from],
                                       Columns(), p, q);
        RowChanged(i);
        return;
    }
    AddEntryMultiples(&numerators[at], &denominators[at], &numerators[from], &denominators[from], Columns(), p, q);
    RowChangedUnreduced(i);
}

void EquationSystem::AddMultipleOfRow(int i, int k, double p, double q)
{
    const std::size_t at = Index(i, 1), from = Index(k, 1);
    AddEntryMultiples(&roundedNumerators[at], &roundedDenominators[at], &roundedNumerators[from],
                      &roundedDenominators[from], Columns(), p, q);
    RowChangedUnreduced(i);
}

}  // namespace lingls
