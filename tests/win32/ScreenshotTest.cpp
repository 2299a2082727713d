#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "CommandIds.h"
#include "DisplayWindow_win.h"
#include "ProgramRun.h"
#include "Settings_win.h"
#include "ShellState_win.h"
#include "TestMatches.h"
#include "ViewerFixture.h"
#include "WideText_win.h"
#include "WindowPicture.h"

using namespace stumpline;

namespace {

const Pixel Desk{100, 180, 240};
const Pixel Shadow{90, 90, 90};
const Pixel White{255, 255, 255};
const Pixel Black{0, 0, 0};
const Pixel EmptyGrey{128, 128, 128};

Picture CaptureDisplay()
{
    return CaptureClientArea(Shell().DisplayWindow);
}

void Save(const Picture& picture, const std::string& name)
{
    EXPECT_TRUE(SaveScreenshot(picture, name));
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

bool Dark(const Pixel& p)
{
    return p.r < 128 && p.g < 128 && p.b < 128;
}

// Whether some pixel row between `fromMm` and `toMm` down the sheet is dark all the way from
// `leftMm` to `rightMm` across it, at 96 dpi and the zoom 1.25 of the view: an unbroken rule.
bool UnbrokenRule(const Picture& picture, const SheetGeometry& sheet, double leftMm, double rightMm, double fromMm,
                  double toMm)
{
    const double perMm = 96 / 25.4 * 1.25;
    const int left = sheet.SheetLeft + static_cast<int>(leftMm * perMm);
    const int right = sheet.SheetLeft + static_cast<int>(rightMm * perMm);
    const int bottom = std::min(picture.Height, sheet.SheetTop + static_cast<int>(toMm * perMm));
    for (int y = sheet.SheetTop + static_cast<int>(fromMm * perMm); y < bottom; ++y) {
        int x = left;
        while (x <= right && Dark(picture.At(x, y))) ++x;
        if (x > right) return true;
    }
    return false;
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
    ASSERT_TRUE(Shell().Session.Shown());
    SheetGeometry sheet = ComputeSheetGeometry(96, 96, 1.25f);
    ASSERT_EQ(sheet.SheetRight, 997);
    Picture detail = CaptureDisplay();
    Save(detail, "detail-page1-zoom1.25.png");
    ExpectSheetFrame(detail, sheet);
    EXPECT_GT(InkInside(detail, sheet), 2000);
    Save(CaptureClientArea(Shell().ToolbarWindow), "toolbar-open.png");  // for the eye: the buttons' pictures

    PostCommand(CmdSwitchView);
    Picture summary = CaptureDisplay();
    Save(summary, "summary-page1-zoom1.25.png");
    ExpectSheetFrame(summary, sheet);
    EXPECT_GT(InkInside(summary, sheet), 2000);

    // The charts, page 2 of them, and back to the summary they were opened from.
    PostCommand(CmdChartsView);
    ASSERT_TRUE(Shell().Session.ChartsShown());
    ASSERT_EQ(Shell().Session.PageCount(), 2);
    Picture charts = CaptureDisplay();
    Save(charts, "charts-page1-zoom1.25.png");
    ExpectSheetFrame(charts, sheet);
    EXPECT_GT(InkInside(charts, sheet), 2000);
    // The rule under the first innings' batters' headings, at 157.5 mm, whole under the first row.
    EXPECT_TRUE(UnbrokenRule(charts, sheet, 20, 90, 150, 162));
    PostCommand(CmdNextPage);
    EXPECT_EQ(Shell().Session.Page(), 2);
    Save(CaptureDisplay(), "charts-page2-zoom1.25.png");
    PostCommand(CmdSwitchView);
    EXPECT_FALSE(Shell().Session.ChartsShown());
    EXPECT_EQ(Shell().Session.Sheet(), ViewKind::Summary);
    EXPECT_EQ(Shell().Session.PageCount(), 2);

    PostCommand(CmdClose);
    Picture closed = CaptureDisplay();
    EXPECT_EQ(closed.At(closed.Width / 2, closed.Height / 2), EmptyGrey);
}

namespace {

// The screen's pixels where a window of another process stands.
Picture CaptureScreen(const RECT& place)
{
    Picture picture;
    picture.Width = place.right - place.left;
    picture.Height = place.bottom - place.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.Width;
    info.bmiHeader.biHeight = -picture.Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.Width, picture.Height, screen, place.left, place.top, SRCCOPY);
    const auto* pixels = static_cast<const uint8_t*>(bits);
    for (int k = 0; k < picture.Width * picture.Height; ++k)
        picture.Pixels.push_back({pixels[4 * k + 2], pixels[4 * k + 1], pixels[4 * k]});
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

// Polls another process's window until `done` holds, up to the bound a busy machine does not reach.
bool WaitUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + WaitBound(ComingSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Sleep(50);
    }
    return true;
}

std::string StatusPart(HWND status, int part)
{
    wchar_t text[64] = {};
    if (LOWORD(SendMessageW(status, SB_GETTEXTLENGTHW, static_cast<WPARAM>(part), 0)) >= 64) return {};
    SendMessageW(status, SB_GETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text));
    return Narrowed(text);
}

void SetLogPixels(DWORD dpi)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    RegSetValueExW(key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof(dpi));
    RegCloseKey(key);
}

}  // namespace

