#include <stumpline/CodePage.h>

#include <cstdint>

namespace stumpline {

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
const char32_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr char32_t Replacement = 0xFFFD;

uint8_t ByteAt(std::string_view text, std::size_t at)
{
    return static_cast<uint8_t>(text[at]);
}

bool Continues(std::string_view text, std::size_t at)
{
    return at < text.size() && (ByteAt(text, at) & 0xC0) == 0x80;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c)
{
    if (c > 0x10FFFF) c = Replacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

Utf8Character CharacterAt(std::string_view text, std::size_t at)
{
    const uint8_t lead = ByteAt(text, at);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0) return {Replacement, 1};
    char32_t code = lead & (0x3F >> (length - 1));
    for (std::size_t n = 1; n < length; ++n) {
        if (!Continues(text, at + n)) return {Replacement, n};
        code = (code << 6) | (ByteAt(text, at + n) & 0x3F);
    }
    return {code, length};
}

int Cp1252Byte(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
    for (int k = 0; k < 32; ++k)
        if (HighControls[k] == code) return 0x80 + k;
    return -1;
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterAt(text, at).bytes) ++count;
    return count;
}

std::size_t BytesOfCharacters(std::string_view text, std::size_t characters)
{
    std::size_t at = 0;
    for (std::size_t n = 0; n < characters && at < text.size(); ++n) at += CharacterAt(text, at).bytes;
    return at;
}

std::size_t WholeCharactersWithin(std::string_view text, std::size_t bytes)
{
    std::size_t at = 0;
    while (at < text.size() && at + CharacterAt(text, at).bytes <= bytes) at += CharacterAt(text, at).bytes;
    return at;
}

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    for (char byte : text) {
        uint8_t b = static_cast<uint8_t>(byte);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) c = HighControls[b - 0x80] ? HighControls[b - 0x80] : Replacement;
        AppendUtf8(out, c);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = CharacterAt(text, at);
        const int byte = Cp1252Byte(c.code);
        out += byte < 0 ? '?' : static_cast<char>(byte);
        at += c.bytes;
    }
    return out;
}

}  // namespace stumpline
