// Opening the largest match the viewer holds, then planning the view that shows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "ExportMatches.h"
#include "HandheldFile.h"
#include <stumpline/MatchData.h>
#include "TestMatch.h"
#include <stumpline/PagePlan.h>

using namespace stumpline;

namespace {

// Opens the match the way the Open command does: read, derive, plan the view that is showing.
void LoadAndPlan(benchmark::State& state, bool summary)
{
    const std::string path = "maximal-match-bench.pdb";
    SaveHandheldFile(path, WriteHandheldFile(MaximalExportMatch()));
    FreshTestMatch();
    for (auto _ : state) {
        if (!OpenTestMatch(path).Opened()) state.SkipWithError("the match did not load");
        benchmark::DoNotOptimize(BuildPagePlan(TestMatch(), summary ? ViewKind::Summary : ViewKind::Detail).PageCount);
    }
    std::remove(path.c_str());
}

}  // namespace

BENCHMARK_CAPTURE(LoadAndPlan, detail, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadAndPlan, summary, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
