// The cairo device against GDI's rules, read back from the pixels it paints: where a text ends
// when right-aligned, how far a text moves the current position, and which pixel rows a pen
// paints.
#include <gtest/gtest.h>

#include <string>

#include <stumpline/CairoDevice.h>

using namespace stumpline;

namespace {

// Cairo keeps its font caches, and the device its faces, until told to let them go, once every
// test is done.
class FontCaches : public testing::Environment {
public:
    void TearDown() override
    {
        ReleaseSheetFaces();
        cairo_debug_reset_static_data();
    }
};
testing::Environment* const ReleasedAtTheEnd = testing::AddGlobalTestEnvironment(new FontCaches);

struct InkBox {
    int left = -1;
    int top = -1;
    int right = -1;   // last inked column
    int bottom = -1;  // last inked row
};

class CairoDeviceTest : public testing::Test {
protected:
    void SetUp() override { Clear(); }

    // A white image, after what the device held back is drawn.
    void Clear()
    {
        device.Flush();
        cairo_set_source_rgb(cairo.get(), 1, 1, 1);
        cairo_paint(cairo.get());
    }

    // 0 white to 255 black, once the device has drawn what it held back.
    int Ink(int x, int y)
    {
        device.Flush();
        cairo_surface_flush(surface.get());
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        return 255 - data[y * stride + x * 4 + 1];  // the green byte of a grey pixel
    }

    InkBox Inked()
    {
        InkBox box;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                if (Ink(x, y) > 64) {
                    if (box.left < 0 || x < box.left) box.left = x;
                    if (box.top < 0) box.top = y;
                    if (x > box.right) box.right = x;
                    box.bottom = y;
                }
        return box;
    }

    static constexpr int Width = 600;
    static constexpr int Height = 120;
    CairoSurface surface{cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height)};
    CairoContext cairo{cairo_create(surface.get())};
    CairoDevice device{cairo.get(), 600};
};

// How far "Extras" moves the current position, measured by the device itself.
int AdvanceOf(CairoDevice& device, const std::string& text)
{
    device.SetTextAlign(AlignBottomUpdateCp);
    device.MoveTo(0, 100);
    device.Text(0, 0, text, 40);
    return device.CurrentPosition().x;
}

TEST_F(CairoDeviceTest, RightAlignedTextEndsWhereLeftAlignedTextOfItsWidthEnds)
{
    const int advance = AdvanceOf(device, "Extras");
    ASSERT_GT(advance, 40);
    Clear();

    device.SetTextAlign(AlignBottom);
    device.Text(400 - advance, 100, "Extras", 40);
    const InkBox left = Inked();
    Clear();
    device.SetTextAlign(AlignBottomRight);
    device.Text(400, 100, "Extras", 40);
    const InkBox right = Inked();

    EXPECT_EQ(right.left, left.left);
    EXPECT_EQ(right.right, left.right);
    // The last letter's ink ends just short of x, by its side bearing only.
    EXPECT_LT(right.right, 400);
    EXPECT_GT(right.right, 400 - 6);
}

TEST_F(CairoDeviceTest, TextMovesTheCurrentPositionByItsWidthAndStaysOnItsLine)
{
    device.SetTextAlign(AlignBottomUpdateCp);
    device.MoveTo(20, 100);
    device.Text(500, 10, "Ex", 40);  // x and y are ignored: the text starts at the current position
    device.Text(500, 10, "tras", 40);
    const InkBox pieces = Inked();
    EXPECT_EQ(device.CurrentPosition().y, 100);

    Clear();
    device.SetTextAlign(AlignBottom);
    device.Text(20, 100, "Extras", 40);
    const InkBox whole = Inked();
    // Two texts in a row read as one: each starts where the last ended, to the pixel.
    EXPECT_NEAR(pieces.left, whole.left, 1);
    EXPECT_NEAR(pieces.right, whole.right, 1);
    EXPECT_EQ(pieces.bottom, whole.bottom);
}

// The measure is the advance the text moves the current position by, in the face it is drawn
// with, and it paints nothing: the sheet fits names to their columns with it.
TEST_F(CairoDeviceTest, TextWidthIsTheAdvanceOfTheTextItDraws)
{
    for (const char* text :
         {"Extras", "Bharat Ratna Shri Atal Bihari Vajpayee Ekana Cricket Stadium", "\u2026", "\u0141ukasz", "W"}) {
        device.SetTextAlign(AlignBottomUpdateCp);
        device.MoveTo(0, 100);
        device.Text(0, 0, text, 40);
        EXPECT_EQ(device.TextWidth(text, 40), device.CurrentPosition().x) << text;
    }
    Clear();
    EXPECT_EQ(device.TextWidth("", 40), 0);
    EXPECT_GT(device.TextWidth("WWWW", 40), device.TextWidth("iiii", 40));  // a proportional face
    EXPECT_NEAR(device.TextWidth("Extras", 80), 2 * device.TextWidth("Extras", 40), 2);
    EXPECT_EQ(Inked().left, -1);  // measuring painted nothing
}

