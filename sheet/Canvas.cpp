#include "Canvas.h"

#include "Numbers.h"
#include "Paper.h"
#include "ViewState.h"

CanvasState Canvas;

namespace {

using Paper::MillimetresPerInch;
using Paper::PointsPerInch;
// The page point that lands on the device origin.
constexpr double OriginX = Paper::PrintableLeftMm;
constexpr double OriginY = Paper::PrintableTopMm;
constexpr double MinimumExtent = 0.001;
constexpr double ThinnestPenPerScale = 0.102;

// Device coordinates are 32-bit: a 4800 dpi printer needs more than 16 bits for the foot of the page.
int32_t Units(double millimetres, int32_t dpi)
{
    return RoundHalfEven(millimetres / MillimetresPerInch * dpi);
}

}  // namespace

void DrawRule(float x, float y, float length, float width, std::string_view direction)
{
    PageDevice& device = *View.DrawDevice;
    const double scale = View.DrawScale;
    const double px = scale * Units(x - OriginX, Canvas.DrawDpiX);
    const double py = scale * Units(y - OriginY, Canvas.DrawDpiY);
    device.MoveTo(RoundHalfEven(px - View.DrawOriginX), RoundHalfEven(py - View.DrawOriginY));
    if (width < MinimumExtent || length < MinimumExtent) return;

    int32_t pen = Units(scale * width, Canvas.DrawDpiX);
    if (scale * ThinnestPenPerScale >= width) pen = 0;
    // The extent uses the horizontal resolution for vertical rules too.
    const int32_t extent = Units(scale * length, Canvas.DrawDpiX);
    if (direction == "V")
        device.LineTo(RoundHalfEven(px - View.DrawOriginX), RoundHalfEven(extent + py - View.DrawOriginY), pen);
    else
        device.LineTo(RoundHalfEven(extent + px - View.DrawOriginX), RoundHalfEven(py - View.DrawOriginY), pen);
}

void PlaceText(float x, float y, std::string_view text, int32_t size)
{
    PageDevice& device = *View.DrawDevice;
    const double scale = View.DrawScale;
    const int32_t cellHeight = RoundHalfEven(scale * size * Canvas.DrawDpiY / PointsPerInch);
    const int32_t dx = RoundHalfEven((x - OriginX) / MillimetresPerInch * Canvas.DrawDpiX * scale) - View.DrawOriginX;
    const int32_t dy = RoundHalfEven((y - OriginY) / MillimetresPerInch * Canvas.DrawDpiY * scale) - View.DrawOriginY;
    device.Text(dx, dy, text.substr(0, MaxTextLength), cellHeight);
}

void SetAlignment(TextAlignment alignment)
{
    View.DrawDevice->SetTextAlign(alignment);
}

PagePoint CurrentPagePoint()
{
    const DevicePoint at = View.DrawDevice->CurrentPosition();
    const double scale = View.DrawScale;
    PagePoint point;
    point.x = static_cast<float>((at.x + View.DrawOriginX) * MillimetresPerInch / (scale * Canvas.DrawDpiX) + OriginX);
    point.y = static_cast<float>((at.y + View.DrawOriginY) * MillimetresPerInch / (scale * Canvas.DrawDpiY) + OriginY);
    return point;
}
