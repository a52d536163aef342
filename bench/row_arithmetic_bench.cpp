// The exact arithmetic of the elimination alone, without protocol or
// printout: the Gauss-Jordan steps on the matrix of a seeded random system,
// each row divided by its pivot and every other row cleared with it, as the
// run does them.
//   BM_ExactElimination/N/C   the random system of N equations, its first C
//                             columns cleared
// Of 26 equations the run clears about 20 columns exactly before its
// numbers grow past 25 digits and it asks; all 26 columns exactly show the
// arithmetic of numbers of many limbs.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_inputs.h"
#include "calc/calculation_internal.h"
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
bool ClearColumn(lingls::EquationSystem& system, int k)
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
            if (!ClearColumn(system, k)) {
                state.SkipWithError("the system is singular");
                return;
            }
        }
        benchmark::DoNotOptimize(system.Numerator(1, system.Columns()));
    }
}
BENCHMARK(BM_ExactElimination)->Args({12, 12})->Args({26, 20})->Args({26, 26})->Unit(benchmark::kMicrosecond);

}  // namespace
