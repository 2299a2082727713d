#pragma once
#include <cairo.h>

#include <string>

#include <stumpline/CairoDevice.h>
#include <stumpline/MatchData.h>
#include <stumpline/PagePlan.h>

namespace stumpline {

// The pages of the planned view through cairo: A4 PDF pages drawn as a 600 dpi printer, and a
// page as an image.
namespace CairoPages {

constexpr int32_t PdfDpi = 600;

// An A4 portrait PDF whose bytes go to `write` as cairo hands them over.
CairoSurface CreatePdf(cairo_write_func_t write, void* closure);

// Pages first..last of the plan of the match, one PDF page each.
void DrawPdfPages(cairo_surface_t* pdf, const MatchData& match, const ViewPlan& plan, int first, int last);

// A white A4 image of `dpi` pixels per inch, with a context whose device units start at the
// printable area's corner.
struct PageImage {
    CairoSurface surface;
    CairoContext cairo;
};
PageImage BlankImage(int dpi);

// One page of the plan of the match as an A4 image of `dpi` pixels per inch, white where nothing is drawn.
CairoSurface DrawImage(const MatchData& match, const ViewPlan& plan, int page, int dpi);

// The image as a PNG in `bytes`. The sheet holds greys only, so the PNG is 8-bit grey, a third of
// the data of colour; it is compressed for speed, since the user waits for it.
cairo_status_t EncodePng(cairo_surface_t* image, std::string& bytes);

}  // namespace CairoPages

}  // namespace stumpline
