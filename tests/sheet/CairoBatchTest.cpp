// The cairo device holds black lines and texts back and draws them together. Every page of real
// matches, drawn so, against the same page drawn one line and one text at a time: the two look
// the same to the eye. What may differ is where anti-aliased edges meet, which one stroke or one
// glyph run paints once and separate drawings paint twice: at most MaxPixelsApart pixels of a
// 150 dpi page (0.1 % of its 2,174,960), none of them by more than MaxGreyApart of 255 levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stumpline/CairoDevice.h>
#include <stumpline/CairoPages.h>
#include <stumpline/ComposePage.h>
#include "TestMatch.h"
#include <stumpline/PagePlan.h>

using namespace stumpline;

namespace {

constexpr int Dpi = 150;
constexpr int MaxPixelsApart = 2000;
constexpr int MaxGreyApart = 100;

// Hands every call on and has it drawn at once, as though nothing were held back.
class DrawnAtOnce : public PageDevice {
public:
    explicit DrawnAtOnce(CairoDevice& device) : device_(device) {}
    int32_t DpiX() override { return device_.DpiX(); }
    int32_t DpiY() override { return device_.DpiY(); }
    void SetTextAlign(int alignment) override { device_.SetTextAlign(alignment); }
    void MoveTo(int32_t x, int32_t y) override { device_.MoveTo(x, y); }
    DevicePoint CurrentPosition() override { return device_.CurrentPosition(); }
    void LineTo(int32_t x, int32_t y, int32_t penWidth) override
    {
        device_.LineTo(x, y, penWidth);
        device_.Flush();
    }
    void Text(int32_t x, int32_t y, std::string_view text, int32_t cellHeight) override
    {
        device_.Text(x, y, text, cellHeight);
        device_.Flush();
    }
    int32_t TextWidth(std::string_view text, int32_t cellHeight) override
    {
        return device_.TextWidth(text, cellHeight);
    }
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t grey) override
    {
        device_.FillRect(left, top, right, bottom, grey);
    }
    void Polyline(std::span<const DevicePoint> points, int32_t penWidth, int32_t grey) override
    {
        device_.Polyline(points, penWidth, grey);
    }

private:
    CairoDevice& device_;
};

// The page on a white A4 image, as `stumpline png` draws it, batched or at once.
CairoSurface DrawPage(const ViewPlan& plan, int page, bool batched)
{
    CairoPages::PageImage image = CairoPages::BlankImage(Dpi);
    {
        CairoDevice device(image.cairo.get(), Dpi);
        DrawnAtOnce atOnce(device);
        if (batched)
            ComposePaperPage(TestMatch(), plan, page, device);
        else
            ComposePaperPage(TestMatch(), plan, page, atOnce);
    }
    cairo_surface_flush(image.surface.get());
    return std::move(image.surface);
}

struct Apart {
    int pixels = 0;
    int mostGrey = 0;
    int ink = 0;  // pixels the batched page paints at all
};

Apart Compare(cairo_surface_t* batched, cairo_surface_t* atOnce)
{
    Apart apart;
    const int width = cairo_image_surface_get_width(batched);
    const int stride = cairo_image_surface_get_stride(batched);
    const unsigned char* a = cairo_image_surface_get_data(batched);
    const unsigned char* b = cairo_image_surface_get_data(atOnce);
    for (int y = 0; y < cairo_image_surface_get_height(batched); ++y) {
        for (int x = 0; x < width; ++x) {
            int most = 0;
            bool inked = false;
            for (int channel = 0; channel < 3; ++channel) {
                const int k = y * stride + x * 4 + channel;
                most = std::max(most, std::abs(a[k] - b[k]));
                inked = inked || a[k] != 255;
            }
            apart.pixels += most > 0 ? 1 : 0;
            apart.mostGrey = std::max(apart.mostGrey, most);
            apart.ink += inked ? 1 : 0;
        }
    }
    return apart;
}

std::vector<std::string> MatchFiles(const std::string& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string ending = entry.path().extension().string();
        if (ending == ".pdb" || ending == ".json") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct SheetView {
    const char* name;
    ViewKind kind;
};
constexpr SheetView Views[] = {
    {"detail", ViewKind::Detail}, {"summary", ViewKind::Summary}, {"charts", ViewKind::Charts}};

// Every page of every view of every match in the folders; gives the number of pages compared.
int CompareEveryPage(const std::vector<std::string>& folders, int views)
{
    int pages = 0;
    for (const std::string& folder : folders) {
        for (const std::string& file : MatchFiles(folder)) {
            for (int v = 0; v < views; ++v) {
                FreshTestMatch();
                if (!OpenTestMatch(file).Opened()) continue;
                const ViewPlan plan = BuildPagePlan(TestMatch(), Views[v].kind);
                for (int page = 1; page <= plan.PageCount; ++page) {
                    const CairoSurface batched = DrawPage(plan, page, true);
                    const CairoSurface atOnce = DrawPage(plan, page, false);
                    const Apart apart = Compare(batched.get(), atOnce.get());
                    const std::string where = file + ", " + Views[v].name + " page " + std::to_string(page);
                    EXPECT_GT(apart.ink, 20000) << where << ": the page shows nothing";
                    EXPECT_LE(apart.pixels, MaxPixelsApart) << where;
                    EXPECT_LE(apart.mostGrey, MaxGreyApart) << where;
                    ++pages;
                }
            }
        }
    }
    FreshTestMatch();
    return pages;
}

TEST(CairoBatch, EverySamplePageLooksTheSameDrawnTogether)
{
    const int pages = CompareEveryPage({STUMPLINE_SAMPLES, STUMPLINE_SAMPLES "/matches"}, 3);
    EXPECT_GE(pages, 90);  // 19 matches, each in its three views
}

TEST(CairoBatch, EveryCorpusDetailPageLooksTheSameDrawnTogether)
{
    const std::string corpus = STUMPLINE_CORPUS_DIR;
    if (corpus.empty()) GTEST_SKIP() << "no match corpus";
    EXPECT_GE(CompareEveryPage({corpus}, 1), 240);
}

}  // namespace
