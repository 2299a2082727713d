/*
 * Draws filled and outlined shapes and small digits into an array of palette indices, stored row
 * by row from the top. Every shape ends in Dot, which adds the origin and drops what falls off the
 * canvas, so the shapes need no bounds checks of their own. The clip is at the canvas edge, not at
 * a toolbar cell, so a shape too wide for its cell runs into the next one.
 */
#include "PixelCanvas.h"

#include <cstdlib>

// Entries stand in the order of the Colour enumerators, which serve as indices into them.
const Rgb Palette[16] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

namespace {

// Rows of the 3 x 5 digits, three bits a row, the top row first; then ':' and '?'.
const uint8_t DigitRows[12][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {0, 2, 0, 2, 0}, {7, 1, 2, 0, 2},
};

}  // namespace

PixelCanvas::PixelCanvas(int width, int height, Colour background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), background)
{
}

void PixelCanvas::SetOrigin(int x, int y)
{
    originX_ = x;
    originY_ = y;
}

void PixelCanvas::Dot(int x, int y, Colour c)
{
    x += originX_;
    y += originY_;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y * width_ + x)] = c;
}

void PixelCanvas::Fill(int x0, int y0, int x1, int y1, Colour c)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) Dot(x, y, c);
}

void PixelCanvas::Frame(int x0, int y0, int x1, int y1, Colour c)
{
    Line(x0, y0, x1, y0, c);
    Line(x0, y1, x1, y1, c);
    Line(x0, y0, x0, y1, c);
    Line(x1, y0, x1, y1, c);
}

void PixelCanvas::Line(int x0, int y0, int x1, int y1, Colour c)
{
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Dot(x0, y0, c);
        if (x0 == x1 && y0 == y1) return;
        // Taken once for both tests, so one step can move in x and y together: (0,0) to (2,1)
        // gives (0,0), (1,1), (2,1).
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void PixelCanvas::Disc(int cx, int cy, int radius, Colour c)
{
    // Adding the radius to its square approximates a circle of radius + 1/2: for radius 2 the
    // limit is 6, so (2,1) is in and (2,2) is out.
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= radius * radius + radius) Dot(cx + x, cy + y, c);
}

void PixelCanvas::Ring(int cx, int cy, int radius, Colour c)
{
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x) {
            int d = x * x + y * y;
            // The lower limit is Disc's own limit for radius - 1, so rings of radius 7 and 6 meet
            // with no gap or overlap.
            if (d <= radius * radius + radius && d > (radius - 1) * (radius - 1) + radius - 1) Dot(cx + x, cy + y, c);
        }
}

void PixelCanvas::Triangle(int tipX, int cy, int half, bool pointsLeft, Colour c)
{
    for (int step = 0; step <= half; ++step) {
        int x = pointsLeft ? tipX + step : tipX - step;
        Line(x, cy - step, x, cy + step, c);
    }
}

void PixelCanvas::Digits(int x, int y, const std::string& text, int scale, Colour c)
{
    for (char ch : text) {
        int glyph = ch == ':' ? 10 : ch == '?' ? 11 : ch - '0';
        // A character without a glyph, such as a space, is skipped and takes no width.
        if (glyph < 0 || glyph > 11) continue;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (DigitRows[glyph][row] & (4 >> col))
                    Fill(x + col * scale, y + row * scale, x + col * scale + scale - 1, y + row * scale + scale - 1, c);
        x += 4 * scale;
    }
}
