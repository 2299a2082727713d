#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cwchar>

#include "GdiDevice_win.h"
#include "SelectedObject_win.h"

using namespace stumpline;

namespace {

// A white 400 x 200 picture in memory to draw on.
class MemoryPicture {
public:
    MemoryPicture()
    {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, 400, 200);
        ReleaseDC(nullptr, screen);
        previous_ = SelectObject(dc_, bitmap_);
        RECT all = {0, 0, 400, 200};
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBkMode(dc_, TRANSPARENT);
    }
    ~MemoryPicture()
    {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }

    // Pixel for pixel the same picture.
    bool SameAs(const MemoryPicture& other) const
    {
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x)
                if (GetPixel(dc_, x, y) != GetPixel(other.dc_, x, y)) return false;
        return true;
    }

    // The box around every non-white pixel; empty when nothing was drawn.
    RECT Ink() const
    {
        RECT box = {400, 200, -1, -1};
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 400; ++x)
                if (GetPixel(dc_, x, y) != RGB(255, 255, 255)) {
                    if (x < box.left) box.left = x;
                    if (y < box.top) box.top = y;
                    if (x > box.right) box.right = x;
                    if (y > box.bottom) box.bottom = y;
                }
        return box;
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

}  // namespace

// Bottom alignment: the point is the left end and the bottom of the character cell.
TEST(GdiDevice, TextsStandOnTheirPointByTheAlignment)
{
    const struct {
        int alignment;
        bool endsAtX;
    } cases[] = {{AlignBottom, false}, {AlignBottomRight, true}};
    for (const auto& c : cases) {
        MemoryPicture picture;
        GdiDevice device(picture.Dc());
        device.SetTextAlign(c.alignment);
        device.Text(200, 100, "Extras", 20);
        RECT ink = picture.Ink();
        EXPECT_LE(ink.bottom, 100) << c.alignment;
        EXPECT_GE(ink.top, 80) << c.alignment;
        if (c.endsAtX) {
            EXPECT_LE(ink.right, 200);
            EXPECT_GT(ink.right, 190);
        } else {
            EXPECT_GE(ink.left, 200);
            EXPECT_LT(ink.left, 210);
        }
    }
}

TEST(GdiDevice, UpdateCurrentPositionWritesOnFromWhereTheLastTextEnded)
{
    MemoryPicture picture;
    GdiDevice device(picture.Dc());
    device.SetTextAlign(AlignBottomUpdateCp);
    device.MoveTo(50, 100);
    device.Text(0, 0, "4 4 6", 20);  // the point is ignored
    DevicePoint after = device.CurrentPosition();
    EXPECT_GT(after.x, 60);
    EXPECT_EQ(after.y, 100);
    RECT ink = picture.Ink();
    EXPECT_GE(ink.left, 50);
    EXPECT_LE(ink.right, after.x);
    EXPECT_LE(ink.bottom, 100);
}

