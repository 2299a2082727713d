#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace stumpline {

// Reads the handheld file's records through its record list, as a file pointer would: a read
// past the end gives fewer bytes, and the missing ones read as 0. A record offset that is
// negative, or a record-list entry that the end of the file cuts off, reads as all zeros.
class RecordReader {
public:
    explicit RecordReader(const std::vector<uint8_t>& file);

    // `width` bytes (at most 32) at `offset`; the view lives until the next read.
    std::string_view ReadAt(int64_t offset, int width);

    // The first `width` bytes of record `entry` (0-based) of the record list.
    std::string_view Record(int entry, int width);

    // Position just after the last byte read.
    int64_t Position() const { return position_; }

    static uint16_t U16BE(std::string_view bytes, int at);
    static int32_t S32BE(std::string_view bytes, int at);

private:
    const std::vector<uint8_t>& file_;
    int64_t position_ = 0;
    char buffer_[32] = {};
};

}  // namespace stumpline
