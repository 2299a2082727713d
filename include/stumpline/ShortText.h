#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <stumpline/CodePage.h>

namespace stumpline {

// A text kept in a field of N bytes: at most N-1 bytes, ending at the first NUL, and cut only
// between whole characters.
template <std::size_t N>
class ShortText {
public:
    ShortText() = default;
    ShortText(std::string_view text) { Assign(text); }

    void Assign(std::string_view text)
    {
        std::size_t end = text.find('\0');
        if (end == std::string_view::npos) end = text.size();
        if (end > N - 1) end = WholeCharactersWithin(text, N - 1);
        value_ = std::string(text.substr(0, end));
    }

    ShortText& operator=(std::string_view text)
    {
        Assign(text);
        return *this;
    }

    const std::string& str() const { return value_; }
    const char* c_str() const { return value_.c_str(); }
    bool empty() const { return value_.empty(); }
    operator std::string_view() const { return value_; }
    bool operator==(std::string_view other) const { return value_ == other; }
    bool operator==(const ShortText& other) const = default;

private:
    std::string value_;
};

// A text of any length, as ball-by-ball data gives names; like a field, it ends at a NUL.
using FullText = ShortText<std::string::npos>;

// The text without leading and trailing spaces (names and match details are padded by hand).
inline std::string_view TrimSpaces(std::string_view text)
{
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace stumpline
