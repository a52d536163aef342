/*
 * Holds the matrix in one of two states: exact whole numbers after CreateMatrix, or doubles after
 * SwitchToDoubles, which empties the exact arrays, so there is no way back but a new CreateMatrix.
 * Operations that work in both states branch on inDoubles. Row changes go through RowChanged or
 * RowChangedUnreduced, which keep the stamps and the lowest-terms flags in step with the entries.
 */
#include "calc/equation_system.h"

#include <cmath>
#include <utility>

namespace lingls {

// lastStamp_ runs on, so a stamp from an earlier run never comes back for a new matrix.
void EquationSystem::Reset()
{
    equationCount = 0;
    variableCount = 0;
    variableLetters.clear();
    ReleaseMatrix();
    inDoubles = false;
}

void EquationSystem::SetEquationCount(int n)
{
    // Index() derives the row width from equationCount, so old entries would be found at wrong
    // positions under another count.
    if (n != equationCount) ReleaseMatrix();
    equationCount = n;
}

void EquationSystem::SetVariableLetters(std::string letters)
{
    variableLetters = std::move(letters);
    variableCount = static_cast<int>(variableLetters.size());
}

void EquationSystem::CreateMatrix()
{
    const std::size_t size = static_cast<std::size_t>(equationCount) * static_cast<std::size_t>(Columns());
    numerators.assign(size, Integer(0));
    denominators.assign(size, Integer(1));
    inDoubles = false;
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::vector<double>().swap(values);
    std::vector<double>().swap(roundedNumerators);
    std::vector<double>().swap(roundedDenominators);
    rowStamps_.assign(static_cast<std::size_t>(equationCount), 0);
    rowsReduced_.assign(static_cast<std::size_t>(equationCount), false);
    for (int r = 1; r <= equationCount; ++r) RowChanged(r);
}

void EquationSystem::ReleaseMatrix()
{
    std::vector<Integer>().swap(numerators);
    std::vector<Integer>().swap(denominators);
    std::vector<double>().swap(values);
    std::vector<double>().swap(roundedNumerators);
    std::vector<double>().swap(roundedDenominators);
    std::vector<std::uint64_t>().swap(rowStamps_);
    std::vector<bool>().swap(rowsReduced_);
}

void EquationSystem::SetEntry(int r, int c, const Fraction& f)
{
    numerators[Index(r, c)] = f.numerator;
    denominators[Index(r, c)] = f.denominator;
    // The fraction is stored as given, perhaps unreduced like 2/4, so the row loses its flag.
    RowChangedUnreduced(r);
}

void EquationSystem::SwitchToDoubles()
{
    const std::size_t size = numerators.size();
    values.resize(size);
    roundedNumerators.resize(size);
    roundedDenominators.resize(size);
    for (std::size_t i = 0; i < size; ++i) {
        roundedNumerators[i] = NearestDouble(numerators[i]);
        roundedDenominators[i] = NearestDouble(denominators[i]);
        // Two infinities divide to NaN here, which RowIsFinite detects afterwards.
        values[i] = roundedNumerators[i] / roundedDenominators[i];
    }
    std::vector<Integer>().swap(numerators);
    std::vector<Integer>().swap(denominators);
    inDoubles = true;
    for (int r = 1; r <= equationCount; ++r) RowChangedUnreduced(r);
}

bool EquationSystem::RowIsFinite(int r) const
{
    for (int c = 1; c <= Columns(); ++c) {
        if (!std::isfinite(Value(r, c)) || !std::isfinite(RoundedNumerator(r, c)) ||
            !std::isfinite(RoundedDenominator(r, c)))
            return false;
    }
    return true;
}

void EquationSystem::ReduceEntry(int r, int c)
{
    const std::size_t at = Index(r, c);
    if (inDoubles)
        ReduceFraction(values[at], roundedNumerators[at], roundedDenominators[at]);
    else
        ReduceFraction(numerators[at], denominators[at]);
    // Reducing one entry cannot spoil the others, so the row's flag stays as it is.
    RowChanged(r);
}

void EquationSystem::ReduceRow(int r)
{
    // Returning early also keeps the stamp, so an unchanged row need not be formatted again.
    if (!inDoubles && RowReduced(r)) return;
    for (int c = 1; c <= Columns(); ++c) ReduceEntry(r, c);
    if (!inDoubles) rowsReduced_[static_cast<std::size_t>(r - 1)] = true;
}

void EquationSystem::ReduceMatrix()
{
    for (int r = 1; r <= equationCount; ++r) ReduceRow(r);
}

void EquationSystem::ExchangeRows(int a, int b)
{
    for (int c = 1; c <= Columns(); ++c) {
        const std::size_t x = Index(a, c), y = Index(b, c);
        if (inDoubles) {
            std::swap(values[x], values[y]);
            std::swap(roundedNumerators[x], roundedNumerators[y]);
            std::swap(roundedDenominators[x], roundedDenominators[y]);
        } else {
            numerators[x].swap(numerators[y]);
            denominators[x].swap(denominators[y]);
        }
    }
    RowChanged(a);
    RowChanged(b);
    // The flags travel with their rows, while both stamps are new. Elements of vector<bool> are
    // proxies, hence its own static swap.
    std::vector<bool>::swap(rowsReduced_[static_cast<std::size_t>(a - 1)], rowsReduced_[static_cast<std::size_t>(b - 1)]);
}

}  // namespace lingls
