// Benchmarks of the calculation: whole "Lösen" runs through the run-and-collect
// helper, protocol included, on the built-in examples and on seeded random systems,
// and the normalisation and analysis of 1 MB texts.
//
// Counters: input_bytes and protocol_bytes of one run.  bytes_per_second
// counts the protocol written for the solving cases and the text read for
// the 1 MB cases.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_inputs.h"
#include "calc/cp1252.h"
#include "calc/examples.h"
#include "calc/run_result.h"

namespace {

struct Outcome {
    bool solved = false;
    bool exact = true;
    std::size_t protocolBytes = 0;
    std::size_t dialogs = 0;
    std::string firstMessage;
};

Outcome SolveOnce(const std::string& input)
{
    const lingls::RunResult result = lingls::SolveText(input);
    Outcome outcome;
    outcome.solved = result.solved;
    outcome.exact = result.exact;
    outcome.protocolBytes = result.protocol.size();
    outcome.dialogs = result.dialogs.size();
    if (!result.dialogs.empty()) outcome.firstMessage = result.dialogs.front().text;
    return outcome;
}

// Times whole runs of input; expected is checked once before the timing.
void TimeRuns(benchmark::State& state, const std::string& input, bool bytesAreInput)
{
    const Outcome outcome = SolveOnce(input);
    for (auto _ : state) {
        lingls::RunResult result = lingls::SolveText(input);
        benchmark::DoNotOptimize(result.protocol.data());
        benchmark::ClobberMemory();
    }
    state.counters["input_bytes"] = static_cast<double>(input.size());
    state.counters["protocol_bytes"] = static_cast<double>(outcome.protocolBytes);
    const std::size_t perRun = bytesAreInput ? input.size() : outcome.protocolBytes;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(perRun));
}

void BM_Example(benchmark::State& state)
{
    const std::string& input = lingls::ExampleText(static_cast<int>(state.range(0)));
    const Outcome outcome = SolveOnce(input);
    if (!outcome.solved || outcome.dialogs != 0) {
        state.SkipWithError("the example is not solved without a message");
        return;
    }
    TimeRuns(state, input, false);
}
BENCHMARK(BM_Example)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

void BM_RandomSystem(benchmark::State& state)
{
    const std::string input = lingls::bench::RandomSystemText(static_cast<int>(state.range(0)));
    const Outcome outcome = SolveOnce(input);
    // Exact fractions of 26 equations grow past 25 digits: the question
    // comes, is answered "Ja", and the run goes on in doubles.
    const bool large = state.range(0) > 12;
    if (!outcome.solved || outcome.dialogs != (large ? 1 : 0) || outcome.exact == large) {
        state.SkipWithError("the random system is not solved as expected");
        return;
    }
    TimeRuns(state, input, false);
}
BENCHMARK(BM_RandomSystem)->Arg(12)->Arg(26)->Unit(benchmark::kMillisecond);

// About 40 000 equation lines: normalised, cut into lines and stopped by the
// count of the equations.
void BM_EquationLines1MB(benchmark::State& state)
{
    const std::string input = lingls::bench::EquationLinesText(1 << 20);
    const Outcome outcome = SolveOnce(input);
    if (outcome.solved || outcome.dialogs != 1 ||
        outcome.firstMessage != lingls::W("Mehr Gleichungen als Variablen.")) {
        state.SkipWithError("the text does not end in «Mehr Gleichungen als Variablen.»");
        return;
    }
    TimeRuns(state, input, true);
}
BENCHMARK(BM_EquationLines1MB)->Unit(benchmark::kMillisecond);

// One equation pair spread over 1 MB of blanks and empty lines: normalised
// to two short lines and solved.
void BM_LongPair1MB(benchmark::State& state)
{
    const std::string input = lingls::bench::LongPairText(1 << 20);
    const Outcome outcome = SolveOnce(input);
    if (!outcome.solved || outcome.dialogs != 0) {
        state.SkipWithError("the long pair is not solved without a message");
        return;
    }
    TimeRuns(state, input, true);
}
BENCHMARK(BM_LongPair1MB)->Unit(benchmark::kMillisecond);

}  // namespace
