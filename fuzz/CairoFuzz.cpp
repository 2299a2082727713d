// Whatever a file holds, a page of each view is drawn through the cairo device into a PDF held in
// memory, without reading or writing outside a table. The page is chosen by the bytes too.
#include <cairo-pdf.h>

#include <string>

#include <stumpline/CairoDevice.h>
#include <stumpline/ComposePage.h>
#include "FuzzMatch.h"
#include <stumpline/PagePlan.h>
#include <stumpline/Paper.h>

using namespace stumpline;

namespace {

cairo_status_t Gather(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void DrawOnePage(const MatchData& m, ViewKind view, std::size_t choice)
{
    const ViewPlan plan = BuildPagePlan(m, view);
    if (plan.PageCount < 1) return;
    const int page = static_cast<int>(choice % static_cast<std::size_t>(plan.PageCount)) + 1;
    std::string pdf;
    CairoSurface surface(cairo_pdf_surface_create_for_stream(Gather, &pdf, 595, 842));
    {
        CairoContext cairo(cairo_create(surface.get()));
        cairo_scale(cairo.get(), 72.0 / 600, 72.0 / 600);
        CairoDevice device(cairo.get(), 600);
        ComposePaperPage(m, plan, page, device);
        cairo_show_page(cairo.get());
    }
    cairo_surface_finish(surface.get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::unique_ptr<MatchData> m = OpenFuzzedMatch(data, size);
    if (!m) return 0;
    DrawOnePage(*m, ViewKind::Detail, size);
    DrawOnePage(*m, ViewKind::Summary, size / 3);
    DrawOnePage(*m, ViewKind::Charts, size / 7);
    return 0;
}
