#include <stumpline/MatchFileKind.h>

#include <algorithm>
#include <string_view>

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

bool Holds(const std::vector<uint8_t>& bytes, std::string_view text)
{
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// Text of the user's (a note, a CSV, a web page) given as a match: no control byte but white space
// in its head, where a handheld file always has its header's binary fields.
bool IsPlainText(const std::vector<uint8_t>& bytes)
{
    const std::size_t head = std::min<std::size_t>(bytes.size(), 4096);
    return std::none_of(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(head),
                        [](uint8_t b) { return (b < 0x20 && !IsSpace(b)) || b == 0x7F; });
}

// What a file plainly no match file is, by the signature the formats begin with; empty when it
// has none of them.
std::string OtherFormat(const std::vector<uint8_t>& bytes)
{
    if (StartsWith(bytes, {'P', 'K', 3, 4}) || StartsWith(bytes, {'P', 'K', 5, 6}))
        return Holds(bytes, "xl/workbook.xml") ? "an XLSX workbook" : "a zip archive";
    if (StartsWith(bytes, {'%', 'P', 'D', 'F', '-'})) return "a PDF file";
    if (StartsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return "a PNG image";
    if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) return "a JPEG image";
    // An Excel 2.x workbook opens with its BOF record; later Office files are compound documents.
    if (StartsWith(bytes, {0x09, 0x00, 0x04, 0x00})) return "an Excel 2.x workbook";
    if (StartsWith(bytes, {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1}))
        return "an Office document (such as an Excel 97 workbook)";
    return "";
}

}  // namespace

FileKindCheck TellFileKind(const std::vector<uint8_t>& bytes)
{
    if (bytes.empty()) return {FileKind::NoMatch, "an empty file"};
    if (std::string other = OtherFormat(bytes); !other.empty()) return {FileKind::NoMatch, other};
    if (const int bits = WideTextBits(bytes))
        return {FileKind::NoMatch, "UTF-" + std::to_string(bits) + " text: save it as UTF-8"};
    std::size_t k = StartsWith(bytes, {0xEF, 0xBB, 0xBF}) ? 3 : 0;
    while (k < bytes.size() && IsSpace(bytes[k])) ++k;
    if (k == bytes.size()) return {FileKind::NoMatch, "nothing but white space"};
    if (bytes[k] == '{' || bytes[k] == '[') return {FileKind::BallByBall, ""};
    if (IsPlainText(bytes)) return {FileKind::NoMatch, "text that is not JSON"};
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
