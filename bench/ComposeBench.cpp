// Composing every detail page of the largest match, on the recording device and into a PDF;
// the figure to read is the time per page.
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <string>

#include "CairoDevice.h"
#include "ComposePage.h"
#include "ExportMatches.h"
#include "OpenBuiltMatch.h"
#include "PagePlan.h"
#include "Paper.h"
#include "RecordingDevice.h"
#include "ViewState.h"

namespace {

constexpr int32_t PrinterDpi = 600;

bool OpenMaximalMatch()
{
    const std::string path = "maximal-match-compose-bench.pdb";
    bool loaded = OpenBuiltMatch(MaximalExportMatch(), path);
    std::remove(path.c_str());
    return loaded && View().PageCount > 0;
}

void ComposeOnRecordingDevice(benchmark::State& state)
{
    if (!OpenMaximalMatch()) state.SkipWithError("the match did not load");
    for (auto _ : state) {
        for (int page = 1; page <= View().PageCount; ++page) {
            RecordingDevice device(PrinterDpi, PrinterDpi);
            ComposePaperPage(device, page);
            benchmark::DoNotOptimize(device.Calls().size());
        }
    }
    state.SetItemsProcessed(state.iterations() * View().PageCount);
}

cairo_status_t DiscardBytes(void*, const unsigned char*, unsigned int)
{
    return CAIRO_STATUS_SUCCESS;
}

void ComposeIntoPdf(benchmark::State& state)
{
    if (!OpenMaximalMatch()) state.SkipWithError("the match did not load");
    const double points = Paper::PointsPerInch / Paper::MillimetresPerInch;
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(DiscardBytes, nullptr, Paper::WidthMm * points, Paper::HeightMm * points);
    cairo_t* cairo = cairo_create(surface);
    cairo_translate(cairo, Paper::PrintableLeftMm * points, Paper::PrintableTopMm * points);
    cairo_scale(cairo, 72.0 / PrinterDpi, 72.0 / PrinterDpi);
    CairoDevice device(cairo, PrinterDpi);
    for (auto _ : state) {
        for (int page = 1; page <= View().PageCount; ++page) {
            ComposePaperPage(device, page);
            cairo_show_page(cairo);
        }
    }
    state.SetItemsProcessed(state.iterations() * View().PageCount);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

}  // namespace

BENCHMARK(ComposeOnRecordingDevice)->Unit(benchmark::kMicrosecond);
BENCHMARK(ComposeIntoPdf)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
