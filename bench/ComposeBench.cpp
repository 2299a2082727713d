// The pages of the four-innings sample and of the largest match: composed on the recording device,
// written into a whole PDF as `stumpline pdf` does, and one page as a PNG as `stumpline png` does;
// and the four-innings match opened from its ball-by-ball file, against which composing its pages
// is held. The figure to read is per_page, the time of one page.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <stumpline/CairoPages.h>
#include <stumpline/ComposePage.h>
#include "ExportMatches.h"
#include <stumpline/MatchData.h>
#include <stumpline/OpenMatchBytes.h>
#include "OpenBuiltMatch.h"
#include "TestMatch.h"
#include "RecordingDevice.h"

using namespace stumpline;

namespace {

ViewPlan Plan;

bool Planned()
{
    Plan = BuildPagePlan(TestMatch(), ViewKind::Detail);
    return Plan.PageCount > 0;
}

bool LoadSample()
{
    FreshTestMatch();
    return OpenTestMatch(STUMPLINE_SAMPLES "/test-1249875.pdb").Opened() && Planned();
}

bool LoadJson()
{
    FreshTestMatch();
    return OpenTestMatch(STUMPLINE_SAMPLES "/matches/test-1249875.json").Opened() && Planned();
}

bool LoadMaximal()
{
    const std::string path = "maximal-match-compose-bench.pdb";
    const bool loaded = OpenBuiltMatch(MaximalExportMatch(), path);
    std::remove(path.c_str());
    return loaded && Planned();
}

void CountPages(benchmark::State& state, int pagesEach)
{
    state.counters["per_page"] = benchmark::Counter(
        static_cast<double>(pagesEach), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Recording(benchmark::State& state, bool (*load)())
{
    if (!load()) return state.SkipWithError("the match did not load");
    for (auto _ : state) {
        for (int page = 1; page <= Plan.PageCount; ++page) {
            RecordingDevice device(CairoPages::PdfDpi, CairoPages::PdfDpi);
            ComposePaperPage(TestMatch(), Plan, page, device);
            benchmark::DoNotOptimize(device.Calls().size());
        }
    }
    CountPages(state, Plan.PageCount);
}

cairo_status_t CountBytes(void* closure, const unsigned char*, unsigned int length)
{
    *static_cast<std::size_t*>(closure) += length;
    return CAIRO_STATUS_SUCCESS;
}

void Pdf(benchmark::State& state, bool (*load)())
{
    if (!load()) return state.SkipWithError("the match did not load");
    for (auto _ : state) {
        std::size_t bytes = 0;
        CairoSurface pdf = CairoPages::CreatePdf(CountBytes, &bytes);
        CairoPages::DrawPdfPages(pdf.get(), TestMatch(), Plan, 1, Plan.PageCount);
        cairo_surface_finish(pdf.get());
        if (cairo_surface_status(pdf.get()) != CAIRO_STATUS_SUCCESS) state.SkipWithError("the PDF failed");
        benchmark::DoNotOptimize(bytes);
    }
    CountPages(state, Plan.PageCount);
}

// Page 1 at the command's 150 dpi: drawn only, or drawn and encoded.
void Png(benchmark::State& state, bool (*load)(), bool encoded)
{
    if (!load()) return state.SkipWithError("the match did not load");
    for (auto _ : state) {
        CairoSurface image = CairoPages::DrawImage(TestMatch(), Plan, 1, 150);
        std::string bytes;
        if (encoded && CairoPages::EncodePng(image.get(), bytes) != CAIRO_STATUS_SUCCESS)
            state.SkipWithError("the PNG failed");
        benchmark::DoNotOptimize(bytes.data());
    }
    CountPages(state, 1);
}

// The open of the same match from its bytes, as every program opens it: what composing a page is
// held against.
void Open(benchmark::State& state, const char* path)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        const OpenedMatch opened = OpenMatchBytes(path, bytes);
        if (!opened.Opened()) return state.SkipWithError("the match did not open");
        benchmark::DoNotOptimize(opened.Match.get());
    }
}

}  // namespace

BENCHMARK_CAPTURE(Open, FourInningsJson, STUMPLINE_SAMPLES "/matches/test-1249875.json")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Recording, FourInningsJson, LoadJson)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Recording, FourInningsSample, LoadSample)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Pdf, FourInningsSample, LoadSample)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Recording, MaximalMatch, LoadMaximal)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Pdf, MaximalMatch, LoadMaximal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Png, FourInningsSampleImageOnly, LoadSample, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Png, FourInningsSample, LoadSample, true)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
