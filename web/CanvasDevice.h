#pragma once
#include <stumpline/PageDevice.h>

// Draws on the HTML canvas the page has handed to the module (Module.canvasDevice, see
// site/canvas-device.js), in device pixels at `dpi`, with the meaning of every other device: a
// cell height is ascent plus descent, bottom alignment puts the cell's bottom on y, right
// alignment ends the text on x, and update-current-position advances by the text's width.
class CanvasDevice : public stumpline::PageDevice {
public:
    explicit CanvasDevice(int32_t dpi) : dpi_(dpi) {}

    int32_t DpiX() override { return dpi_; }
    int32_t DpiY() override { return dpi_; }
    void SetTextAlign(int alignment) override { alignment_ = alignment; }
    void MoveTo(int32_t x, int32_t y) override { current_ = {x, y}; }
    stumpline::DevicePoint CurrentPosition() override { return current_; }
    void LineTo(int32_t x, int32_t y, int32_t penWidth) override;
    void Text(int32_t x, int32_t y, std::string_view text, int32_t cellHeight) override;
    int32_t TextWidth(std::string_view text, int32_t cellHeight) override;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t grey) override;
    void Polyline(std::span<const stumpline::DevicePoint> points, int32_t penWidth, int32_t grey) override;

private:
    int32_t dpi_;
    int alignment_ = stumpline::AlignBottom;
    stumpline::DevicePoint current_;
};
