#pragma once
#include <string>
#include <string_view>

namespace stumpline {

// Paths and texts are UTF-8 in every program of ours; Windows takes and gives UTF-16. A name
// with letters outside the code page (Łódź, İmad) passes through whole either way.
std::wstring Widened(std::string_view utf8);
std::string Narrowed(std::wstring_view wide);

}  // namespace stumpline
