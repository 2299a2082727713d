/*
 * Draws the toolbar pictures side by side on a silver strip, and separately the program's icon on
 * a magenta ground. Each picture is a function working in coordinates local to its cell.
 * DrawToolbarStrip walks the Pictures table, moves the origin to the cell and calls the entry, so
 * a picture's place in the table fixes both its cell and the number printed under it. Later shapes
 * cover earlier ones, so the order of calls within a picture is part of the drawing.
 */
#include "ToolbarArt.h"

#include <string>

namespace {

using Canvas = PixelCanvas;

// A sheet of paper with its top-right corner folded over.
void Page(Canvas& c, int x0, int y0, int x1, int y1)
{
    const int fold = 5;
    c.Fill(x0, y0, x1, y1, White);
    c.Line(x0, y0, x1 - fold, y0, Black);
    c.Line(x0, y0, x0, y1, Black);
    c.Line(x0, y1, x1, y1, Black);
    c.Line(x1, y0 + fold, x1, y1, Black);
    // Silver is the strip's ground colour, so these lines, fanned from the top edge to the right
    // edge, make the white corner look cut away.
    for (int i = 0; i < fold; ++i) c.Line(x1 - fold + i + 1, y0, x1, y0 + i, Silver);
    c.Line(x1 - fold, y0, x1, y0 + fold, Black);
    c.Line(x1 - fold, y0, x1 - fold, y0 + fold, Black);
    c.Line(x1 - fold, y0 + fold, x1, y0 + fold, Black);
}

void TextLines(Canvas& c, int x0, int y0, int x1, int y1)
{
    // Every second row, both limits included: 6 to 14 gives five lines, while 11 to 20 stops at
    // 19.
    for (int y = y0; y <= y1; y += 2) c.Line(x0, y, x1, y, Grey);
}

void Folder(Canvas& c)
{
    c.Fill(2, 7, 9, 8, Olive);
    c.Fill(2, 9, 19, 20, Olive);
    c.Fill(3, 10, 18, 19, Yellow);
    c.Frame(2, 9, 19, 20, Black);
}

void Magnifier(Canvas& c, int cx, int cy)
{
    c.Disc(cx, cy, 6, White);
    // Two touching rings make a rim two pixels thick; the inner one covers the edge of the white
    // disc.
    c.Ring(cx, cy, 7, Black);
    c.Ring(cx, cy, 6, Black);
    for (int i = 0; i < 3; ++i) c.Line(cx + 5 + i, cy + 6, cx + 11 + i, cy + 12, Navy);
}

void BlankPage(Canvas& c)
{
    Page(c, 4, 2, 19, 21);
}

void OpeningFolder(Canvas& c)
{
    Folder(c);
    for (int y = 12; y <= 20; ++y) c.Line(6 + (20 - y) / 2, y, 22 - (20 - y) / 2 - 1, y, Yellow);
    c.Line(6, 12, 21, 12, Black);
    c.Line(6, 12, 2, 20, Black);
    c.Line(21, 12, 19, 20, Black);
    // The arrow's shaft runs right and then down; the two strokes of its head meet the shaft's end
    // at (20, 8).
    c.Line(14, 3, 20, 3, Navy);
    c.Line(20, 3, 20, 8, Navy);
    c.Line(18, 6, 20, 8, Navy);
    c.Line(22, 6, 20, 8, Navy);
}

void Diskette(Canvas& c)
{
    c.Fill(3, 3, 20, 20, Navy);
    c.Fill(7, 3, 16, 9, Silver);
    c.Fill(13, 4, 15, 8, Navy);
    c.Fill(6, 12, 17, 20, White);
    TextLines(c, 7, 14, 16, 18);
    // The frame comes last because the silver and white fills reach rows 3 and 20 and would cut
    // gaps in it.
    c.Frame(3, 3, 20, 20, Black);
}

void NotePad(Canvas& c)
{
    c.Fill(3, 4, 15, 21, White);
    c.Frame(3, 4, 15, 21, Black);
    // Drawn after the frame, so the red band also covers the frame's top edge in row 4.
    c.Fill(3, 2, 15, 4, Red);
    TextLines(c, 5, 7, 13, 19);
    for (int i = 0; i < 3; ++i) c.Line(11 + i, 18, 20 + i, 5, Yellow);
    c.Line(10, 19, 12, 17, Black);
    c.Line(19, 5, 22, 7, DarkRed);
}

void Scissors(Canvas& c)
{
    c.Line(7, 2, 15, 15, Grey);
    c.Line(8, 2, 16, 15, Black);
    c.Line(16, 2, 8, 15, Grey);
    c.Line(15, 2, 7, 15, Black);
    c.Ring(7, 18, 4, Red);
    c.Ring(16, 18, 4, Red);
}

void TwoPages(Canvas& c)
{
    Page(c, 2, 2, 13, 16);
    TextLines(c, 4, 6, 9, 14);
    // The front page comes second: its white fill hides columns 9 to 13 of the back page from row
    // 7 down.
    Page(c, 9, 7, 21, 22);
    TextLines(c, 11, 11, 17, 20);
}

void Clipboard(Canvas& c)
{
    c.Fill(3, 4, 18, 22, Olive);
    c.Frame(3, 4, 18, 22, Black);
    c.Fill(7, 2, 14, 6, Silver);
    c.Frame(7, 2, 14, 6, Black);
    Page(c, 9, 9, 21, 22);
    TextLines(c, 11, 13, 17, 20);
}

void ZoomIn(Canvas& c)
{
    Magnifier(c, 9, 9);
    // The bar is 7 x 3 pixels centred on the lens at (9, 9); the next one is the same bar turned
    // upright.
    c.Fill(6, 8, 12, 10, Black);
    c.Fill(8, 6, 10, 12, Black);
}

void ZoomOut(Canvas& c)
{
    Magnifier(c, 9, 9);
    c.Fill(6, 8, 12, 10, Black);
}

void PageUnderMagnifier(Canvas& c)
{
    Page(c, 2, 2, 15, 20);
    TextLines(c, 4, 6, 10, 18);
    Magnifier(c, 13, 12);
    // The lens's white disc has wiped out the page's lines, so new ones are drawn inside it,
    // centred on (13, 12).
    TextLines(c, 10, 10, 16, 14);
}

void ActualSize(Canvas& c)
{
    // At scale 2 the characters are 8 pixels apart, starting at columns 1, 9 and 17; the last ends
    // at 22.
    c.Digits(1, 5, "1:1", 2, Black);
    c.Line(1, 18, 21, 18, Navy);
}

void Binoculars(Canvas& c)
{
    c.Fill(5, 4, 9, 12, Black);
    c.Fill(14, 4, 18, 12, Black);
    c.Fill(9, 8, 14, 12, Grey);
    c.Disc(7, 16, 5, Black);
    c.Disc(16, 16, 5, Black);
    c.Disc(7, 16, 2, Cyan);
    c.Disc(16, 16, 2, Cyan);
}

void FolderWithArrow(Canvas& c)
{
    Folder(c);
    c.Fill(6, 13, 15, 15, Red);
    // The head fills columns 16 to 20, starting right after the shaft's last column, 15, and
    // centred on the shaft's middle row.
    c.Triangle(20, 14, 4, false, Red);
}

void PointerWithQuestion(Canvas& c)
{
    for (int y = 0; y < 12; ++y) c.Line(3, 3 + y, 3 + y * 2 / 3, 3 + y, White);
    c.Line(3, 3, 3, 16, Black);
    c.Line(3, 3, 11, 11, Black);
    c.Line(3, 16, 11, 11, Black);
    c.Line(7, 13, 10, 20, Black);
    c.Line(8, 13, 11, 20, Black);
    c.Digits(14, 3, "?", 2, Blue);
}

void BookWithQuestion(Canvas& c)
{
    c.Fill(4, 3, 19, 21, Teal);
    c.Frame(4, 3, 19, 21, Black);
    // Reaches column 19 on purpose of the order: drawn after the frame, it replaces the right
    // border in rows 18 to 20.
    c.Fill(5, 18, 19, 20, White);
    c.Line(7, 3, 7, 17, Black);
    c.Digits(10, 5, "?", 2, Yellow);
}

void CirclingPages(Canvas& c)
{
    Page(c, 2, 2, 11, 14);
    Page(c, 12, 9, 21, 21);
    c.Line(14, 3, 19, 3, Blue);
    c.Line(19, 3, 19, 7, Blue);
    c.Triangle(19, 8, 2, false, Blue);
    c.Line(4, 20, 9, 20, Red);
    c.Line(4, 16, 4, 20, Red);
    // Rows of 5, 3 and 1 pixels form a head pointing up, which Triangle cannot draw, as it points
    // only left or right.
    c.Line(2, 16, 6, 16, Red);
    c.Line(3, 15, 5, 15, Red);
    c.Dot(4, 14, Red);
}

void Cross(Canvas& c)
{
    // Each diagonal is three lines one column apart, so both strokes together span columns 4 to
    // 19.
    for (int i = 0; i < 3; ++i) {
        c.Line(4 + i, 4, 17 + i, 19, Red);
        c.Line(17 + i, 4, 4 + i, 19, Red);
    }
}

void FirstPage(Canvas& c)
{
    // LastPage mirrors this picture within the cell, column x becoming 23 - x: bar 5 to 7 turns
    // into 16 to 18, tip 9 into 14.
    c.Fill(5, 5, 7, 18, Black);
    c.Triangle(9, 11, 7, true, Black);
}

void PreviousPage(Canvas& c)
{
    c.Triangle(7, 11, 7, true, Black);
}

void NextPage(Canvas& c)
{
    c.Triangle(16, 11, 7, false, Black);
}

void LastPage(Canvas& c)
{
    c.Triangle(14, 11, 7, false, Black);
    c.Fill(16, 5, 18, 18, Black);
}

void Printer(Canvas& c)
{
    Page(c, 6, 2, 17, 11);
    TextLines(c, 8, 6, 13, 10);
    // Covers the page's bottom edge in row 11, so the sheet seems to stand in the printer.
    c.Fill(2, 11, 21, 18, Silver);
    c.Frame(2, 11, 21, 18, Black);
    c.Fill(4, 13, 19, 13, Grey);
    c.Dot(18, 15, Green);
    c.Fill(6, 18, 17, 21, White);
    c.Frame(6, 18, 17, 21, Black);
}

// The charts: bars of runs per over on an axis, and the worm climbing over them.
void BarsAndWorm(Canvas& c)
{
    c.Line(3, 3, 3, 20, Black);
    c.Line(3, 20, 21, 20, Black);
    // Rows count downwards, so a smaller top is a taller bar: 8 gives 12 rows down to row 19, 16
    // only 4.
    const int tops[] = {14, 10, 16, 8, 12};
    for (int k = 0; k < 5; ++k) {
        // Bars are two pixels wide with a one-pixel gap: k = 1 takes columns 8 and 9.
        c.Fill(5 + 3 * k, tops[k], 6 + 3 * k, 19, Grey);
        c.Frame(5 + 3 * k, tops[k], 6 + 3 * k, 19, Black);
    }
    c.Line(4, 18, 9, 12, Red);
    c.Line(9, 12, 14, 9, Red);
    c.Line(14, 9, 20, 3, Red);
    c.Fill(13, 8, 15, 10, Blue);
}

using Drawer = void (*)(Canvas&);

// By index, as the toolbar's button table refers to them.
const Drawer Pictures[ToolbarPictureCount] = {
    BlankPage,            // 0
    OpeningFolder,        // 1
    Diskette,             // 2
    NotePad,              // 3
    Scissors,             // 4
    TwoPages,             // 5
    Clipboard,            // 6
    ZoomIn,               // 7
    ZoomOut,              // 8
    PageUnderMagnifier,   // 9
    ActualSize,           // 10
    Binoculars,           // 11
    FolderWithArrow,      // 12
    PointerWithQuestion,  // 13
    BookWithQuestion,     // 14
    CirclingPages,        // 15
    Cross,                // 16
    FirstPage,            // 17
    PreviousPage,         // 18
    NextPage,             // 19
    LastPage,             // 20
    Printer,              // 21
    BarsAndWorm,          // 22
};

}  // namespace

