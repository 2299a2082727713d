// Opening the four-innings Test from its ball-by-ball data (read, derive) through to both page plans, beside
// the JSON parser reading the same bytes and doing nothing else, and a plain copy of them: the open
// should take no more than twice the copy and a millisecond.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "CricsheetReader.h"
#include "FileBytes.h"
#include "JsonNode.h"
#include <stumpline/MatchData.h>
#include <stumpline/OpenMatchBytes.h>
#include <stumpline/PagePlan.h>

using namespace stumpline;

namespace {

std::vector<uint8_t> TestMatchBytes()
{
    std::vector<uint8_t> bytes;
    ReadWholeFile(std::string(STUMPLINE_MATCHES_DIR) + "/test-1249875.json", bytes);
    return bytes;
}

void ParseAlone(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = TestMatchBytes();
    for (auto _ : state) {
        // As the reader hands it the bytes.
        JsonDocument document;
        std::string problem;
        if (!document.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size(), problem))
            state.SkipWithError(problem.c_str());
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void CopyBytes(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = TestMatchBytes();
    std::vector<uint8_t> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void OpenAndPlanBothViews(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = TestMatchBytes();
    for (auto _ : state) {
        const OpenedMatch opened = OpenMatchBytes("bench.json", bytes);
        if (!opened.Opened()) {
            state.SkipWithError(RefusalMessage(opened.Result).c_str());
            break;
        }
        benchmark::DoNotOptimize(BuildPagePlan(*opened.Match, ViewKind::Detail).PageCount);
        benchmark::DoNotOptimize(BuildPagePlan(*opened.Match, ViewKind::Summary).PageCount);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

}  // namespace

BENCHMARK(CopyBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndPlanBothViews)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
