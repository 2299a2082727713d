#pragma once
#include <windows.h>

#include <stumpline/PageDevice.h>

// The sheet on a GDI device context: the display window's paint device or a printer.
class GdiDevice : public stumpline::PageDevice {
public:
    explicit GdiDevice(HDC dc) : dc_(dc) {}

    int32_t DpiX() override;
    int32_t DpiY() override;
    void SetTextAlign(int alignment) override;
    void MoveTo(int32_t x, int32_t y) override;
    stumpline::DevicePoint CurrentPosition() override;
    void LineTo(int32_t x, int32_t y, int32_t penWidth) override;
    void Text(int32_t x, int32_t y, std::string_view text, int32_t cellHeight) override;
    int32_t TextWidth(std::string_view text, int32_t cellHeight) override;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t grey) override;
    void Polyline(std::span<const stumpline::DevicePoint> points, int32_t penWidth, int32_t grey) override;

private:
    HDC dc_;
};
