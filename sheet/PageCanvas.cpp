#include "PageCanvas.h"

#include <string>
#include <vector>

#include <stumpline/CodePage.h>
#include "Numbers.h"
#include <stumpline/Paper.h>

namespace stumpline {

DrawingSurface::DrawingSurface(PageDevice& device, float scale, int32_t originX, int32_t originY)
    : Device(device), Scale(scale), OriginX(originX), OriginY(originY), DpiX(device.DpiX()), DpiY(device.DpiY())
{
}

PageCanvas::PageCanvas(const MatchData& match, const ViewPlan& plan, int32_t page, PageDevice& device, float scale,
                       int32_t originX, int32_t originY)
    : DrawingSurface(device, scale, originX, originY), Match(match), Plan(plan), Page(page)
{
}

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

int32_t CellHeight(const DrawingSurface& surface, int32_t size)
{
    const double scale = surface.Scale;
    return RoundHalfEven(scale * size * surface.DpiY / PointsPerInch);
}

// A horizontal extent in page millimetres as device units at the drawing scale.
int32_t HorizontalUnits(const DrawingSurface& surface, double millimetres)
{
    return RoundHalfEven(millimetres / MillimetresPerInch * surface.DpiX * surface.Scale);
}

std::string_view Drawable(std::string_view text)
{
    // Every character takes a byte at least: a text this short is never too long.
    if (text.size() <= static_cast<std::size_t>(MaxTextLength)) return text;
    return text.substr(0, BytesOfCharacters(text, MaxTextLength));
}

// A page point in device units before the scroll origin is taken off; the scale is multiplied
// out in double precision.
double ScaledX(const DrawingSurface& surface, float x)
{
    const double scale = surface.Scale;
    return scale * Units(x - OriginX, surface.DpiX);
}

double ScaledY(const DrawingSurface& surface, float y)
{
    const double scale = surface.Scale;
    return scale * Units(y - OriginY, surface.DpiY);
}

DevicePoint DeviceAt(const DrawingSurface& surface, float x, float y)
{
    return {RoundHalfEven(ScaledX(surface, x) - surface.OriginX), RoundHalfEven(ScaledY(surface, y) - surface.OriginY)};
}

// A width in millimetres as a pen; the thinnest lines are the device's one-pixel pen at any scale.
int32_t PenWidth(const DrawingSurface& surface, float width)
{
    const double scale = surface.Scale;
    if (scale * ThinnestPenPerScale >= width) return 0;
    return Units(scale * width, surface.DpiX);
}

}  // namespace

void DrawRule(const DrawingSurface& surface, float x, float y, float length, float width, RuleDirection direction)
{
    PageDevice& device = surface.Device;
    const double scale = surface.Scale;
    const double px = ScaledX(surface, x);
    const double py = ScaledY(surface, y);
    device.MoveTo(RoundHalfEven(px - surface.OriginX), RoundHalfEven(py - surface.OriginY));
    if (width < MinimumExtent || length < MinimumExtent) return;

    const int32_t pen = PenWidth(surface, width);
    // The extent uses the horizontal resolution for vertical rules too.
    const int32_t extent = Units(scale * length, surface.DpiX);
    if (direction == RuleDown)
        device.LineTo(RoundHalfEven(px - surface.OriginX), RoundHalfEven(extent + py - surface.OriginY), pen);
    else
        device.LineTo(RoundHalfEven(extent + px - surface.OriginX), RoundHalfEven(py - surface.OriginY), pen);
}

void PlaceText(const DrawingSurface& surface, float x, float y, std::string_view text, int32_t size)
{
    PageDevice& device = surface.Device;
    const double scale = surface.Scale;
    const int32_t cellHeight = CellHeight(surface, size);
    const int32_t dx = RoundHalfEven((x - OriginX) / MillimetresPerInch * surface.DpiX * scale) - surface.OriginX;
    const int32_t dy = RoundHalfEven((y - OriginY) / MillimetresPerInch * surface.DpiY * scale) - surface.OriginY;
    device.Text(dx, dy, Drawable(text), cellHeight);
}

