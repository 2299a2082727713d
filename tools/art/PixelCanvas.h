#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The 16 colours of the classic Windows palette, by index.
enum Colour : uint8_t {
    Black,
    DarkRed,
    DarkGreen,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Grey,
    Red,
    Green,
    Yellow,
    Blue,
    Magenta,
    Cyan,
    White,
};

struct Rgb {
    uint8_t r, g, b;
};

extern const Rgb Palette[16];

// A picture of palette indices with the few drawing operations the art needs; x to the right,
// y downwards, rectangles inclusive of both corners.
class PixelCanvas {
public:
    PixelCanvas(int width, int height, Colour background);

    int Width() const { return width_; }
    int Height() const { return height_; }
    uint8_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    // Drawing is shifted by the origin, so each toolbar picture is drawn in its own 24 x 24 cell.
    void SetOrigin(int x, int y);

    void Dot(int x, int y, Colour c);
    void Fill(int x0, int y0, int x1, int y1, Colour c);
    void Frame(int x0, int y0, int x1, int y1, Colour c);
    void Line(int x0, int y0, int x1, int y1, Colour c);
    void Disc(int cx, int cy, int radius, Colour c);
    void Ring(int cx, int cy, int radius, Colour c);
    // A triangle pointing left or right, its tip at (tipX, cy), half its height `half`.
    void Triangle(int tipX, int cy, int half, bool pointsLeft, Colour c);
    // Digits, ':' and '?' from a 3 x 5 font, each 4 pixels wide with its gap, scaled by `scale`.
    void Digits(int x, int y, const std::string& text, int scale, Colour c);

private:
    int width_;
    int height_;
    int originX_ = 0;
    int originY_ = 0;
    std::vector<uint8_t> pixels_;
};
