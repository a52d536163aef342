#include "calc/equation_system.h"

#include <cmath>
#include <utility>

namespace lingls {

void EquationSystem::CreateMatrix()
{
    const std::size_t size = static_cast<std::size_t>(equationCount) * static_cast<std::size_t>(Columns());
    numerators.assign(size, Integer(0));
    denominators.assign(size, Integer(1));
    inDoubles = false;
    std::vector<double>().swap(values);
    std::vector<double>().swap(roundedNumerators);
    std::vector<double>().swap(roundedDenominators);
    rowStamps_.assign(static_cast<std::size_t>(equationCount), 0);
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
}

void EquationSystem::SetEntry(int r, int c, const Fraction& f)
{
    Numerator(r, c) = f.numerator;
    Denominator(r, c) = f.denominator;
    RowChanged(r);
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
        values[i] = roundedNumerators[i] / roundedDenominators[i];
    }
    std::vector<Integer>().swap(numerators);
    std::vector<Integer>().swap(denominators);
    inDoubles = true;
    for (int r = 1; r <= equationCount; ++r) RowChanged(r);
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
    if (inDoubles)
        ReduceFraction(Value(r, c), RoundedNumerator(r, c), RoundedDenominator(r, c));
    else
        ReduceFraction(Numerator(r, c), Denominator(r, c));
    RowChanged(r);
}

void EquationSystem::ReduceMatrix()
{
    for (int r = 1; r <= equationCount; ++r)
        for (int c = 1; c <= Columns(); ++c) ReduceEntry(r, c);
}

void EquationSystem::ExchangeRows(int a, int b)
{
    for (int c = 1; c <= Columns(); ++c) {
        if (inDoubles) {
            std::swap(Value(a, c), Value(b, c));
            std::swap(RoundedNumerator(a, c), RoundedNumerator(b, c));
            std::swap(RoundedDenominator(a, c), RoundedDenominator(b, c));
        } else {
            Numerator(a, c).swap(Numerator(b, c));
            Denominator(a, c).swap(Denominator(b, c));
        }
    }
    RowChanged(a);
    RowChanged(b);
}

}  // namespace lingls
