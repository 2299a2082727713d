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

    // Drawing variables: whoever calls the composer sets all five right before the call.
    PageDevice* DrawDevice = nullptr;
    float DrawScale = 0.0f;
    int32_t DrawOriginX = 0;
    int32_t DrawOriginY = 0;
    int32_t DrawPage = 0;
};

extern ViewState View;

// The values of a fresh start.
void ResetView();
