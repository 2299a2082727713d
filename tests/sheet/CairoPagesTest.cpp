// Pages as files, read back: a page's PNG by libpng through cairo, every pixel as drawn, in an
// 8-bit grey file; a PDF's texts by pdftotext, in reading order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "TestMatch.h"
#include <stumpline/CairoDevice.h>
#include <stumpline/CairoPages.h>
#include <stumpline/MatchData.h>
#include "PageCanvas.h"
#include <stumpline/PagePlan.h>
#include <stumpline/PdfDocument.h>

using namespace stumpline;

namespace {

struct Reading {
    const std::string& bytes;
    std::size_t at = 0;
};

cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length)
{
    auto* reading = static_cast<Reading*>(closure);
    if (reading->bytes.size() - reading->at < length) return CAIRO_STATUS_READ_ERROR;
    reading->bytes.copy(reinterpret_cast<char*>(data), length, reading->at);
    reading->at += length;
    return CAIRO_STATUS_SUCCESS;
}

TEST(CairoPng, APageReadsBackPixelForPixelFromAGreyFile)
{
    FreshTestMatch();
    ASSERT_TRUE(OpenTestMatch(STUMPLINE_SAMPLES "/test-1249875.pdb").Opened());
    const CairoSurface drawn = CairoPages::DrawImage(TestMatch(), BuildPagePlan(TestMatch(), ViewKind::Detail), 1, 150);
    std::string bytes;
    ASSERT_EQ(CairoPages::EncodePng(drawn.get(), bytes), CAIRO_STATUS_SUCCESS);
    FreshTestMatch();

    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    EXPECT_EQ(bytes[24], 8);  // bits per sample
    EXPECT_EQ(bytes[25], 0);  // colour type: grey

    Reading reading{bytes};
    const CairoSurface read(cairo_image_surface_create_from_png_stream(ReadBytes, &reading));
    ASSERT_EQ(cairo_surface_status(read.get()), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(read.get()), 1240);
    ASSERT_EQ(cairo_image_surface_get_height(read.get()), 1754);
    const int width = 1240;
    const unsigned char* a = cairo_image_surface_get_data(drawn.get());
    const unsigned char* b = cairo_image_surface_get_data(read.get());
    const int strideA = cairo_image_surface_get_stride(drawn.get());
    const int strideB = cairo_image_surface_get_stride(read.get());
    int apart = 0;
    int inked = 0;
    for (int y = 0; y < 1754; ++y)
        for (int x = 0; x < width; ++x)
            for (int channel = 0; channel < 3; ++channel) {
                const unsigned char drawnLevel = a[y * strideA + x * 4 + channel];
                apart += drawnLevel != b[y * strideB + x * 4 + channel] ? 1 : 0;
                inked += channel == 0 && drawnLevel < 128 ? 1 : 0;
            }
    EXPECT_EQ(apart, 0);
    EXPECT_GT(inked, 20000);  // the page's rules and figures, not a blank sheet
}

TEST(CairoPng, OnlyAnImageOfTheSheetsFormatIsWritten)
{
    const CairoSurface alpha(cairo_image_surface_create(CAIRO_FORMAT_A8, 10, 10));
    std::string bytes;
    EXPECT_EQ(CairoPages::EncodePng(alpha.get(), bytes), CAIRO_STATUS_INVALID_FORMAT);
    EXPECT_TRUE(bytes.empty());
}

cairo_status_t Gather(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// What pdftotext reads from the PDF, in the order the file holds its texts.
std::string TextsInFileOrder(const std::string& pdf)
{
    char path[] = "/tmp/stumpline-pages-test-XXXXXX";
    const int file = mkstemp(path);
    if (file < 0) return "(no scratch file)";
    close(file);
    std::ofstream(path, std::ios::binary) << pdf;
    std::string text;
    if (FILE* reader = popen(("pdftotext -raw " + std::string(path) + " -").c_str(), "r")) {
        char buffer[256];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, reader)) > 0;) text.append(buffer, got);
        pclose(reader);
    }
    std::remove(path);
    return text;
}

