// Composing the charts pages of the largest match on the recording device: four innings of 3000
// balls, a new pair at the crease on every ball. The figure to read is the time per page; the
// figures themselves are worked out once when the match is opened, timed on their own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "TestMatch.h"
#include "ChartFigures.h"

#include <stumpline/ComposePage.h>
#include "ExportMatches.h"
#include "OpenBuiltMatch.h"
#include <stumpline/PagePlan.h>
#include "RecordingDevice.h"

using namespace stumpline;

namespace {

constexpr int32_t PrinterDpi = 600;

ViewPlan Plan;

bool OpenMaximalCharts()
{
    const std::string path = "maximal-match-charts-bench.pdb";
    const bool loaded = OpenBuiltMatch(MaximalExportMatch(), path);
    std::remove(path.c_str());
    Plan = BuildPagePlan(TestMatch(), ViewKind::Charts);
    return loaded && Plan.PageCount == 2;
}

void ComposeChartsOnRecordingDevice(benchmark::State& state)
{
    if (!OpenMaximalCharts()) state.SkipWithError("the match did not load");
    for (auto _ : state) {
        for (int page = 1; page <= Plan.PageCount; ++page) {
            RecordingDevice device(PrinterDpi, PrinterDpi);
            ComposePaperPage(TestMatch(), Plan, page, device);
            benchmark::DoNotOptimize(device.Calls().size());
        }
    }
    state.SetItemsProcessed(state.iterations() * Plan.PageCount);
    state.counters["per_page_us"] = benchmark::Counter(static_cast<double>(state.iterations() * Plan.PageCount),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// What the open adds for the charts: the figures of all four innings, once per match.
void DeriveMaximalCharts(benchmark::State& state)
{
    if (!OpenMaximalCharts()) state.SkipWithError("the match did not load");
    for (auto _ : state) {
        DeriveCharts(TestMatch());
        benchmark::DoNotOptimize(TestMatch().Charts.Innings[4].Partnerships.size());
    }
}

}  // namespace

BENCHMARK(ComposeChartsOnRecordingDevice)->Unit(benchmark::kMicrosecond);
BENCHMARK(DeriveMaximalCharts)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
