#pragma once
#include <cstdint>

class PageDevice;

constexpr int32_t LastPaintedNone = -1000;

// Where the shell, the page-plan builder, the display window, printing and the composer meet.
struct ViewState {
    float ZoomFactor = 1.25f;
    float PrintScale = 1.0f;
    int32_t CurrentPage = 1;
    int32_t PageCount = 0;
    int32_t SummaryView = 0;  // 0 detail, -1 summary
    int32_t ChartsView = 0;   // not 0: the charts pages, whichever of detail and summary was shown
    int32_t DatabaseLoaded = 0;
    int32_t ViewResetPending = 0;
    int32_t LastPaintedScrollX = 0;
    int32_t LastPaintedWidth = 0;
    int32_t LastPaintedScrollY = 0;
    int32_t LastPaintedHeight = 0;

    // Drawing variables: set for each call of the composer by a DrawingScope.
    PageDevice* DrawDevice = nullptr;
    float DrawScale = 0.0f;
    int32_t DrawOriginX = 0;
    int32_t DrawOriginY = 0;
    int32_t DrawPage = 0;
};

ViewState& View();

// The values of a fresh start.
void ResetView();

// Sets the drawing variables for drawing on `device`; on leaving, the device is no longer
// View().DrawDevice and the other four are back to a fresh start's, so nothing keeps pointing at a
// device that has ended.
class DrawingScope {
public:
    DrawingScope(PageDevice& device, float scale, int32_t originX, int32_t originY, int32_t page);
    // On paper: the print scale, from the printable area's corner.
    DrawingScope(PageDevice& device, int32_t page);
    ~DrawingScope();
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;
};
