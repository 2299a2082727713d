// Times one paint of the display window (desk, sheet and the whole composed page) on detail page
// 1 of a sample match, at zoom 1.25 and at zoom 5: the median of 20 paints each.
//   display_paint_timing [sample.pdb]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <stumpline/ComposePage.h>
#include "GdiDevice_win.h"
#include <stumpline/MatchData.h>
#include "OpenCommand_win.h"
#include "ShellState_win.h"
#include "TestMatches.h"
#include "Win32Harness.h"

using namespace stumpline;

namespace {

// Counts what one page asks of the device, to set the paint time against.
class CountingDevice : public GdiDevice {
public:
    using GdiDevice::GdiDevice;
    void LineTo(int32_t x, int32_t y, int32_t penWidth) override
    {
        ++Lines;
        GdiDevice::LineTo(x, y, penWidth);
    }
    void Text(int32_t x, int32_t y, std::string_view text, int32_t cellHeight) override
    {
        ++Texts;
        GdiDevice::Text(x, y, text, cellHeight);
    }
    int Lines = 0;
    int Texts = 0;
};

void PrintPageCalls()
{
    HDC dc = GetDC(Shell().DisplayWindow);
    CountingDevice device(dc);
    ComposePage(Shell().Session.Match(), Shell().Session.Plan(), 1, device, Shell().Session.Zoom(), -5, -5);
    ReleaseDC(Shell().DisplayWindow, dc);
    std::printf("page 1 draws %d texts and %d lines\n", device.Texts, device.Lines);
}

double MedianPaintMilliseconds(float zoom)
{
    Shell().Session.SetZoom(zoom);
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    for (int i = 0; i < 20; ++i) {
        InvalidateRect(Shell().DisplayWindow, nullptr, TRUE);
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        UpdateWindow(Shell().DisplayWindow);
        QueryPerformanceCounter(&end);
        times.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                        static_cast<double>(frequency.QuadPart));
    }
    std::sort(times.begin(), times.end());
    return (times[9] + times[10]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string sample = argc > 1 ? WindowsPath(argv[1]) : SampleFile("test-1249875.pdb");
    StartMainWindow(1100, 900);
    if (OpenDatabasePath(Shell(), sample) == 0) return 1;
    PumpMessages();
    std::printf("%s, detail page 1 of %d\n", sample.c_str(), Shell().Session.PageCount());
    PrintPageCalls();
    for (float zoom : {1.25f, stumpline::ViewerSession::LargestZoom})
        std::printf("zoom %.2f: median paint %.2f ms\n", zoom, MedianPaintMilliseconds(zoom));
    StopMainWindow();
    return 0;
}
