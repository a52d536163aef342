// Benchmarks of the matrix printout alone, on a 26-equation matrix of exact
// whole numbers of up to three digits: a run of 53 printouts, each after
// changing one entry of the first row, so that every other row is unchanged
// and printed again either for the same column widths (copied) or for a
// column some characters wider or narrower (remade from its previous lines).
//
// Counter: rows_per_second, the rows of all printouts.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/calculation_internal.h"
#include "calc/recording_host.h"

namespace {

constexpr int equations = 26;
constexpr int steps = 52;

lingls::EquationSystem MatrixOfDigits()
{
    lingls::EquationSystem system;
    system.SetEquationCount(equations);
    system.CreateMatrix();
    for (int r = 1; r <= equations; ++r)
        for (int c = 1; c <= system.Columns(); ++c) system.SetEntry(r, c, {lingls::Integer((r * 7 + c * 3) % 1000), 1});
    return system;
}

// Step s sets an entry of the first row, column after column, two steps
// each: widthStep characters wider than the other entries at most, then back
// (widthStep 0: the same width both times).
void Step(lingls::EquationSystem& system, int s, int widthStep)
{
    const int column = 1 + (s - 1) / 2 % system.Columns();
    const int width = 3 + s % 2 * widthStep;
    system.SetEntry(1, column, {lingls::Integer(std::string(static_cast<std::size_t>(width), '7')), 1});
}

void TimePrintouts(benchmark::State& state, int widthStep)
{
    const lingls::EquationSystem start = MatrixOfDigits();
    for (auto _ : state) {
        lingls::RecordingHost host("");
        lingls::Calculation run;
        lingls::detail::RunStages stages(run, host);
        stages.System() = start;
        stages.PrintMatrix();
        for (int s = 1; s <= steps; ++s) {
            Step(stages.System(), s, widthStep);
            stages.PrintMatrix();
        }
        benchmark::DoNotOptimize(run.ProtocolText().data());
    }
    state.counters["rows_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * (steps + 1) * equations, benchmark::Counter::kIsRate);
}

void BM_PrintoutsSameWidths(benchmark::State& state) { TimePrintouts(state, 0); }
BENCHMARK(BM_PrintoutsSameWidths)->Unit(benchmark::kMicrosecond);

// Arg: how many characters a column widens and narrows by at every step.
void BM_PrintoutsChangingWidths(benchmark::State& state) { TimePrintouts(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_PrintoutsChangingWidths)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