// The measure the sheet fits names to their columns with is the advance the text moves by, in
// the font it is drawn in; it paints nothing and leaves no font selected.
TEST(GdiDevice, TextWidthIsTheAdvanceOfTheTextItDraws)
{
    MemoryPicture picture;
    GdiDevice device(picture.Dc());
    HGDIOBJ font = GetCurrentObject(picture.Dc(), OBJ_FONT);
    for (const char* text :
         {"Extras", "Bharat Ratna Shri Atal Bihari Vajpayee Ekana Cricket Stadium", "\u2026", "\u0141ukasz", ""}) {
        const int32_t width = device.TextWidth(text, 20);
        EXPECT_EQ(picture.Ink().right, -1) << text;
        device.SetTextAlign(AlignBottomUpdateCp);
        device.MoveTo(0, 100);
        device.Text(0, 0, text, 20);
        EXPECT_EQ(device.CurrentPosition().x, width) << text;
        RECT all = {0, 0, 400, 200};
        FillRect(picture.Dc(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    EXPECT_GT(device.TextWidth("WWWW", 20), device.TextWidth("iiii", 20));  // a proportional face
    EXPECT_EQ(GetCurrentObject(picture.Dc(), OBJ_FONT), font);
}

// The end point is not painted; width 0 is one pixel, and the position moves to the end.
TEST(GdiDevice, LinesRunFromTheCurrentPositionToTheirEnd)
{
    MemoryPicture picture;
    GdiDevice device(picture.Dc());
    device.MoveTo(10, 20);
    device.LineTo(110, 20, 0);
    RECT ink = picture.Ink();
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.right, 109);
    EXPECT_EQ(ink.top, 20);
    EXPECT_EQ(ink.bottom, 20);
    DevicePoint end = device.CurrentPosition();
    EXPECT_EQ(end.x, 110);
    EXPECT_EQ(end.y, 20);

    MemoryPicture thick;
    GdiDevice pen(thick.Dc());
    pen.MoveTo(10, 50);
    pen.LineTo(10, 150, 5);
    RECT wide = thick.Ink();
    EXPECT_EQ(wide.right - wide.left + 1, 5);
}

// The sheet's texts are UTF-8: the end mark, the dot-ball mark and names with letters in the code
// page or outside it show as those characters.
TEST(GdiDevice, DrawsTheSheetsUtf8AsTheCharactersItHolds)
{
    MemoryPicture bytes;
    GdiDevice device(bytes.Dc());
    device.SetTextAlign(AlignBottom);
    device.Text(20, 100, "44\u00BB 1\u00B0 Sj\u00F8berg Mu\u00F1oz \u0141ukasz \u015Eahin", 30);
    EXPECT_GE(bytes.Ink().right, 0);

    MemoryPicture characters;
    {
        SelectedObject font(characters.Dc(), CreateFontW(30, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0,
                                                         0, 0, FF_ROMAN, L"Times New Roman"));
        SetTextAlign(characters.Dc(), TA_BOTTOM);
        const wchar_t text[] = L"44\u00BB 1\u00B0 Sj\u00F8berg Mu\u00F1oz \u0141ukasz \u015Eahin";
        TextOutW(characters.Dc(), 20, 100, text, static_cast<int>(wcslen(text)));
    }
    EXPECT_TRUE(bytes.SameAs(characters));
}

TEST(GdiDevice, LeavesNoFontOrPenSelected)
{
    MemoryPicture picture;
    HGDIOBJ font = GetCurrentObject(picture.Dc(), OBJ_FONT);
    HGDIOBJ pen = GetCurrentObject(picture.Dc(), OBJ_PEN);
    GdiDevice device(picture.Dc());
    device.Text(10, 50, "Total", 14);
    device.LineTo(100, 100, 2);
    EXPECT_EQ(GetCurrentObject(picture.Dc(), OBJ_FONT), font);
    EXPECT_EQ(GetCurrentObject(picture.Dc(), OBJ_PEN), pen);
}

// The guard of the display window's boxes and of the device's pens and fonts.
TEST(GdiDevice, ASelectedObjectIsPutBackAndDeletedAtTheEndOfItsScope)
{
    MemoryPicture picture;
    HGDIOBJ brushBefore = GetCurrentObject(picture.Dc(), OBJ_BRUSH);
    HGDIOBJ penBefore = GetCurrentObject(picture.Dc(), OBJ_PEN);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    {
        SelectedObject selectedBrush(picture.Dc(), brush);
        SelectedObject selectedPen(picture.Dc(), pen);
        EXPECT_EQ(GetCurrentObject(picture.Dc(), OBJ_BRUSH), brush);
        EXPECT_EQ(GetCurrentObject(picture.Dc(), OBJ_PEN), pen);
        Rectangle(picture.Dc(), 10, 10, 50, 50);
    }
    EXPECT_EQ(GetCurrentObject(picture.Dc(), OBJ_BRUSH), brushBefore);
    EXPECT_EQ(GetCurrentObject(picture.Dc(), OBJ_PEN), penBefore);
    EXPECT_EQ(GetObjectType(brush), 0u);  // deleted
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_EQ(picture.Ink().left, 9);  // the 3-pixel pen is centred on the outline
}

TEST(GdiDevice, ReadsTheDevicesResolution)
{
    MemoryPicture picture;
    GdiDevice device(picture.Dc());
    EXPECT_EQ(device.DpiX(), GetDeviceCaps(picture.Dc(), LOGPIXELSX));
    EXPECT_EQ(device.DpiY(), GetDeviceCaps(picture.Dc(), LOGPIXELSY));
    EXPECT_GT(device.DpiX(), 0);
}

// A fill covers its left and top edges, not its right and bottom ones, in the grey asked for.
TEST(GdiDevice, FillsABoxInAGrey)
{
    MemoryPicture picture;
    GdiDevice device(picture.Dc());
    device.FillRect(30, 40, 130, 90, 150);
    RECT ink = picture.Ink();
    EXPECT_EQ(ink.left, 30);
    EXPECT_EQ(ink.top, 40);
    EXPECT_EQ(ink.right, 129);
    EXPECT_EQ(ink.bottom, 89);
    EXPECT_EQ(GetPixel(picture.Dc(), 80, 60), RGB(150, 150, 150));
}

TEST(GdiDevice, PolylinesJoinTheirPointsAndLeaveThePositionAlone)
{
    MemoryPicture picture;
    GdiDevice device(picture.Dc());
    device.MoveTo(5, 5);
    const DevicePoint points[] = {{20, 150}, {120, 50}, {220, 120}};
    device.Polyline(points, 0, GreyBlack);
    RECT ink = picture.Ink();
    EXPECT_EQ(ink.left, 20);
    EXPECT_EQ(ink.top, 50);
    EXPECT_EQ(ink.bottom, 150);
    EXPECT_GE(ink.right, 218);
    EXPECT_EQ(GetPixel(picture.Dc(), 120, 50), RGB(0, 0, 0));
    EXPECT_EQ(device.CurrentPosition().x, 5);
    EXPECT_EQ(device.CurrentPosition().y, 5);
    EXPECT_EQ(GetCurrentObject(picture.Dc(), OBJ_PEN), GetStockObject(BLACK_PEN));
}

TEST(GdiDevice, CentredTextsStandAboutTheirPoint)
{
    MemoryPicture picture;
    GdiDevice device(picture.Dc());
    device.SetTextAlign(AlignBottomCentre);
    device.Text(200, 100, "Overs", 24);
    RECT ink = picture.Ink();
    EXPECT_LE(ink.bottom, 100);
    EXPECT_LT(ink.left, 195);
    EXPECT_GT(ink.right, 205);
    EXPECT_LE(std::abs((ink.left + ink.right) / 2 - 200), 3);
}
