#include "PdfCommand.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattingFigures.h"
#include "CairoDevice.h"
#include "CairoPages.h"
#include "ComposePage.h"
#include "MatchData.h"
#include "Messages.h"
#include "OpenMatch.h"
#include "Output.h"
#include "PagePlan.h"
#include "Version.h"

namespace {

ViewKind RequestedView(const Request& request)
{
    if (request.Charts) return ViewKind::Charts;
    return request.Summary ? ViewKind::Summary : ViewKind::Detail;
}

// Opens the match and plans the chosen view; none after the message.
std::unique_ptr<MatchData> OpenPlan(const Task& task, const Request& request, ViewPlan& plan)
{
    OpenedMatch opened = OpenMatch(task);
    if (!opened.Opened()) return nullptr;
    plan = BuildPagePlan(*opened.Match, RequestedView(request));
    if (plan.PageCount > 0) return std::move(opened.Match);
    Say(task.Input, "The score-sheet has no pages.");
    return nullptr;
}

// Cairo hands its output over piece by piece; it gathers in memory until the page or document is done.
cairo_status_t Gather(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

bool Drawn(const Task& task, cairo_status_t status)
{
    if (status == CAIRO_STATUS_SUCCESS) return true;
    Say(task.Input, std::string("Cannot draw the score-sheet: ") + cairo_status_to_string(status) + ".");
    return false;
}

// The innings a page shows: a detail page one (whole, or its batting or bowling part), a summary
// or charts page two.
std::vector<int> InningsOnPage(const ViewPlan& plan, int page, bool paired)
{
    const int code = PageCodeOf(plan, page);
    if (paired) return {code, code + 1};
    return {(code - 1) % MaxInnings + 1};
}

// One bookmark per innings, at the first page that shows it.
void AddOutline(cairo_surface_t* surface, const MatchData& m, const ViewPlan& plan)
{
    const bool paired = plan.View != ViewKind::Detail;
    bool listed[MaxInnings + 1] = {};
    for (int page = 1; page <= plan.PageCount; ++page) {
        for (int innings : InningsOnPage(plan, page, paired)) {
            if (innings < 1 || innings > m.InningsCount || !InningsHeld(m, innings) || listed[innings]) continue;
            listed[innings] = true;
            const std::string link = "page=" + std::to_string(page);
            cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, InningsCaption(m, innings).c_str(),
                                          link.c_str(), {});
        }
    }
}

const char* Subject(const Request& request)
{
    if (request.Charts) return "Score-sheet, charts";
    return request.Summary ? "Score-sheet, summary" : "Score-sheet, detail";
}

void SetMetadata(cairo_surface_t* surface, const MatchData& m, const Request& request)
{
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, SheetTitle().c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT, Subject(request));
    if (!m.MatchInfo[MatchScorer].empty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_AUTHOR, m.MatchInfo[MatchScorer].str().c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Stumpline Viewer " STUMPLINE_VERSION);
}

// Every page of the planned view as a PDF in `bytes`.
cairo_status_t DrawPdf(const MatchData& m, const Request& request, const ViewPlan& plan, std::string& bytes)
{
    CairoSurface surface = CairoPages::CreatePdf(Gather, &bytes);
    SetMetadata(surface.get(), m, request);
    CairoPages::DrawPdfPages(surface.get(), plan, 1, plan.PageCount);
    AddOutline(surface.get(), m, plan);
    cairo_surface_finish(surface.get());
    return cairo_surface_status(surface.get());
}

// One page of the planned view as a PNG in `bytes`.
cairo_status_t DrawPng(const ViewPlan& plan, int page, int dpi, std::string& bytes)
{
    CairoSurface surface = CairoPages::DrawImage(plan, page, dpi);
    return CairoPages::EncodePng(surface.get(), bytes);
}

}  // namespace

int PdfCommand(const Task& task, const Request& request)
{
    if (OutputIsInput(task.Input, task.Output)) return 1;
    ViewPlan plan;
    const std::unique_ptr<MatchData> m = OpenPlan(task, request, plan);
    if (!m) return 1;
    std::string bytes;
    if (!Drawn(task, DrawPdf(*m, request, plan, bytes))) return 1;
    return Deliver(task.Input, task.Output, bytes) ? 0 : 1;
}

int PngCommand(const Task& task, const Request& request)
{
    if (request.Page != AllPages && OutputIsInput(task.Input, task.Output)) return 1;
    ViewPlan plan;
    const std::unique_ptr<MatchData> m = OpenPlan(task, request, plan);
    if (!m) return 1;
    if (request.Page > plan.PageCount) {
        Say(task.Input, "There is no page " + std::to_string(request.Page) + ": the score-sheet has " +
                            std::to_string(plan.PageCount) + ".");
        return 1;
    }
    const bool every = request.Page == AllPages;
    const int first = every ? 1 : request.Page;
    const int last = every ? plan.PageCount : request.Page;
    // Every page's name is checked before the first one is written.
    std::vector<std::string> outputs;
    for (int page = first; page <= last; ++page) {
        outputs.push_back(every ? OutputBeside(task.Output, "-" + std::to_string(page) + ".png") : task.Output);
        if (OutputIsInput(task.Input, outputs.back())) return 1;
    }
    for (int page = first; page <= last; ++page) {
        std::string bytes;
        if (!Drawn(task, DrawPng(plan, page, request.Dpi, bytes))) return 1;
        if (!Deliver(task.Input, outputs[page - first], bytes)) return 1;
    }
    return 0;
}

void LoadFonts()
{
    FcInit();
    // One text drawn finds the sheet's face, which every worker then has without looking for it.
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
    CairoContext cairo(cairo_create(surface.get()));
    CairoDevice(cairo.get(), CairoPages::PdfDpi).Text(0, 0, "0", 10);
}

void ReleaseFontCaches()
{
    cairo_debug_reset_static_data();
    FcFini();
}