float TextWidthMm(const DrawingSurface& surface, std::string_view text, int32_t size)
{
    const double units = surface.Device.TextWidth(Drawable(text), CellHeight(surface, size));
    const double scale = surface.Scale;
    const double perMillimetre = scale * surface.DpiX / MillimetresPerInch;
    return perMillimetre > 0 ? static_cast<float>(units / perMillimetre) : 0.0f;
}

std::string FitText(const DrawingSurface& surface, std::string_view text, float room, int32_t size)
{
    PageDevice& device = surface.Device;
    const int32_t cellHeight = CellHeight(surface, size);
    const int32_t roomUnits = HorizontalUnits(surface, room);
    text = Drawable(text);
    if (device.TextWidth(text, cellHeight) <= roomUnits) return std::string(text);

    // A start of whole characters: a cut never falls inside one.
    auto shortened = [&](std::size_t characters) {
        std::string start(text.substr(0, BytesOfCharacters(text, characters)));
        start.erase(start.find_last_not_of(' ') + 1);  // "Mohammad…", not "Mohammad …"
        return start.append(Ellipsis);
    };
    // The widths of the starts grow with their length: the longest that fits lies in [low, high).
    std::size_t low = 0;
    std::size_t high = CharacterCount(text);
    if (device.TextWidth(shortened(0), cellHeight) > roomUnits) return {};
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        if (device.TextWidth(shortened(middle), cellHeight) <= roomUnits)
            low = middle;
        else
            high = middle;
    }
    return shortened(low);
}

int32_t SizeThatFits(const DrawingSurface& surface, std::string_view text, float room, int32_t size, int32_t floor)
{
    for (int32_t tried = size; tried >= floor; --tried)
        if (TextWidthMm(surface, text, tried) <= room) return tried;
    return 0;
}

int32_t SmallestFittedSize(int32_t size)
{
    return (3 * size + 2) / 4;
}

float PlaceTextWithin(const DrawingSurface& surface, float x, float y, std::string_view text, int32_t size, float room,
                      int32_t floor)
{
    const int32_t fits = SizeThatFits(surface, text, room, size, floor);
    const std::string placed = fits > 0 ? std::string(text) : FitText(surface, text, room, floor);
    PlaceText(surface, x, y, placed, fits > 0 ? fits : floor);
    return TextWidthMm(surface, placed, fits > 0 ? fits : floor);
}

float PlaceTextWithin(const DrawingSurface& surface, float x, float y, std::string_view text, int32_t size, float room)
{
    return PlaceTextWithin(surface, x, y, text, size, room, SmallestFittedSize(size));
}

void FillBox(const DrawingSurface& surface, float x, float y, float width, float height, int32_t grey)
{
    if (width < MinimumExtent || height < MinimumExtent) return;
    const DevicePoint topLeft = DeviceAt(surface, x, y);
    const DevicePoint bottomRight = DeviceAt(surface, x + width, y + height);
    surface.Device.FillRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, grey);
}

void DrawPolyline(const DrawingSurface& surface, std::span<const PagePoint> points, float width, int32_t grey)
{
    if (points.size() < 2) return;
    std::vector<DevicePoint> device;
    device.reserve(points.size());
    for (const PagePoint& at : points) device.push_back(DeviceAt(surface, at.x, at.y));
    surface.Device.Polyline(device, PenWidth(surface, width), grey);
}

void SetAlignment(const DrawingSurface& surface, TextAlignment alignment)
{
    surface.Device.SetTextAlign(alignment);
}

PagePoint CurrentPagePoint(const DrawingSurface& surface)
{
    const DevicePoint at = surface.Device.CurrentPosition();
    const double scale = surface.Scale;
    PagePoint point;
    point.x = static_cast<float>((at.x + surface.OriginX) * MillimetresPerInch / (scale * surface.DpiX) + OriginX);
    point.y = static_cast<float>((at.y + surface.OriginY) * MillimetresPerInch / (scale * surface.DpiY) + OriginY);
    return point;
}

}  // namespace stumpline
