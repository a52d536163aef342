// The exact arithmetic of the elimination alone, without protocol or
// printout: the Gauss-Jordan steps on the matrix of a seeded random system,
// each row divided by its pivot and every other row cleared with it, as the
// run does them.
//   BM_ExactElimination/N/C   the random system of N equations, its first C
//                             columns cleared
//   BM_DivideOutWideGcd       the gcds of the row sums in machine words on
//                             pairs of the kind the 26-equation run cancels
//   BM_EliminationInDoubles   its last 6 columns in doubles, after 20 exact
//                             ones, as the run goes on after "Ja"
// Of 26 equations the run clears about 20 columns exactly before its
// numbers grow past 25 digits and it asks; all 26 columns exactly show the
// arithmetic of numbers of many limbs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bench_inputs.h"
#include "calc/calculation_internal.h"
#include "calc/machine_words.h"
#include "calc/recording_host.h"

namespace {

lingls::EquationSystem MatrixOf(const std::string& input)
{
    lingls::RecordingHost host(input);
    lingls::Calculation run;
    lingls::detail::RunStages stages(run, host);
    stages.SetInputText(input);
    stages.NormaliseInput();
    if (!stages.AnalyseEquations()) return {};
    return run.System();
}

// The pivot column k: a lower row in place of a row k with 0 there, row k
// times the reciprocal of its diagonal entry, then every other row minus its
// entry times row k.  False when the column has no pivot.
template <class Number>
bool ClearColumn(lingls::EquationSystem& system, int k);

template <>
bool ClearColumn<lingls::Integer>(lingls::EquationSystem& system, int k)
{
    for (int r = k + 1; system.Numerator(k, k).is_zero() && r <= system.EquationCount(); ++r)
        if (!system.Numerator(r, k).is_zero()) system.ExchangeRows(k, r);
    if (system.Numerator(k, k).is_zero()) return false;
    lingls::Integer p = system.Denominator(k, k), q = system.Numerator(k, k);
    if (q < 0) {
        p = -p;
        q = -q;
    }
    system.MultiplyRow(k, p, q);
    system.ReduceRow(k);
    for (int i = 1; i <= system.EquationCount(); ++i) {
        if (i == k || system.Numerator(i, k).is_zero()) continue;
        const lingls::Integer factor = -system.Numerator(i, k), denominator = system.Denominator(i, k);
        system.AddMultipleOfRow(i, k, factor, denominator);
        system.ReduceRow(i);
    }
    return true;
}

void BM_ExactElimination(benchmark::State& state)
{
    const lingls::EquationSystem start = MatrixOf(lingls::bench::RandomSystemText(static_cast<int>(state.range(0))));
    const int columns = static_cast<int>(state.range(1));
    if (start.EquationCount() != state.range(0)) {
        state.SkipWithError("the random system is not read as expected");
        return;
    }
    for (auto _ : state) {
        lingls::EquationSystem system = start;
        system.ReduceMatrix();
        for (int k = 1; k <= columns; ++k) {
            if (!ClearColumn<lingls::Integer>(system, k)) {
                state.SkipWithError("the system is singular");
                return;
            }
        }
        benchmark::DoNotOptimize(system.Numerator(1, system.Columns()));
    }
}
BENCHMARK(BM_ExactElimination)->Args({12, 12})->Args({26, 20})->Args({26, 26})->Unit(benchmark::kMicrosecond);

// The same in doubles.
template <>
bool ClearColumn<double>(lingls::EquationSystem& system, int k)
{
    if (system.RoundedNumerator(k, k) == 0) return false;
    double p = system.RoundedDenominator(k, k), q = system.RoundedNumerator(k, k);
    if (q < 0) {
        p = -p;
        q = -q;
    }
    system.MultiplyRow(k, p, q);
    system.ReduceRow(k);
    for (int i = 1; i <= system.EquationCount(); ++i) {
        if (i == k || system.RoundedNumerator(i, k) == 0) continue;
        system.AddMultipleOfRow(i, k, -system.RoundedNumerator(i, k), system.RoundedDenominator(i, k));
        system.ReduceRow(i);
    }
    return true;
}

lingls::EquationSystem ExactlyCleared(int equations, int columns)
{
    lingls::EquationSystem system = MatrixOf(lingls::bench::RandomSystemText(equations));
    system.ReduceMatrix();
    for (int k = 1; k <= columns; ++k)
        if (!ClearColumn<lingls::Integer>(system, k)) return {};
    return system;
}

// Before each row sum of the first 20 columns of the 26-equation system, the
// pairs its cancellations take in words: the factor p/q against each entry
// c/d of the pivot row (p and d, c and q), and the two denominators b and d
// of an entry and the pivot row's entry in its column.  Pairs with a 1 are
// not cancelled at all.
std::vector<std::pair<lingls::Wide, lingls::Wide>> PairsOfTheRun()
{
    std::vector<std::pair<lingls::Wide, lingls::Wide>> pairs;
    const auto add = [&pairs](const lingls::Integer& x, const lingls::Integer& y) {
        lingls::Wide u = 0, v = 0;
        if (lingls::WideMagnitude(x, u) && lingls::WideMagnitude(y, v) && u > 1 && v > 1) pairs.push_back({u, v});
    };
    lingls::EquationSystem system = ExactlyCleared(26, 0);
    for (int k = 1; k <= 20; ++k) {
        for (int i = 1; i <= system.EquationCount(); ++i) {
            if (i == k || system.Numerator(i, k).is_zero()) continue;
            for (int j = 1; j <= system.Columns(); ++j) {
                if (system.Numerator(k, j).is_zero()) continue;
                add(system.Numerator(i, k), system.Denominator(k, j));
                add(system.Numerator(k, j), system.Denominator(i, k));
                add(system.Denominator(i, j), system.Denominator(k, j));
            }
        }
        if (!ClearColumn<lingls::Integer>(system, k)) return {};
    }
    return pairs;
}

void BM_DivideOutWideGcd(benchmark::State& state)
{
    const auto pairs = PairsOfTheRun();
    if (pairs.empty()) {
        state.SkipWithError("the system is singular");
        return;
    }
    for (auto _ : state) {
        for (auto [x, y] : pairs) {
            benchmark::DoNotOptimize(lingls::DivideOutWideGcd(x, y));
            benchmark::DoNotOptimize(x);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pairs.size()));
    state.counters["pairs"] = static_cast<double>(pairs.size());
}
BENCHMARK(BM_DivideOutWideGcd)->Unit(benchmark::kMicrosecond);

void BM_EliminationInDoubles(benchmark::State& state)
{
    lingls::EquationSystem start = ExactlyCleared(26, 20);
    if (start.EquationCount() != 26) {
        state.SkipWithError("the system is singular");
        return;
    }
    start.SwitchToDoubles();
    for (auto _ : state) {
        lingls::EquationSystem system = start;
        for (int k = 21; k <= 26; ++k) {
            if (!ClearColumn<double>(system, k)) {
                state.SkipWithError("a pivot is lost in doubles");
                return;
            }
        }
        benchmark::DoNotOptimize(system.RoundedNumerator(1, system.Columns()));
    }
}
BENCHMARK(BM_EliminationInDoubles)->Unit(benchmark::kMicrosecond);

}  // namespace
