// The output side of lingls-cli on the 26-equation system: the protocol as
// the plain output scans it, the whole JSON object, its protocol key alone and
// the keys of the check alone.  The run itself happens once, before the timing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_inputs.h"
#include "calc/classroom_json.h"
#include "calc/cp1252.h"
#include "calc/json_output.h"
#include "calc/run_result.h"

namespace {

const lingls::RunResult& Result26()
{
    static const lingls::RunResult result = lingls::SolveText(lingls::bench::RandomSystemText(26));
    return result;
}

std::FILE* Null()
{
    static std::FILE* null = std::fopen("/dev/null", "wb");
    return null;
}

// What the plain output does with the protocol: ASCII goes out as it is.
void BM_PlainProtocol(benchmark::State& state)
{
    const std::string& protocol = Result26().protocol;
    for (auto _ : state) {
        std::string_view rest = protocol;
        while (!rest.empty()) {
            const std::size_t ascii = lingls::AsciiPrefixLength(rest);
            std::fwrite(rest.data(), 1, ascii, Null());
            rest.remove_prefix(ascii == 0 ? 1 : ascii);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * protocol.size()));
}
BENCHMARK(BM_PlainProtocol)->Unit(benchmark::kMillisecond);

void BM_Json(benchmark::State& state)
{
    for (auto _ : state) lingls::WriteJson(Null(), Result26());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Result26().protocol.size()));
}
BENCHMARK(BM_Json)->Unit(benchmark::kMillisecond);

// The protocol key alone: what the JSON output does with the protocol, to
// set against BM_PlainProtocol.
void BM_JsonProtocol(benchmark::State& state)
{
    lingls::RunResult protocolOnly;
    protocolOnly.protocol = Result26().protocol;
    for (auto _ : state) lingls::WriteJson(Null(), protocolOnly);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * protocolOnly.protocol.size()));
}
BENCHMARK(BM_JsonProtocol)->Unit(benchmark::kMillisecond);

void BM_CheckKeys(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(lingls::ClassroomJsonKeys(Result26()));
}
BENCHMARK(BM_CheckKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
