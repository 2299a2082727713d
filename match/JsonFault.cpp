#include "JsonFault.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace stumpline {

namespace {

enum class Fault { None, Syntax, Number, Depth };

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `k`, or 0 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
std::size_t Utf8Length(const unsigned char* s, std::size_t k, std::size_t size)
{
    const unsigned char c = s[k];
    if (c < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (k + length > size || s[k + 1] < low || s[k + 1] > high) return 0;
    for (std::size_t n = 2; n < length; ++n)
        if (!IsContinuation(s[k + n])) return 0;
    return length;
}

// A walk over the JSON grammar that stops at the first byte which breaks it.
class FaultFinder {
public:
    FaultFinder(const char* bytes, std::size_t size) : s_(bytes), size_(size) {}

    Fault Find();
    std::size_t Place() const { return k_; }

private:
    enum class Expect { Value, Key, After };

    void SkipSpace();
    bool Literal();
    bool String();
    Fault Number();
    bool Digits();
    char Peek() const { return k_ < size_ ? s_[k_] : '\0'; }

    const char* s_;
    std::size_t size_;
    std::size_t k_ = 0;
};

void FaultFinder::SkipSpace()
{
    while (k_ < size_ && (s_[k_] == ' ' || s_[k_] == '\t' || s_[k_] == '\n' || s_[k_] == '\r')) ++k_;
}

bool FaultFinder::Literal()
{
    const char c = Peek();
    const std::string_view word = c == 't' ? "true" : c == 'f' ? "false" : c == 'n' ? "null" : "";
    if (word.empty()) return false;
    // The walk stops where the word goes wrong, as a parser reading it would.
    for (char expected : word) {
        if (Peek() != expected) return false;
        ++k_;
    }
    return true;
}

bool FaultFinder::String()
{
    ++k_;  // the opening quote
    while (k_ < size_) {
        const unsigned char c = static_cast<unsigned char>(s_[k_]);
        if (c == '"') {
            ++k_;
            return true;
        }
        if (c < 0x20) return false;
        if (c == '\\') {
            ++k_;
            const char escaped = Peek();
            if (escaped == 'u') {
                for (int n = 0; n < 4; ++n) {
                    ++k_;
                    const char h = Peek();
                    if (!((h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F'))) return false;
                }
            } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
                return false;
            }
        }
        ++k_;
    }
    return false;
}

bool FaultFinder::Digits()
{
    const std::size_t start = k_;
    while (Peek() >= '0' && Peek() <= '9') ++k_;
    return k_ > start;
}

Fault FaultFinder::Number()
{
    const std::size_t start = k_;
    if (Peek() == '-') ++k_;
    if (Peek() == '0')
        ++k_;
    else if (!Digits())
        return Fault::Syntax;
    bool whole = true;
    if (Peek() == '.') {
        ++k_;
        whole = false;
        if (!Digits()) return Fault::Syntax;
    }
    if (Peek() == 'e' || Peek() == 'E') {
        ++k_;
        whole = false;
        if (Peek() == '+' || Peek() == '-') ++k_;
        if (!Digits()) return Fault::Syntax;
    }
    // A whole number must fit 64 bits, any other a double, or the parser will not take it.
    const char* first = s_ + start;
    const char* last = s_ + k_;
    std::from_chars_result read{};
    if (whole) {
        int64_t signedValue = 0;
        uint64_t unsignedValue = 0;
        read = std::from_chars(first, last, signedValue);
        if (read.ec != std::errc() && *first != '-') read = std::from_chars(first, last, unsignedValue);
    } else {
        // Read as the C library reads a double: not every standard library reads one from chars.
        const std::string text(first, last);
        errno = 0;
        std::strtod(text.c_str(), nullptr);
        if (errno == ERANGE) read.ec = std::errc::result_out_of_range;
    }
    if (read.ec == std::errc()) return Fault::None;
    k_ = start;
    return Fault::Number;
}

Fault FaultFinder::Find()
{
    std::vector<char> open;  // '{' or '[' for each container the walk is in, at most MaxJsonDepth
    Expect expect = Expect::Value;
    for (;;) {
        SkipSpace();
        const char c = Peek();
        if (expect == Expect::After && open.empty()) return k_ < size_ ? Fault::Syntax : Fault::None;
        if (k_ >= size_) return Fault::Syntax;
        if (expect == Expect::Key) {
            if (c != '"' || !String()) return Fault::Syntax;
            SkipSpace();
            if (Peek() != ':') return Fault::Syntax;
            ++k_;
            expect = Expect::Value;
        } else if (expect == Expect::After) {
            const char close = open.back() == '{' ? '}' : ']';
            if (c == ',') {
                expect = open.back() == '{' ? Expect::Key : Expect::Value;
            } else if (c == close) {
                open.pop_back();
            } else {
                return Fault::Syntax;
            }
            ++k_;
        } else if (c == '{' || c == '[') {
            if (open.size() == MaxJsonDepth) return Fault::Depth;
            open.push_back(c);
            ++k_;
            SkipSpace();
            if (Peek() == (c == '{' ? '}' : ']')) {
                open.pop_back();
                ++k_;
                expect = Expect::After;
            } else {
                expect = c == '{' ? Expect::Key : Expect::Value;
            }
        } else if (c == '"') {
            if (!String()) return Fault::Syntax;
            expect = Expect::After;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const Fault fault = Number();
            if (fault != Fault::None) return fault;
            expect = Expect::After;
        } else if (Literal()) {
            expect = Expect::After;
        } else {
            return Fault::Syntax;
        }
    }
}

std::string PlaceOf(const char* bytes, std::size_t size, std::size_t position)
{
    std::size_t line = 1, column = 1;
    for (std::size_t k = 0; k < position && k < size; ++k) {
        if (bytes[k] == '\n') {
            ++line;
            column = 1;
        } else if (!IsContinuation(static_cast<unsigned char>(bytes[k]))) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::string TooDeepProblem()
{
    return "JSON nested more than " + std::to_string(MaxJsonDepth) + " levels deep";
}

std::size_t FirstInvalidUtf8(const char* bytes, std::size_t size)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    std::size_t k = 0;
    while (k < size) {
        const std::size_t length = Utf8Length(s, k, size);
        if (length == 0) return k;
        k += length;
    }
    return size;
}

std::string DescribeJsonFault(const char* bytes, std::size_t size)
{
    const std::size_t invalid = FirstInvalidUtf8(bytes, size);
    if (invalid < size) return "invalid UTF-8 at " + PlaceOf(bytes, size, invalid);
    FaultFinder finder(bytes, size);
    const Fault fault = finder.Find();
    const std::string place = PlaceOf(bytes, size, finder.Place());
    if (fault == Fault::Depth) return TooDeepProblem();
    if (fault == Fault::Number) return "a number out of range at " + place;
    if (fault == Fault::Syntax) return "malformed JSON at " + place;
    return "malformed JSON";
}

}  // namespace stumpline
