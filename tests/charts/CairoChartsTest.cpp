// The cairo device's fills, polylines and centred texts, read back from the pixels of an image.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>

#include <stumpline/CairoDevice.h>

using namespace stumpline;

namespace {

// Each test draws through a CairoDevice onto a fresh white image held in memory, then reads the
// pixels back. SetUp makes the surface and context anew and TearDown releases both, so no ink
// passes from one test to the next. Ink scans the image through GreyAt and returns the bounds of
// whatever is darker than white, which the tests compare with the coordinates they drew at.
class CairoPicture : public testing::Test {
protected:
    void SetUp() override
    {
        surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height);
        cairo = cairo_create(surface);
        // A new image surface starts out black, which Ink would count as drawn from edge to edge.
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_paint(cairo);
    }
    void TearDown() override
    {
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
    }

    // The grey of a pixel, 0 black to 255 white.
    int GreyAt(int x, int y)
    {
        cairo_surface_flush(surface);
        // Rows may be padded, so the step between them is the stride, not Width * 4.
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return row[x * 4];
    }

    struct Box {
        // Starts inside out, so the first inked pixel sets all four sides; a blank image leaves
        // right at -1.
        int left = Width, top = Height, right = -1, bottom = -1;
    };
    Box Ink()
    {
        Box box;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (GreyAt(x, y) < 255) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x);
                    box.bottom = std::max(box.bottom, y);
                }
        return box;
    }

    static constexpr int Width = 400;
    static constexpr int Height = 200;
    cairo_surface_t* surface = nullptr;
    cairo_t* cairo = nullptr;
};

TEST_F(CairoPicture, FillsCoverTheirLeftAndTopEdgesOnly)
{
    CairoDevice device(cairo, 96);
    device.FillRect(30, 40, 130, 90, 150);
    const Box ink = Ink();
    EXPECT_EQ(ink.left, 30);
    EXPECT_EQ(ink.top, 40);
    // Columns 30 to 129 make the full width of 100; column 130 stays white.
    EXPECT_EQ(ink.right, 129);
    EXPECT_EQ(ink.bottom, 89);
    EXPECT_EQ(GreyAt(80, 60), 150);
}

TEST_F(CairoPicture, PolylinesJoinTheirPointsAndLeaveThePositionAlone)
{
    CairoDevice device(cairo, 96);
    device.MoveTo(5, 5);
    const DevicePoint points[] = {{20, 150}, {120, 50}, {220, 120}};
    device.Polyline(points, 3, GreyBlack);
    const Box ink = Ink();
    EXPECT_NEAR(ink.left, 20, 2);
    EXPECT_NEAR(ink.top, 50, 2);
    EXPECT_NEAR(ink.bottom, 150, 2);
    EXPECT_NEAR(ink.right, 220, 2);
    EXPECT_LT(GreyAt(120, 51), 128);
    EXPECT_EQ(device.CurrentPosition().x, 5);
    EXPECT_EQ(device.CurrentPosition().y, 5);
}

TEST_F(CairoPicture, CentredTextsStandAboutTheirPoint)
{
    CairoDevice device(cairo, 96);
    device.SetTextAlign(AlignBottomCentre);
    device.Text(200, 100, "Overs", 24);
    device.Flush();
    const Box ink = Ink();
    EXPECT_LE(ink.bottom, 100);
    // These two bounds also catch a blank image, whose box would pass the centring check: (400 -
    // 1) / 2 is 199, within 3 of 200.
    EXPECT_LT(ink.left, 195);
    EXPECT_GT(ink.right, 205);
    EXPECT_LE(std::abs((ink.left + ink.right) / 2 - 200), 3);
}

}  // namespace