// What pdfinfo says of the PDF at the path, line by line.
std::string PdfInfo(const std::string& path)
{
    std::string info;
    if (FILE* reader = popen(("pdfinfo '" + path + "' 2>&1").c_str(), "r")) {
        char buffer[256];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, reader)) > 0;) info.append(buffer, got);
        pclose(reader);
    }
    return info;
}

// The document written to a file is the whole match: every page of the plan, and who made it.
TEST(CairoPdf, ADocumentWrittenToAPathHoldsEveryPageOfThePlan)
{
    FreshTestMatch();
    ASSERT_TRUE(OpenTestMatch(STUMPLINE_SAMPLES "/test-1249875.pdb").Opened());
    const ViewPlan plan = BuildPagePlan(TestMatch(), ViewKind::Summary);
    const std::string path = testing::TempDir() + "CairoPdf-document.pdf";
    ASSERT_EQ(WritePdfDocument(TestMatch(), plan, "Pages test", path), CAIRO_STATUS_SUCCESS);
    FreshTestMatch();

    const std::string info = PdfInfo(path);
    std::remove(path.c_str());
    EXPECT_NE(info.find("Subject:         Score-sheet, summary\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         Pages test\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           " + std::to_string(plan.PageCount) + "\n"), std::string::npos) << info;
    EXPECT_EQ(plan.PageCount, 2);
}

TEST(CairoPdf, APathThatCannotBeWrittenIsAFailure)
{
    FreshTestMatch();
    ASSERT_TRUE(OpenTestMatch(STUMPLINE_SAMPLES "/test-1249875.pdb").Opened());
    const ViewPlan plan = BuildPagePlan(TestMatch(), ViewKind::Detail);
    EXPECT_EQ(WritePdfDocument(TestMatch(), plan, "Pages test", testing::TempDir() + "no-such-folder/sheet.pdf"),
              CAIRO_STATUS_WRITE_ERROR);
    FreshTestMatch();
}

// The device draws a line's texts together; a reader of the PDF still meets them left to right
// and line by line, however the sheet drew them.
// A one-page PDF of what `draw` puts on the device.
template <typename Draw>
std::string OnePagePdf(Draw draw)
{
    std::string pdf;
    const CairoSurface surface = CairoPages::CreatePdf(Gather, &pdf);
    const CairoContext cairo(cairo_create(surface.get()));
    cairo_scale(cairo.get(), 72.0 / CairoPages::PdfDpi, 72.0 / CairoPages::PdfDpi);
    {
        CairoDevice device(cairo.get(), CairoPages::PdfDpi);
        device.SetTextAlign(AlignBottom);
        draw(device);
    }
    cairo_show_page(cairo.get());
    cairo_surface_finish(surface.get());
    EXPECT_EQ(cairo_surface_status(surface.get()), CAIRO_STATUS_SUCCESS);
    return pdf;
}

TEST(CairoPdf, TextsReadInOrderWhateverOrderTheyWereDrawnIn)
{
    const std::string pdf = OnePagePdf([](CairoDevice& device) {
        device.Text(200, 2000, "Wickets", 100);
        device.Text(2400, 1000, EndMark, 100);
        device.Text(1600, 1000, "Total", 100);
        device.Text(200, 1000, "Extras", 100);
        device.Text(2400, 2000, "10", 100);
    });
    EXPECT_EQ(TextsInFileOrder(pdf), "Extras Total \u00bb\nWickets 10\n\f");
}

// Names read back as they are, in Windows-1252 or outside it, beside the sheet's own marks.
TEST(CairoPdf, EveryLetterOfANameReadsBack)
{
    const std::string names = "S\u00f8ren \u0141ukasz \u015eahin Nguy\u1ec5n \u00bb \u00b0 Ba\u2026";
    const std::string pdf = OnePagePdf([&names](CairoDevice& device) { device.Text(200, 1000, names, 100); });
    EXPECT_EQ(TextsInFileOrder(pdf), names + "\n\f");
}

}  // namespace
