#include <stumpline/MatchFileKind.h>

namespace stumpline {

namespace {

bool StartsWith(const std::vector<uint8_t>& bytes, std::initializer_list<uint8_t> head)
{
    if (bytes.size() < head.size()) return false;
    std::size_t k = 0;
    for (uint8_t b : head)
        if (bytes[k++] != b) return false;
    return true;
}

bool IsSpace(uint8_t b)
{
    return b == ' ' || b == '\t' || b == '\n' || b == '\r';
}

// Text in UTF-16 or UTF-32, told by its byte-order mark; 0 when there is none.
int WideTextBits(const std::vector<uint8_t>& bytes)
{
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}) || StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) return 32;
    if (StartsWith(bytes, {0xFF, 0xFE}) || StartsWith(bytes, {0xFE, 0xFF})) return 16;
    return 0;
}

}  // namespace

FileKindCheck TellFileKind(const std::vector<uint8_t>& bytes)
{
    if (bytes.empty()) return {FileKind::NoMatch, "an empty file"};
    // A zip's local file header, or the end record that is all an empty zip holds.
    if (StartsWith(bytes, {'P', 'K', 3, 4}) || StartsWith(bytes, {'P', 'K', 5, 6}))
        return {FileKind::NoMatch, "a zip archive"};
    if (const int bits = WideTextBits(bytes))
        return {FileKind::NoMatch, "UTF-" + std::to_string(bits) + " text: save it as UTF-8"};
    std::size_t k = StartsWith(bytes, {0xEF, 0xBB, 0xBF}) ? 3 : 0;
    while (k < bytes.size() && IsSpace(bytes[k])) ++k;
    if (k == bytes.size()) return {FileKind::NoMatch, "nothing but white space"};
    if (bytes[k] == '{' || bytes[k] == '[') return {FileKind::BallByBall, ""};
    return {FileKind::Handheld, ""};
}

std::string TooLargeProblem(int64_t length)
{
    if (length <= MaxMatchFileBytes) return "";
    constexpr int64_t megabyte = 1024 * 1024;
    // Rounded up, so that a file just over the limit does not read as the limit itself.
    return "too large (" + std::to_string((length + megabyte - 1) / megabyte) + " MB; the limit is " +
           std::to_string(MaxMatchFileBytes / megabyte) + " MB)";
}

}  // namespace stumpline
