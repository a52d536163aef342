#include "equation_system.h"

#include <utility>

namespace lingls {

void EquationSystem::CreateMatrix()
{
    const std::size_t size = static_cast<std::size_t>(equationCount) * static_cast<std::size_t>(Columns());
    values.assign(size, 0.0);
    numerators.assign(size, 0.0);
    denominators.assign(size, 1.0);
}

void EquationSystem::ReleaseMatrix()
{
    std::vector<double>().swap(values);
    std::vector<double>().swap(numerators);
    std::vector<double>().swap(denominators);
}

void EquationSystem::ReduceEntry(int r, int c)
{
    ReduceFraction(Value(r, c), Numerator(r, c), Denominator(r, c));
}

void EquationSystem::ReduceMatrix()
{
    for (int r = 1; r <= equationCount; ++r)
        for (int c = 1; c <= Columns(); ++c) ReduceEntry(r, c);
}

void EquationSystem::ExchangeRows(int a, int b)
{
    for (int c = 1; c <= Columns(); ++c) {
        std::swap(Value(a, c), Value(b, c));
        std::swap(Numerator(a, c), Numerator(b, c));
        std::swap(Denominator(a, c), Denominator(b, c));
    }
}

}  // namespace lingls
