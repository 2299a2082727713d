#include "CodePage.h"

#include <cstdint>

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
const char32_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char ToCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int k = 0; k < 32; ++k)
        if (HighControls[k] == c) return static_cast<char>(0x80 + k);
    return '?';
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    for (char byte : text) {
        uint8_t b = static_cast<uint8_t>(byte);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) c = HighControls[b - 0x80] ? HighControls[b - 0x80] : 0xFFFD;
        AppendUtf8(out, c);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::string out;
    for (std::size_t k = 0; k < text.size();) {
        uint8_t b = static_cast<uint8_t>(text[k]);
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        char32_t c = length == 1 ? b : b & (0x3F >> (length - 1));
        bool valid = length > 1 || b < 0x80;
        for (int n = 1; n < length; ++n) {
            if (k + n >= text.size() || (static_cast<uint8_t>(text[k + n]) & 0xC0) != 0x80) {
                valid = false;
                length = n;
                break;
            }
            c = (c << 6) | (static_cast<uint8_t>(text[k + n]) & 0x3F);
        }
        out += valid ? ToCp1252(c) : '?';
        k += length;
    }
    return out;
}
