#include "GdiDevice_win.h"

#include <cstring>

#include "SelectedObject_win.h"

namespace {

constexpr COLORREF Black = RGB(0, 0, 0);

// The sheet's one font: Times New Roman by cell height (a positive height), upright and normal
// weight. The sheet's texts are Windows-1252, so the font is asked for in the ANSI character set.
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
    TextOutA(dc_, x, y, text.data(), static_cast<int>(text.size()));
}

int32_t GdiDevice::TextWidth(std::string_view text, int32_t cellHeight)
{
    SelectedObject font(dc_, CreateSheetFont(cellHeight));
    SIZE extent = {};
    GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}
