// The whole XLSX export beside the Excel 2.x export of the same match, to files on disk: the
// four-innings sample and the largest match the viewer holds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "ExportMatches.h"
#include <stumpline/MatchData.h>
#include "OpenBuiltMatch.h"
#include "TestMatch.h"
#include "WriteWorkbook.h"
#include <stumpline/XlsxWorkbook.h>

using namespace stumpline;

namespace {

bool LoadSample()
{
    FreshTestMatch();
    return OpenTestMatch(STUMPLINE_SAMPLES "/test-1249875.pdb").Opened();
}

bool LoadMaximal()
{
    const char* path = "xlsx-bench-maximal.pdb";
    const bool loaded = OpenBuiltMatch(MaximalExportMatch(), path);
    std::remove(path);
    return loaded;
}

void Xlsx(benchmark::State& state, bool (*load)())
{
    if (!load()) return state.SkipWithError("the match did not load");
    const std::string path = "xlsx-bench.xlsx";
    for (auto _ : state)
        if (const WriteResult r = WriteXlsxWorkbook(TestMatch(), path, std::time(nullptr)); !r.Written)
            state.SkipWithError(r.Failure.c_str());
    std::remove(path.c_str());
}

void Xls(benchmark::State& state, bool (*load)())
{
    if (!load()) return state.SkipWithError("the match did not load");
    const std::string path = "xlsx-bench.xls";
    for (auto _ : state)
        if (const WriteResult r = WriteWorkbook(TestMatch(), path); !r.Written) state.SkipWithError(r.Failure.c_str());
    std::remove(path.c_str());
}

}  // namespace

BENCHMARK_CAPTURE(Xlsx, FourInningsSample, LoadSample)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Xls, FourInningsSample, LoadSample)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Xlsx, MaximalMatch, LoadMaximal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Xls, MaximalMatch, LoadMaximal)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
