#include "PdfCommand.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CairoDevice.h"
#include "CommandOutput.h"
#include "ComposePage.h"
#include "OpenMatch.h"
#include "OutputFile.h"
#include "Paper.h"
#include "ViewState.h"

namespace {

using namespace Paper;
// The PDF acts as a 600 dpi printer with the printable area of the paper, so every page point
// lands at its true place on the sheet.
constexpr int32_t PdfDpi = 600;
constexpr int32_t DefaultPngDpi = 150;
constexpr int32_t MaxPngDpi = 1200;

struct Options {
    std::string input;
    std::string output;
    int page = 0;
    int dpi = DefaultPngDpi;
    bool summary = false;
    bool charts = false;
};

// A whole number from 1 to `most`, or 0.
int PositiveNumber(const char* text, int most)
{
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > most) return 0;
    return static_cast<int>(value);
}

// FILE.pdb and the named options, each at most once; false on anything else.
bool ReadOptions(int argc, char** argv, bool png, Options& options)
{
    for (int k = 0; k < argc; ++k) {
        const bool hasValue = k + 1 < argc;
        if (std::strcmp(argv[k], "-o") == 0 && hasValue && options.output.empty()) {
            options.output = argv[++k];
        } else if (std::strcmp(argv[k], "--summary") == 0 && !options.charts) {
            options.summary = true;
        } else if (std::strcmp(argv[k], "--charts") == 0 && !options.summary) {
            options.charts = true;
        } else if (png && std::strcmp(argv[k], "--page") == 0 && hasValue) {
            options.page = PositiveNumber(argv[++k], 1000);
            if (options.page == 0) return false;
        } else if (png && std::strcmp(argv[k], "--dpi") == 0 && hasValue) {
            options.dpi = PositiveNumber(argv[++k], MaxPngDpi);
            if (options.dpi == 0) return false;
        } else if (argv[k][0] != '-' && options.input.empty()) {
            options.input = argv[k];
        } else {
            return false;
        }
    }
    return !options.input.empty() && (!png || options.page > 0);
}

// Opens the match and plans the chosen view; the messages and exit codes of `stumpline json`.
int OpenPlan(const Options& options)
{
    if (!OpenMatch(options.input)) return 1;
    View.ChartsView = options.charts ? 1 : 0;
    PlanView(options.summary);
    if (View.PageCount == 0) {
        std::fprintf(stderr, "The score-sheet has no pages.\n");
        return 1;
    }
    return 0;
}

// Cairo and fontconfig keep their font caches until told to let them go.
void ReleaseFontCaches()
{
    cairo_debug_reset_static_data();
    FcFini();
}

// Cairo hands its output over piece by piece; a piece that does not reach the file stops it.
cairo_status_t WriteToOutput(void* closure, const unsigned char* data, unsigned int length)
{
    OutputFile& out = *static_cast<OutputFile*>(closure);
    return out.Write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// Puts the finished output in place, or says why there is none; the exit code.
int Finish(OutputFile& out, cairo_status_t status)
{
    if (status == CAIRO_STATUS_SUCCESS && out.Commit()) return 0;
    if (out.Failure() != OutputFailure::None)
        std::fprintf(stderr, "%s\n", out.FailureText().c_str());
    else
        std::fprintf(stderr, "Cannot write %s: %s.\n", out.Target().c_str(), cairo_status_to_string(status));
    out.Discard();
    return 1;
}

// The target checked and its output begun before anything is drawn; false after the message.
bool StartOutput(const Options& options, OutputFile& out)
{
    if (OutputIsInput(options.input, options.output)) return false;
    if (out.Open(options.output)) return true;
    std::fprintf(stderr, "%s\n", out.FailureText().c_str());
    return false;
}

}  // namespace

int PdfCommand(int argc, char** argv)
{
    Options options;
    if (!ReadOptions(argc, argv, false, options)) {
        std::fprintf(stderr, "usage: stumpline pdf FILE.pdb [--summary | --charts] [-o OUT.pdf]\n");
        return 2;
    }
    if (int failed = OpenPlan(options)) return failed;
    if (options.output.empty()) options.output = OutputBeside(options.input, ".pdf");

    OutputFile out;
    if (!StartOutput(options, out)) return 1;

    const double points = PointsPerInch / MillimetresPerInch;
    CairoSurface surface(cairo_pdf_surface_create_for_stream(WriteToOutput, &out, WidthMm * points,
                                                             HeightMm * points));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, "Stumpline score-Sheet");
    {
        CairoContext cairo(cairo_create(surface.get()));
        cairo_translate(cairo.get(), PrintableLeftMm * points, PrintableTopMm * points);
        cairo_scale(cairo.get(), PointsPerInch / PdfDpi, PointsPerInch / PdfDpi);
        CairoDevice device(cairo.get(), PdfDpi);
        for (int page = 1; page <= View.PageCount; ++page) {
            ComposePaperPage(device, page);
            cairo_show_page(cairo.get());
        }
    }
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    surface.reset();
    ReleaseFontCaches();
    return Finish(out, status);
}

int PngCommand(int argc, char** argv)
{
    Options options;
    if (!ReadOptions(argc, argv, true, options)) {
        std::fprintf(stderr, "usage: stumpline png FILE.pdb --page N [--summary | --charts] [--dpi D] [-o OUT.png]\n");
        return 2;
    }
    if (int failed = OpenPlan(options)) return failed;
    if (options.page > View.PageCount) {
        std::fprintf(stderr, "There is no page %d: the score-sheet has %d.\n", options.page, View.PageCount);
        return 1;
    }
    if (options.output.empty()) options.output = OutputBeside(options.input, "-" + std::to_string(options.page) + ".png");

    OutputFile out;
    if (!StartOutput(options, out)) return 1;

    const double pixels = options.dpi / MillimetresPerInch;
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(WidthMm * pixels + 0.5),
                                                    static_cast<int>(HeightMm * pixels + 0.5)));
    {
        CairoContext cairo(cairo_create(surface.get()));
        cairo_set_source_rgb(cairo.get(), 1, 1, 1);
        cairo_paint(cairo.get());
        cairo_translate(cairo.get(), PrintableLeftMm * pixels, PrintableTopMm * pixels);
        CairoDevice device(cairo.get(), options.dpi);
        ComposePaperPage(device, options.page);
    }
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), WriteToOutput, &out);
    surface.reset();
    ReleaseFontCaches();
    return Finish(out, status);
}
