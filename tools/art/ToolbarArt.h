#pragma once
#include "PixelCanvas.h"

constexpr int ToolbarCell = 24;
constexpr int ToolbarPictureCount = 23;

// The toolbar strip: 23 pictures in 24-pixel cells, 551 x 33, index numbers under each cell.
PixelCanvas DrawToolbarStrip();

// The program's 32 x 32 icon on a magenta ground that the icon's mask leaves out.
PixelCanvas DrawProgramIcon();
