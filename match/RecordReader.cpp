#include "RecordReader.h"

#include <algorithm>
#include <cstring>

namespace stumpline {

namespace {
constexpr int RecordListStart = 78;
constexpr int RecordListEntrySize = 8;
}  // namespace

RecordReader::RecordReader(const std::vector<uint8_t>& file) : file_(file) {}

std::string_view RecordReader::ReadAt(int64_t offset, int width)
{
    width = std::clamp(width, 0, static_cast<int>(sizeof buffer_));
    int64_t size = static_cast<int64_t>(file_.size());
    if (offset >= 0 && offset + width <= size) {
        position_ = offset + width;
        return std::string_view(reinterpret_cast<const char*>(file_.data()) + offset, width);
    }
    // Past either end: the missing bytes read as zeros.
    std::memset(buffer_, 0, sizeof buffer_);
    if (offset < 0) return std::string_view(buffer_, width);
    int64_t available = std::clamp<int64_t>(size - offset, 0, width);
    // Only bytes really read move the position: a record beyond the end reads nothing, and the
    // length warning must not count bytes the file does not have.
    if (available > 0) {
        std::memcpy(buffer_, file_.data() + offset, static_cast<std::size_t>(available));
        position_ = offset + available;
    }
    return std::string_view(buffer_, width);
}

std::string_view RecordReader::Record(int entry, int width)
{
    const int64_t at = RecordListStart + static_cast<int64_t>(RecordListEntrySize) * entry;
    int32_t offset = S32BE(ReadAt(at, 4), 0);
    // An entry cut off by the end of the file has no offset: its record is missing too, rather
    // than read from offset 0, where the database name stands.
    if (at + 4 > static_cast<int64_t>(file_.size())) return ReadAt(-1, width);
    return ReadAt(offset, width);
}

uint16_t RecordReader::U16BE(std::string_view bytes, int at)
{
    return static_cast<uint16_t>((static_cast<uint8_t>(bytes[at]) << 8) | static_cast<uint8_t>(bytes[at + 1]));
}

int32_t RecordReader::S32BE(std::string_view bytes, int at)
{
    uint32_t value = 0;
    for (int k = 0; k < 4; ++k) value = (value << 8) | static_cast<uint8_t>(bytes[at + k]);
    return static_cast<int32_t>(value);
}

}  // namespace stumpline
