#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace stumpline {

// Text alignments the sheet uses (the GDI values).
enum TextAlignment : int {
    AlignBottom = 8,          // x is the left end, y the bottom of the character cell
    AlignBottomRight = 10,    // x is the right end, y the bottom of the character cell
    AlignBottomUpdateCp = 9,  // starts at the current position and moves it to the text's end
    AlignBottomCentre = 14,   // x is the middle of the text, y the bottom of the character cell
};

// Grey levels of fills and lines: 0 is black, 255 white.
constexpr int32_t GreyBlack = 0;
constexpr int32_t GreyWhite = 255;

struct DevicePoint {
    int32_t x = 0;
    int32_t y = 0;
};

// Where a text `width` units wide starts, its left end and the bottom of its cell, on a device that
// places texts itself (cairo, the canvas) by the alignment's rule; under update-current-position it
// starts at `current` and moves it to the text's end.
inline DevicePoint TextStart(int alignment, int32_t x, int32_t y, int32_t width, DevicePoint& current)
{
    if (alignment == AlignBottomUpdateCp) {
        const DevicePoint start = current;
        current.x += width;
        return start;
    }
    if (alignment == AlignBottomRight) return {x - width, y};
    if (alignment == AlignBottomCentre) return {x - width / 2, y};
    return {x, y};
}

// A drawing surface in device units, with GDI's meaning throughout: the screen and the printer
// (GDI), PDF and PNG (cairo), and the recording device of the tests.
class PageDevice {
public:
    virtual ~PageDevice() = default;

    // Logical pixels per inch.
    virtual int32_t DpiX() = 0;
    virtual int32_t DpiY() = 0;

    // The alignment stays set from one text to the next.
    virtual void SetTextAlign(int alignment) = 0;

    virtual void MoveTo(int32_t x, int32_t y) = 0;
    virtual DevicePoint CurrentPosition() = 0;

    // Draws a solid black line from the current position to (x, y), `penWidth` device units wide
    // and centred on that path; width 0 is the thinnest line the device draws. Moves the current
    // position to (x, y). A line leaves nothing behind for the next call.
    virtual void LineTo(int32_t x, int32_t y, int32_t penWidth) = 0;

    // Draws the UTF-8 text in black, in Times New Roman or a face of its
    // metrics, the character cell (ascent plus descent) `cellHeight` units tall, placed by the
    // current alignment; with AlignBottomUpdateCp the current position moves by the text's
    // advance. A text leaves nothing behind for the next call.
    virtual void Text(int32_t x, int32_t y, std::string_view text, int32_t cellHeight) = 0;

    // The advance of the text as Text would draw it in a cell `cellHeight` units tall.
    virtual int32_t TextWidth(std::string_view text, int32_t cellHeight) = 0;

    // A rectangle filled in a grey, without outline; its right and bottom edges are not painted.
    virtual void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t grey) = 0;

    // Straight lines in a grey through the points in turn, joined round; the current position
    // stays where it was.
    virtual void Polyline(std::span<const DevicePoint> points, int32_t penWidth, int32_t grey) = 0;
};

}  // namespace stumpline
