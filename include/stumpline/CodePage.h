#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace stumpline {

// The model's texts are UTF-8. The handheld's texts are Windows-1252 bytes, and so are the Excel
// 2.x worksheet's and the texts GDI is given in the ANSI character set.
std::string Cp1252ToUtf8(std::string_view text);

// Characters that Windows-1252 cannot hold become "?".
std::string Utf8ToCp1252(std::string_view text);

// The character at `at` and the number of bytes it takes (at least 1). A byte that does not begin
// a whole UTF-8 sequence is a character of its own, U+FFFD.
struct Utf8Character {
    char32_t code = 0;
    std::size_t bytes = 1;
};
Utf8Character CharacterAt(std::string_view text, std::size_t at);

// The character in UTF-8 after the text.
void AppendUtf8(std::string& out, char32_t code);

// The character's byte in Windows-1252, or -1 when the code page has none for it.
int Cp1252Byte(char32_t code);

// The number of characters in the text.
std::size_t CharacterCount(std::string_view text);

// The bytes of the longest start of the text that takes at most `bytes` and ends on a whole character.
std::size_t WholeCharactersWithin(std::string_view text, std::size_t bytes);

// The bytes of the first `characters` characters of the text (all of it when it has fewer).
std::size_t BytesOfCharacters(std::string_view text, std::size_t characters);

}  // namespace stumpline
