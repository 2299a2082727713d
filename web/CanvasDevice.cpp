#include "CanvasDevice.h"

#include <emscripten/emscripten.h>

#include "CoreBinding.h"

using namespace stumpline;

// The canvas's side of each call; texts go over as their UTF-8 bytes.
EM_JS(void, CanvasLine, (int32_t fromX, int32_t fromY, int32_t x, int32_t y, int32_t pen),
      { Module.canvasDevice.line(fromX, fromY, x, y, pen); });
EM_JS(void, CanvasText, (int32_t left, int32_t bottom, const char* text, int32_t length, int32_t cell),
      { Module.canvasDevice.text(left, bottom, HEAPU8.subarray(text, text + length), cell); });
EM_JS(int32_t, CanvasTextWidth, (const char* text, int32_t length, int32_t cell),
      { return Module.canvasDevice.textWidth(HEAPU8.subarray(text, text + length), cell); });
EM_JS(void, CanvasFill, (int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t grey),
      { Module.canvasDevice.fill(left, top, right, bottom, grey); });
EM_JS(void, CanvasPolyline, (const int32_t* points, int32_t count, int32_t pen, int32_t grey),
      { Module.canvasDevice.polyline(HEAP32.subarray(points >> 2, (points >> 2) + 2 * count), pen, grey); });

void CanvasDevice::LineTo(int32_t x, int32_t y, int32_t penWidth)
{
    CanvasLine(current_.x, current_.y, x, y, penWidth);
    current_ = {x, y};
}

void CanvasDevice::Text(int32_t x, int32_t y, std::string_view text, int32_t cellHeight)
{
    const DevicePoint start = TextStart(alignment_, x, y, TextWidth(text, cellHeight), current_);
    CanvasText(start.x, start.y, text.data(), static_cast<int32_t>(text.size()), cellHeight);
}

int32_t CanvasDevice::TextWidth(std::string_view text, int32_t cellHeight)
{
    return CanvasTextWidth(text.data(), static_cast<int32_t>(text.size()), cellHeight);
}

void CanvasDevice::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t grey)
{
    if (right <= left || bottom <= top) return;
    CanvasFill(left, top, right, bottom, grey);
}

void CanvasDevice::Polyline(std::span<const DevicePoint> points, int32_t penWidth, int32_t grey)
{
    if (points.size() < 2) return;
    static_assert(sizeof(DevicePoint) == 2 * sizeof(int32_t));
    CanvasPolyline(&points[0].x, static_cast<int32_t>(points.size()), penWidth, grey);
}

// The page draws page `page` of the planned view at `dpi` on the canvas it has handed over.
extern "C" void StumplineDrawPage(int32_t page, int32_t dpi)
{
    CanvasDevice device(dpi);
    ComposeOnDevice(device, page);
}
