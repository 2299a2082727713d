#include <stumpline/CairoPages.h>

#include <cairo-pdf.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <stumpline/ComposePage.h>
#include <stumpline/Paper.h>

namespace stumpline {

namespace CairoPages {

namespace {

void PaintWhite(cairo_t* cairo)
{
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
}

// The grey level of every pixel of an RGB24 image, row after row.
std::vector<unsigned char> GreyLevels(cairo_surface_t* image)
{
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    std::vector<unsigned char> grey(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    unsigned char* level = grey.data();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = row[x];
            // Luminance weights that add up to 256: a grey keeps its exact level.
            *level++ = static_cast<unsigned char>(
                (77 * ((pixel >> 16) & 0xff) + 150 * ((pixel >> 8) & 0xff) + 29 * (pixel & 0xff) + 128) >> 8);
        }
    }
    return grey;
}

}  // namespace

CairoSurface CreatePdf(cairo_write_func_t write, void* closure)
{
    const double points = Paper::PointsPerInch / Paper::MillimetresPerInch;
    return CairoSurface(
        cairo_pdf_surface_create_for_stream(write, closure, Paper::WidthMm * points, Paper::HeightMm * points));
}

void DrawPdfPages(cairo_surface_t* pdf, const MatchData& match, const ViewPlan& plan, int first, int last)
{
    const double points = Paper::PointsPerInch / Paper::MillimetresPerInch;
    CairoContext cairo(cairo_create(pdf));
    // Every page point lands at its true place on the sheet, inside the printable area.
    cairo_translate(cairo.get(), Paper::PrintableLeftMm * points, Paper::PrintableTopMm * points);
    cairo_scale(cairo.get(), Paper::PointsPerInch / PdfDpi, Paper::PointsPerInch / PdfDpi);
    CairoDevice device(cairo.get(), PdfDpi);
    for (int page = first; page <= last; ++page) {
        // Cairo merges the bounds of everything drawn on a PDF page into one region, at a cost
        // that grows with the number of rules and texts; a white sheet first makes that region
        // the whole page at once.
        PaintWhite(cairo.get());
        ComposePaperPage(match, plan, page, device);
        device.Flush();
        cairo_show_page(cairo.get());
    }
}

PageImage BlankImage(int dpi)
{
    const double pixels = dpi / Paper::MillimetresPerInch;
    PageImage image;
    image.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(Paper::WidthMm * pixels + 0.5),
                                                   static_cast<int>(Paper::HeightMm * pixels + 0.5)));
    image.cairo.reset(cairo_create(image.surface.get()));
    PaintWhite(image.cairo.get());
    cairo_translate(image.cairo.get(), Paper::PrintableLeftMm * pixels, Paper::PrintableTopMm * pixels);
    return image;
}

CairoSurface DrawImage(const MatchData& match, const ViewPlan& plan, int page, int dpi)
{
    PageImage image = BlankImage(dpi);
    {
        CairoDevice device(image.cairo.get(), dpi);
        ComposePaperPage(match, plan, page, device);
    }
    return std::move(image.surface);
}

cairo_status_t EncodePng(cairo_surface_t* image, std::string& bytes)
{
    cairo_surface_flush(image);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) return cairo_surface_status(image);
    if (cairo_image_surface_get_format(image) != CAIRO_FORMAT_RGB24) return CAIRO_STATUS_INVALID_FORMAT;
    const int width = cairo_image_surface_get_width(image);
    const std::vector<unsigned char> grey = GreyLevels(image);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(cairo_image_surface_get_height(image));
    png.format = PNG_FORMAT_GRAY;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // A stream in memory grows with the file, where a buffer for the largest PNG possible would
    // be many times its size.
    char* file = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&file, &size);
    if (stream == nullptr) return CAIRO_STATUS_NO_MEMORY;
    const bool written = png_image_write_to_stdio(&png, stream, 0, grey.data(), width, nullptr) != 0;
    const bool closed = std::fclose(stream) == 0;
    if (written && closed) bytes.assign(file, size);
    std::free(file);
    return written && closed ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace CairoPages

}  // namespace stumpline