// The last cell is 23 pixels wide; the rows under the pictures carry their index numbers.
PixelCanvas DrawToolbarStrip()
{
    // 24 * 23 - 1 = 551 pixels; Dot drops whatever the last picture puts in its column 23.
    PixelCanvas strip(ToolbarCell * ToolbarPictureCount - 1, 33, Silver);
    for (int i = 0; i < ToolbarPictureCount; ++i) {
        strip.SetOrigin(i * ToolbarCell, 0);
        Pictures[i](strip);
        // A digit advances 4 pixels, so starting two-digit numbers at 6 puts their last digit at
        // column 10, where single digits stand.
        strip.Digits(i < 10 ? 10 : 6, 26, std::to_string(i), 1, Grey);
    }
    return strip;
}

// A page with a folded corner showing a set of stumps and a red ball.
PixelCanvas DrawProgramIcon()
{
    PixelCanvas icon(32, 32, Magenta);
    const int fold = 7;
    icon.Fill(4, 1, 27, 30, White);
    // Repaints part of the white corner in the ground colour, which becomes transparent when the
    // icon is written with Magenta as its transparent colour.
    for (int i = 0; i < fold; ++i) icon.Line(27 - fold + i + 1, 1, 27, 1 + i, Magenta);
    icon.Line(4, 1, 27 - fold, 1, Black);
    icon.Line(4, 1, 4, 30, Black);
    icon.Line(4, 30, 27, 30, Black);
    icon.Line(27, 1 + fold, 27, 30, Black);
    icon.Fill(27 - fold, 1, 27 - fold, 1 + fold, Black);
    icon.Fill(27 - fold, 1 + fold, 27, 1 + fold, Black);
    icon.Line(27 - fold, 1, 27, 1 + fold, Black);
    // Stumps are two pixels wide and four apart: columns 9-10, 13-14 and 17-18.
    for (int stump = 0; stump < 3; ++stump) icon.Fill(9 + stump * 4, 9, 10 + stump * 4, 26, Olive);
    icon.Fill(8, 7, 13, 7, DarkRed);
    icon.Fill(14, 7, 19, 7, DarkRed);
    icon.Line(6, 27, 25, 27, DarkGreen);
    icon.Disc(22, 22, 3, Red);
    // Must follow the disc, which would otherwise cover it.
    icon.Line(20, 21, 24, 23, White);
    return icon;
}