// The program started at 144 dpi and maximised: the sheet at the monitor's dpi (the bars span a
// sheet half as large again as at 96 dpi), the toolbar's pictures 36 pixels, the status bar read
// back; both screenshots saved to be looked at.
TEST(ProgramScreenshot, AtOneHundredFortyFourDpiMaximised)
{
    RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey);
    SetLogPixels(144);
    Program program(ThreePageMatchFile());
    ASSERT_TRUE(program.Started());
    HWND window = program.MainWindow();
    SetLogPixels(96);
    ASSERT_NE(window, nullptr);
    HWND status = FindWindowExW(window, nullptr, STATUSCLASSNAMEW, nullptr);
    HWND display = FindWindowExW(window, nullptr, L"STUMPSHEET", nullptr);
    HWND toolbar = FindWindowExW(window, nullptr, TOOLBARCLASSNAMEW, nullptr);
    ASSERT_TRUE(status != nullptr && display != nullptr && toolbar != nullptr);
    EXPECT_TRUE(WaitUntil([status] { return StatusPart(status, 1) == "Page 1 of 3"; }));
    EXPECT_EQ(StatusPart(status, 3), "125%");

    ShowWindow(window, SW_MAXIMIZE);
    SCROLLINFO bar = {};
    bar.cbSize = sizeof(bar);
    bar.fMask = SIF_ALL;
    RECT client = {};
    // The bars follow the maximised window at once, and span the sheet at 144 dpi.
    EXPECT_TRUE(WaitUntil([&] {
        GetClientRect(display, &client);
        GetScrollInfo(display, SB_HORZ, &bar);
        return bar.nPage == static_cast<UINT>(client.right);
    }));
    EXPECT_EQ(bar.nMax, ComputeSheetGeometry(144, 144, 1.25f).DocWidth);
    const DWORD buttonSize = static_cast<DWORD>(SendMessageW(toolbar, TB_GETBUTTONSIZE, 0, 0));
    EXPECT_GE(HIWORD(buttonSize), 36);
    RECT place = {};
    GetWindowRect(window, &place);
    EXPECT_TRUE(SaveScreenshot(CaptureScreen(place), "program-144dpi-maximised.png"));

    ShowWindow(window, SW_RESTORE);
    EXPECT_TRUE(WaitUntil([&] {
        GetClientRect(display, &client);
        GetScrollInfo(display, SB_HORZ, &bar);
        return bar.nPage == static_cast<UINT>(client.right);
    }));
    GetWindowRect(window, &place);
    EXPECT_TRUE(SaveScreenshot(CaptureScreen(place), "program-144dpi-restored.png"));
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.ExitCode(), 0u);
    RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey);
}
