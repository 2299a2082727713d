#pragma once
#include <string>

#include "PixelCanvas.h"

// A 16-colour Windows bitmap file of the whole canvas.
bool WriteBitmapFile(const std::string& path, const PixelCanvas& picture);

// A 16-colour icon file with one image; pixels of the `transparent` colour are left out by the
// icon's mask.
bool WriteIconFile(const std::string& path, const PixelCanvas& picture, Colour transparent);