TEST_F(CairoDeviceTest, TheCharacterCellStandsOnTheBottomLine)
{
    device.SetTextAlign(AlignBottom);
    device.Text(20, 100, "Egypt", 40);
    const InkBox box = Inked();
    EXPECT_LE(box.bottom, 99);  // the descenders end inside the cell
    EXPECT_GT(box.bottom, 100 - 6);
    EXPECT_GE(box.top, 100 - 40);
}

// Black lines and texts wait to be drawn together; a grey still lands in the order it was drawn:
// over what came before it, under what comes after it.
TEST_F(CairoDeviceTest, AGreyCoversWhatCameBeforeItAndNotWhatComesAfter)
{
    device.SetTextAlign(AlignBottom);
    device.Text(20, 100, "Extras", 40);
    device.MoveTo(20, 70);
    device.LineTo(300, 70, 3);
    device.FillRect(0, 0, Width, Height, GreyWhite);
    EXPECT_EQ(Inked().left, -1);

    device.FillRect(0, 0, Width, Height, 128);
    device.Text(20, 100, "Extras", 40);
    device.MoveTo(20, 70);
    device.LineTo(300, 70, 3);
    EXPECT_EQ(Ink(100, 70), 255);
    const InkBox text = Inked();
    EXPECT_EQ(text.left, 0);  // the grey page
    int black = 0;
    for (int x = 20; x < 200; ++x)
        for (int y = 60; y < 100; ++y) black += Ink(x, y) == 255 ? 1 : 0;
    EXPECT_GT(black, 400);  // the text's strokes, black on the grey
}

TEST(CairoDeviceEnd, ADeviceThatEndsDrawsWhatItHeldBack)
{
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 100, 100));
    CairoContext cairo(cairo_create(surface.get()));
    cairo_set_source_rgb(cairo.get(), 1, 1, 1);
    cairo_paint(cairo.get());
    {
        CairoDevice device(cairo.get(), 600);
        device.MoveTo(10, 50);
        device.LineTo(90, 50, 1);
    }
    cairo_surface_flush(surface.get());
    const unsigned char* row =
        cairo_image_surface_get_data(surface.get()) + 50 * cairo_image_surface_get_stride(surface.get());
    EXPECT_EQ(row[50 * 4 + 1], 0);
}

struct PenCase {
    int32_t penWidth;
    int firstRow;  // the rows a horizontal line at y = 50 paints black
    int lastRow;
};

class CairoPenTest : public CairoDeviceTest, public testing::WithParamInterface<PenCase> {};

// An odd pen is centred on its pixel row, an even one straddles the line between two rows, as a
// printer paints them; the end point itself is not painted.
TEST_P(CairoPenTest, PaintsWholePixelRowsAroundTheLine)
{
    const PenCase c = GetParam();
    device.MoveTo(10, 50);
    device.LineTo(200, 50, c.penWidth);
    for (int y = c.firstRow - 2; y <= c.lastRow + 2; ++y) {
        const bool painted = y >= c.firstRow && y <= c.lastRow;
        EXPECT_EQ(Ink(100, y) > 192, painted) << "row " << y;
        EXPECT_EQ(Ink(100, y) < 64, !painted) << "row " << y;
    }
    if (c.penWidth <= 1) {
        EXPECT_GT(Ink(10, 50), 192);
        EXPECT_LT(Ink(200, 50), 64);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, CairoPenTest,
                         testing::Values(PenCase{0, 50, 50}, PenCase{1, 50, 50}, PenCase{2, 49, 50}, PenCase{3, 49, 51},
                                         PenCase{4, 48, 51}));

TEST_F(CairoDeviceTest, AVerticalPenIsCentredOnItsPixelColumn)
{
    device.MoveTo(100, 10);
    device.LineTo(100, 90, 1);
    EXPECT_GT(Ink(100, 50), 192);
    EXPECT_LT(Ink(99, 50), 64);
    EXPECT_LT(Ink(101, 50), 64);
}

}  // namespace

// Devices drawing at once on threads hold faces of their own, so that none waits on another's
// fonts; a face a device let go of serves the next one, with the fonts it has scaled.
TEST(SheetFaces, DevicesAtOnceHoldFacesOfTheirOwnAndALetGoFaceServesTheNext)
{
    cairo_font_face_t* faces[2] = {};
    {
        const HeldSheetFace one;
        const HeldSheetFace other;
        EXPECT_NE(one.Get(), other.Get());
        EXPECT_EQ(cairo_font_face_get_type(one.Get()), CAIRO_FONT_TYPE_FT);
        faces[0] = one.Get();
        faces[1] = other.Get();
    }
    const HeldSheetFace next;
    EXPECT_TRUE(next.Get() == faces[0] || next.Get() == faces[1]);
}
