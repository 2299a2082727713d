#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Pixel {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Pixel& other) const { return r == other.r && g == other.g && b == other.b; }
};

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;  // rows from the top
    Pixel At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

// An RGB PNG file of the picture (uncompressed deflate blocks, which every reader takes).
bool WritePng(const std::string& path, const Picture& picture);
