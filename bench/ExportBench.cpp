// The whole Excel export of the largest match the viewer holds, to a file on disk.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "TestMatch.h"
#include "ExportMatches.h"
#include "OpenBuiltMatch.h"
#include <stumpline/MatchData.h>
#include "WriteWorkbook.h"

using namespace stumpline;

namespace {

void ExportMaximalMatch(benchmark::State& state)
{
    if (!OpenBuiltMatch(MaximalExportMatch(), "maximal-match-export-bench.pdb")) {
        state.SkipWithError("the match did not load");
        return;
    }
    const std::string path = "maximal-match-export-bench.xls";
    for (auto _ : state)
        if (const WriteResult r = WriteWorkbook(TestMatch(), path); !r.Written) state.SkipWithError(r.Failure.c_str());
    std::remove(path.c_str());
    std::remove("maximal-match-export-bench.pdb");
}

}  // namespace

BENCHMARK(ExportMaximalMatch)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
