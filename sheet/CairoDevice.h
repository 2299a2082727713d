#pragma once
#include <cairo.h>

#include <memory>

#include "PageDevice.h"

// Cairo's handles, released when their owner ends.
struct CairoSurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoContextRelease {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceRelease>;
using CairoContext = std::unique_ptr<cairo_t, CairoContextRelease>;

// Draws on a cairo context whose user space is in device units, with GDI's meaning: a positive
// cell height is ascent plus descent, bottom alignment puts the cell's bottom on y, right
// alignment ends the text on x, and update-current-position advances by the text's width.
// Texts are Windows-1252; the face is Liberation Serif, metric-compatible with Times New Roman.
// The device borrows the context: its owner keeps it alive while the device draws.
class CairoDevice : public PageDevice {
public:
    CairoDevice(cairo_t* cairo, int32_t dpi) : cairo_(cairo), dpi_(dpi) {}

    int32_t DpiX() override { return dpi_; }
    int32_t DpiY() override { return dpi_; }
    void SetTextAlign(int alignment) override { alignment_ = alignment; }
    void MoveTo(int32_t x, int32_t y) override { current_ = {x, y}; }
    DevicePoint CurrentPosition() override { return current_; }
    void LineTo(int32_t x, int32_t y, int32_t penWidth) override;
    void Text(int32_t x, int32_t y, std::string_view text, int32_t cellHeight) override;
    int32_t TextWidth(std::string_view text, int32_t cellHeight) override;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t grey) override;
    void Polyline(std::span<const DevicePoint> points, int32_t penWidth, int32_t grey) override;

private:
    // Sets the sheet's face at the size whose cell is `cellHeight` units; gives the descent.
    double SelectFont(int32_t cellHeight);
    // The advance of a UTF-8 text in the font set.
    int32_t Advance(const std::string& utf8);

    cairo_t* cairo_;
    int32_t dpi_;
    int alignment_ = AlignBottom;
    DevicePoint current_;
};
