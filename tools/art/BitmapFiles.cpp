/*
 * Turns a canvas of palette indices into the bytes of a 16-colour Windows bitmap or icon and saves
 * them with one write. Both writers build the file in memory in file order: file header, info
 * header with palette, pixel rows and, for an icon, mask rows. Sizes and offsets go out before the
 * data they describe, so RowBytes and InfoHeaderBytes must stay in step with the functions that
 * emit those bytes.
 */
#include "BitmapFiles.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, whatever the host's byte order, so 0x1234 goes out as 34 12.
void Put16(Bytes& out, uint32_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(Bytes& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

int RowBytes(int width, int bitsPerPixel)
{
    // Rounds the bits up to whole 32-bit words, then gives bytes: 551 pixels at 4 bits are 2204
    // bits, 69 words, 276 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// BITMAPINFOHEADER and the 16-entry palette; an icon's header counts the mask rows too.
void PutInfoHeader(Bytes& out, const PixelCanvas& picture, int heightRows, uint32_t imageBytes)
{
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(picture.Width()));
    Put32(out, static_cast<uint32_t>(heightRows));
    Put16(out, 1);  // planes
    Put16(out, 4);  // bits per pixel
    Put32(out, 0);  // no compression
    Put32(out, imageBytes);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 16);
    Put32(out, 0);
    // Colours go out blue first with a zero fourth byte, in index order, since pixels refer to
    // them by position.
    for (const Rgb& c : Palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
}

// Rows bottom-up, two pixels a byte, each row padded to four bytes. Pixels of the `masked`
// colour (an icon's transparent one) are written black, as the icon's mask expects.
void PutPixels(Bytes& out, const PixelCanvas& picture, int masked)
{
    int rowBytes = RowBytes(picture.Width(), 4);
    for (int y = picture.Height() - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(rowBytes), 0);
        for (int x = 0; x < picture.Width(); ++x) {
            uint8_t c = picture.At(x, y) == masked ? uint8_t{Black} : picture.At(x, y);
            // The left pixel of a pair takes the high four bits; an index above 15 would spill
            // into its neighbour or be cut off.
            row[static_cast<std::size_t>(x / 2)] |= static_cast<uint8_t>(x % 2 == 0 ? c << 4 : c);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

void PutMask(Bytes& out, const PixelCanvas& picture, Colour transparent)
{
    int rowBytes = RowBytes(picture.Width(), 1);
    for (int y = picture.Height() - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(rowBytes), 0);
        // A set bit marks a transparent pixel, the leftmost in the high bit: x = 10 sets 0x20 in
        // byte 1.
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y) == transparent)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
}

bool Save(const std::string& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

constexpr uint32_t InfoHeaderBytes = 40 + 16 * 4;

}  // namespace

bool WriteBitmapFile(const std::string& path, const PixelCanvas& picture)
{
    uint32_t imageBytes = static_cast<uint32_t>(RowBytes(picture.Width(), 4) * picture.Height());
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, 14 + InfoHeaderBytes + imageBytes);
    Put32(out, 0);
    Put32(out, 14 + InfoHeaderBytes);
    PutInfoHeader(out, picture, picture.Height(), imageBytes);
    // No palette index equals -1, so no pixel is turned black here.
    PutPixels(out, picture, -1);
    return Save(path, out);
}

bool WriteIconFile(const std::string& path, const PixelCanvas& picture, Colour transparent)
{
    uint32_t imageBytes =
        static_cast<uint32_t>((RowBytes(picture.Width(), 4) + RowBytes(picture.Width(), 1)) * picture.Height());
    Bytes out;
    Put16(out, 0);
    Put16(out, 1);  // an icon
    Put16(out, 1);  // one image
    out.push_back(static_cast<uint8_t>(picture.Width()));
    out.push_back(static_cast<uint8_t>(picture.Height()));
    out.push_back(16);  // colours
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, InfoHeaderBytes + imageBytes);
    // The image starts after the 6-byte directory and its single 16-byte entry.
    Put32(out, 6 + 16);
    PutInfoHeader(out, picture, picture.Height() * 2, imageBytes);
    PutPixels(out, picture, transparent);
    PutMask(out, picture, transparent);
    return Save(path, out);
}
