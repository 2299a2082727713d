#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "CommandIds.h"
#include "DisplayWindow_win.h"
#include "ShellState_win.h"
#include "TestMatches.h"
#include "ViewerFixture.h"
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

// Run with the screen set to 144 dpi (the win32_high_dpi entry sets it before the process starts):
// the program's window maximised and restored, each looked at. The sheet is drawn at the monitor's
// dpi (the bars span the sheet half as large again as at 96 dpi), the toolbar's pictures are 36
// pixels, and the status bar tells the page, the view and the zoom.
TEST(HighDpi, TheSheetAndTheToolbarFollowTheMonitorsDpi)
{
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    StartMainWindow(1000, 800);
    ASSERT_TRUE(OpenThroughDialog(ThreePageMatchFile()).Found);
    ShowWindow(Shell().MainWindow, SW_MAXIMIZE);
    PumpMessages();
    ASSERT_EQ(static_cast<int>(GetDpiForWindow(Shell().MainWindow)), 144);
    EXPECT_EQ(ShownDisplay().DisplayDpiX, 144);
    SCROLLINFO bar = {};
    bar.cbSize = sizeof(bar);
    bar.fMask = SIF_ALL;
    GetScrollInfo(Shell().DisplayWindow, SB_HORZ, &bar);
    EXPECT_EQ(bar.nMax, ComputeSheetGeometry(144, 144, 1.25f).DocWidth);
    EXPECT_EQ(bar.nPage, static_cast<UINT>(ShownDisplay().ClientWidth));
    const DWORD buttonSize = static_cast<DWORD>(SendMessageW(Shell().ToolbarWindow, TB_GETBUTTONSIZE, 0, 0));
    EXPECT_GE(HIWORD(buttonSize), 36);
    EXPECT_EQ(StatusPartText(1), "Page 1 of 3");
    EXPECT_EQ(StatusPartText(2), "Detail");
    EXPECT_EQ(StatusPartText(3), "125%");
    EXPECT_TRUE(SaveScreenshot(CaptureClientArea(Shell().MainWindow), "main-144dpi-maximised.png"));
    EXPECT_TRUE(SaveScreenshot(CaptureClientArea(Shell().Status.Window), "status-144dpi-maximised.png"));
    ShowWindow(Shell().MainWindow, SW_RESTORE);
    PumpMessages();
    EXPECT_TRUE(SaveScreenshot(CaptureClientArea(Shell().MainWindow), "main-144dpi-restored.png"));
    StopMainWindow();
}
