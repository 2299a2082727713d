#include <cstdlib>

#include "CommandIds.h"
#include "DisplayWindow_win.h"
#include "PngFile.h"
#include "ShellState_win.h"
#include "TestMatches.h"
#include "ViewState.h"
#include "ViewerFixture.h"

namespace {

const Pixel Desk{100, 180, 240};
const Pixel Shadow{90, 90, 90};
const Pixel White{255, 255, 255};
const Pixel Black{0, 0, 0};
const Pixel EmptyGrey{128, 128, 128};

// What a window's client area shows on the screen, read back from its device context.
Picture Capture(HWND source)
{
    PumpMessages();
    RECT client = {};
    GetClientRect(source, &client);
    Picture picture;
    picture.Width = client.right;
    picture.Height = client.bottom;
    HDC window = GetDC(source);
    HDC memory = CreateCompatibleDC(window);
    HBITMAP bitmap = CreateCompatibleBitmap(window, picture.Width, picture.Height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.Width, picture.Height, window, 0, 0, SRCCOPY);
    SelectObject(memory, previous);

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.Width;
    info.bmiHeader.biHeight = -picture.Height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<uint8_t> bgra(static_cast<std::size_t>(picture.Width * picture.Height * 4));
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(picture.Height), bgra.data(), &info, DIB_RGB_COLORS);
    for (std::size_t i = 0; i < bgra.size(); i += 4) picture.Pixels.push_back({bgra[i + 2], bgra[i + 1], bgra[i]});

    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(source, window);
    return picture;
}

Picture CaptureDisplay()
{
    return Capture(Shell.DisplayWindow);
}

void Save(const Picture& picture, const std::string& name)
{
    const char* folder = std::getenv("STUMPLINE_SCREENSHOTS");
    ASSERT_NE(folder, nullptr);
    std::string windowsFolder = WindowsPath(folder);
    CreateDirectoryA(windowsFolder.c_str(), nullptr);
    EXPECT_TRUE(WritePng(windowsFolder + "\\" + name, picture));
}

int InkInside(const Picture& picture, const SheetGeometry& sheet)
{
    int ink = 0;
    for (int y = sheet.SheetTop + 1; y < sheet.SheetBottom - 1 && y < picture.Height; ++y)
        for (int x = sheet.SheetLeft + 1; x < sheet.SheetRight - 1 && x < picture.Width; ++x) {
            Pixel p = picture.At(x, y);
            if (p.r < 128 && p.g < 128 && p.b < 128) ++ink;
        }
    return ink;
}

// Desk, sheet outline, shadow at the places the geometry gives, with the view at the top-left.
void ExpectSheetFrame(const Picture& picture, const SheetGeometry& g)
{
    EXPECT_EQ(picture.At(2, 2), Desk);
    EXPECT_EQ(picture.At(2, 100), Desk);
    EXPECT_EQ(picture.At(g.SheetLeft, g.SheetTop + 50), Black);
    EXPECT_EQ(picture.At(g.SheetLeft + 50, g.SheetTop), Black);
    EXPECT_EQ(picture.At(g.SheetRight - 1, g.SheetTop + 50), Black);
    EXPECT_EQ(picture.At(g.SheetRight - 2, g.SheetTop + 2), White);
    EXPECT_EQ(picture.At(g.SheetRight + 2, g.ShadowTop + 20), Shadow);
    EXPECT_EQ(picture.At(g.SheetRight + 2, g.SheetTop + 2), Desk);  // the shadow starts 5 pixels lower
    EXPECT_EQ(picture.At(g.ShadowRight + 1, g.ShadowTop + 20), Desk);
}

}  // namespace

class ScreenshotTest : public testing::Test {
protected:
    void SetUp() override { StartMainWindow(1100, 900); }
    void TearDown() override { StopMainWindow(); }
};

TEST_F(ScreenshotTest, TheDisplayShowsTheSheetWhereTheGeometrySays)
{
    Picture empty = CaptureDisplay();
    Save(empty, "empty.png");
    int grey = 0;
    for (const Pixel& p : empty.Pixels) grey += p == EmptyGrey;
    EXPECT_EQ(grey, empty.Width * empty.Height);

    ASSERT_TRUE(OpenThroughDialog(SampleFile("test-1249875.pdb")).Found);
    ASSERT_EQ(View.DatabaseLoaded, 1);
    SheetGeometry sheet = ComputeSheetGeometry(96, 96, 1.25f);
    ASSERT_EQ(sheet.SheetRight, 997);
    Picture detail = CaptureDisplay();
    Save(detail, "detail-page1-zoom1.25.png");
    ExpectSheetFrame(detail, sheet);
    EXPECT_GT(InkInside(detail, sheet), 2000);
    Save(Capture(Shell.ToolbarWindow), "toolbar-open.png");  // for the eye: the buttons' pictures

    PostCommand(CmdSwitchView);
    Picture summary = CaptureDisplay();
    Save(summary, "summary-page1-zoom1.25.png");
    ExpectSheetFrame(summary, sheet);
    EXPECT_GT(InkInside(summary, sheet), 2000);

    PostCommand(CmdClose);
    Picture closed = CaptureDisplay();
    EXPECT_EQ(closed.At(closed.Width / 2, closed.Height / 2), EmptyGrey);
}
