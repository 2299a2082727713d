#include "GdiDevice_win.h"

#include <cstring>
#include <string>
#include <vector>

#include "SelectedObject_win.h"

using namespace stumpline;

namespace {

constexpr COLORREF Black = RGB(0, 0, 0);

// The sheet's one font: Times New Roman by cell height (a positive height), upright and normal
// weight, asked for in the ANSI character set; the wide-character calls draw any character the
// face holds, in the code page or outside it.
HFONT CreateSheetFont(int32_t cellHeight)
{
    LOGFONTA font = {};
    font.lfHeight = cellHeight;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = ANSI_CHARSET;
    font.lfPitchAndFamily = FF_ROMAN;
    std::strcpy(font.lfFaceName, "Times New Roman");
    return CreateFontIndirectA(&font);
}

// The sheet's UTF-8 texts as the UTF-16 of the wide-character calls.
std::wstring Wide(std::string_view text)
{
    const int length = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units > 0 ? units : 0), L'\0');
    if (units > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), units);
    return wide;
}

COLORREF Grey(int32_t level)
{
    const BYTE value = static_cast<BYTE>(level < 0 ? 0 : level > 255 ? 255 : level);
    return RGB(value, value, value);
}

}  // namespace

int32_t GdiDevice::DpiX()
{
    return GetDeviceCaps(dc_, LOGPIXELSX);
}

int32_t GdiDevice::DpiY()
{
    return GetDeviceCaps(dc_, LOGPIXELSY);
}

void GdiDevice::SetTextAlign(int alignment)
{
    ::SetTextAlign(dc_, static_cast<UINT>(alignment));
}

void GdiDevice::MoveTo(int32_t x, int32_t y)
{
    MoveToEx(dc_, x, y, nullptr);
}

DevicePoint GdiDevice::CurrentPosition()
{
    POINT point = {};
    GetCurrentPositionEx(dc_, &point);
    return {point.x, point.y};
}

void GdiDevice::LineTo(int32_t x, int32_t y, int32_t penWidth)
{
    SelectedObject pen(dc_, CreatePen(PS_SOLID, penWidth, Black));
    ::LineTo(dc_, x, y);
}

// Under TA_UPDATECP the point is ignored and the text starts at the current position.
void GdiDevice::Text(int32_t x, int32_t y, std::string_view text, int32_t cellHeight)
{
    SelectedObject font(dc_, CreateSheetFont(cellHeight));
    SetTextColor(dc_, Black);
    const std::wstring wide = Wide(text);
    TextOutW(dc_, x, y, wide.data(), static_cast<int>(wide.size()));
}

int32_t GdiDevice::TextWidth(std::string_view text, int32_t cellHeight)
{
    SelectedObject font(dc_, CreateSheetFont(cellHeight));
    SIZE extent = {};
    const std::wstring wide = Wide(text);
    GetTextExtentPoint32W(dc_, wide.data(), static_cast<int>(wide.size()), &extent);
    return extent.cx;
}

void GdiDevice::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t grey)
{
    const RECT area = {left, top, right, bottom};
    HBRUSH brush = CreateSolidBrush(Grey(grey));
    ::FillRect(dc_, &area, brush);
    DeleteObject(brush);
}

void GdiDevice::Polyline(std::span<const DevicePoint> points, int32_t penWidth, int32_t grey)
{
    if (points.size() < 2) return;
    std::vector<POINT> gdiPoints;
    gdiPoints.reserve(points.size());
    for (const DevicePoint& at : points) gdiPoints.push_back({at.x, at.y});
    HPEN pen = CreatePen(PS_SOLID, penWidth, Grey(grey));
    HGDIOBJ previous = SelectObject(dc_, pen);
    ::Polyline(dc_, gdiPoints.data(), static_cast<int>(gdiPoints.size()));
    SelectObject(dc_, previous);
    DeleteObject(pen);
}
