// The arithmetic of the two Gauss-Jordan row operations, entry by entry, in
// exact numbers or in doubles alike.
#include <cmath>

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

// a/b plus p/q times c/d, entry by entry.
template <class Number>
void AddEntryMultiples(Number* a, Number* b, const Number* c, const Number* d, int count, const Number& p,
                       const Number& q)
{
    for (int j = 0; j < count; ++j) {
        const Number scaledDenominator = d[j] * q;
        const Number numerator = a[j] * scaledDenominator + (c[j] * p) * b[j];
        if (numerator == 0) {
            b[j] = 1;
        } else {
            b[j] *= scaledDenominator;
        }
        a[j] = numerator;
    }
}

}  // namespace

void EquationSystem::MultiplyRow(int r, const Integer& p, const Integer& q)
{
    const std::size_t at = Index(r, 1);
    MultiplyEntries(&numerators[at], &denominators[at], Columns(), p, q);
    RowChanged(r);
}

void EquationSystem::MultiplyRow(int r, double p, double q)
{
    const std::size_t at = Index(r, 1);
    MultiplyEntries(&roundedNumerators[at], &roundedDenominators[at], Columns(), p, q);
    RowChanged(r);
}

void EquationSystem::AddMultipleOfRow(int i, int k, const Integer& p, const Integer& q)
{
    const std::size_t at = Index(i, 1), from = Index(k, 1);
    AddEntryMultiples(&numerators[at], &denominators[at], &numerators[from], &denominators[from], Columns(), p, q);
    RowChanged(i);
}

void EquationSystem::AddMultipleOfRow(int i, int k, double p, double q)
{
    const std::size_t at = Index(i, 1), from = Index(k, 1);
    AddEntryMultiples(&roundedNumerators[at], &roundedDenominators[at], &roundedNumerators[from],
                      &roundedDenominators[from], Columns(), p, q);
    RowChanged(i);
}

}  // namespace lingls
