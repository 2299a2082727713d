#include <stumpline/PdfDocument.h>

#include <cairo-pdf.h>

#include <fstream>
#include <vector>

#include "BattingFigures.h"
#include <stumpline/CairoPages.h>
#include <stumpline/ComposePage.h>

namespace stumpline {

namespace {

// Cairo hands the document over piece by piece, as it is written.
cairo_status_t WriteToStream(void* closure, const unsigned char* data, unsigned int length)
{
    std::ostream& out = *static_cast<std::ostream*>(closure);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
    return out ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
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
void AddOutline(cairo_surface_t* surface, const MatchData& match, const ViewPlan& plan)
{
    const bool paired = plan.View != ViewKind::Detail;
    bool listed[MaxInnings + 1] = {};
    for (int page = 1; page <= plan.PageCount; ++page) {
        for (int innings : InningsOnPage(plan, page, paired)) {
            if (innings < 1 || innings > match.InningsCount || !InningsHeld(match, innings) || listed[innings])
                continue;
            listed[innings] = true;
            const std::string link = "page=" + std::to_string(page);
            cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, InningsCaption(match, innings).c_str(),
                                          link.c_str(), {});
        }
    }
}

const char* Subject(ViewKind view)
{
    if (view == ViewKind::Charts) return "Score-sheet, charts";
    return view == ViewKind::Summary ? "Score-sheet, summary" : "Score-sheet, detail";
}

void SetMetadata(cairo_surface_t* surface, const MatchData& match, ViewKind view, std::string_view creator)
{
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, SheetTitle(match).c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT, Subject(view));
    if (!match.MatchInfo[MatchScorer].empty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_AUTHOR, match.MatchInfo[MatchScorer].str().c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, std::string(creator).c_str());
}

}  // namespace

cairo_status_t WritePdfDocument(const MatchData& match, const ViewPlan& plan, std::string_view creator,
                                std::ostream& out)
{
    CairoSurface surface = CairoPages::CreatePdf(WriteToStream, &out);
    SetMetadata(surface.get(), match, plan.View, creator);
    CairoPages::DrawPdfPages(surface.get(), match, plan, 1, plan.PageCount);
    AddOutline(surface.get(), match, plan);
    cairo_surface_finish(surface.get());
    return cairo_surface_status(surface.get());
}

cairo_status_t WritePdfDocument(const MatchData& match, const ViewPlan& plan, std::string_view creator,
                                const std::string& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return CAIRO_STATUS_WRITE_ERROR;
    const cairo_status_t status = WritePdfDocument(match, plan, creator, out);
    out.close();
    return status == CAIRO_STATUS_SUCCESS && !out ? CAIRO_STATUS_WRITE_ERROR : status;
}

}  // namespace stumpline
