#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <stumpline/ComposePage.h>
#include "GdiDevice_win.h"
#include "TestMatch.h"
#include <stumpline/PagePlan.h>
#include "RecordingDevice.h"
#include "TestMatches.h"

using namespace stumpline;

namespace {

constexpr int32_t PrinterDpi = 600;

// A record of every call with the widths of Times New Roman as GDI gives them on this system, so
// that what the sheet fits it fits by the fonts of the screen and the printer.
class GdiMeasuredDevice : public RecordingDevice {
public:
    explicit GdiMeasuredDevice(HDC dc) : RecordingDevice(PrinterDpi, PrinterDpi), gdi_(dc) {}
    int32_t TextWidth(std::string_view text, int32_t cellHeight) override { return gdi_.TextWidth(text, cellHeight); }

private:
    GdiDevice gdi_;
};

struct TextBox {
    int32_t left, top, right, bottom;
    std::string text;
};

// Where a text stands: its point is the bottom of the cell, the left end or (right-aligned) the
// right end; blanks at either end are no ink.
TextBox BoxOf(const DeviceCall& call, GdiMeasuredDevice& device)
{
    std::string text = call.text;
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t lead = first == std::string::npos ? text.size() : first;
    const int32_t skipped = device.TextWidth(text.substr(0, lead), call.size);
    const int32_t width = device.TextWidth(text, call.size);
    const int32_t left = call.alignment == AlignBottomRight ? call.x - width : call.x;
    std::string ink = text.substr(lead);
    const int32_t inkWidth = device.TextWidth(ink.erase(ink.find_last_not_of(' ') + 1), call.size);
    return {left + skipped, call.y - call.size, left + skipped + inkWidth, call.y, call.text};
}

std::vector<std::string> TextsOverOthers(GdiMeasuredDevice& device)
{
    std::vector<TextBox> boxes;
    for (const DeviceCall& call : device.Texts())
        if (call.text.find_first_not_of(' ') != std::string::npos) boxes.push_back(BoxOf(call, device));
    std::sort(boxes.begin(), boxes.end(), [](const TextBox& a, const TextBox& b) { return a.left < b.left; });
    std::vector<std::string> found;
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size() && boxes[b].left < boxes[a].right; ++b)
            if (std::min(boxes[a].bottom, boxes[b].bottom) > std::max(boxes[a].top, boxes[b].top))
                found.push_back("'" + boxes[a].text + "' over '" + boxes[b].text + "'");
    return found;
}

}  // namespace

// Every page of the real matches and the handheld samples, detail and summary, composed as for the printer with GDI's
// own widths: no text stands over another ("Overs" and a Test innings' 116.0 included).
TEST(GdiDevice, RealMatchesPutNoTextOverAnother)
{
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    std::vector<std::string> matches;
    for (const char* folder : {"matches", "."})
        for (const auto& entry : std::filesystem::directory_iterator(SampleFile(folder)))
            if (entry.path().extension() == ".json" || entry.path().extension() == ".pdb")
                matches.push_back(entry.path().string());
    ASSERT_GE(matches.size(), 13u + 6u);
    for (const std::string& path : matches) {
        ASSERT_TRUE(OpenTestMatch(path).Opened()) << path;
        for (ViewKind view : {ViewKind::Detail, ViewKind::Summary}) {
            const ViewPlan plan = BuildPagePlan(TestMatch(), view);
            for (int page = 1; page <= plan.PageCount; ++page) {
                GdiMeasuredDevice device(dc);
                ComposePaperPage(TestMatch(), plan, page, device);
                EXPECT_GT(device.Texts().size(), 50u) << path << " page " << page;
                for (const std::string& overlap : TextsOverOthers(device))
                    ADD_FAILURE() << path << (view == ViewKind::Summary ? " summary" : " detail") << " page " << page
                                  << ": " << overlap;
            }
        }
    }
    DeleteDC(dc);
}
