#pragma once
#include <string>
#include <string_view>

// The handheld's texts are Windows-1252 bytes; outside the program they are UTF-8.
std::string Cp1252ToUtf8(std::string_view text);

// Characters that Windows-1252 cannot hold become "?".
std::string Utf8ToCp1252(std::string_view text);
