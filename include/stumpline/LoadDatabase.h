#pragma once
#include <cstdint>
#include <vector>

#include <stumpline/MatchData.h>

namespace stumpline {

// What a load read against the file's length; they differ when the length warning shows.
struct LengthCheck {
    int64_t BytesRead = 0;
    int64_t FileLength = 0;
};

// Reads the handheld's match file from its bytes into `m`, a fresh model: 1 when loaded, 0 when
// refused, which it is before anything of `m` is written. `length` is what it read.
int32_t LoadDatabaseBytes(const std::vector<uint8_t>& bytes, MatchData& m, LengthCheck& length);

// The two refusals of an open, worded alike by the viewer and the command line.
constexpr const char* NotFoundText = "Stumpline Database not specified or found.";
constexpr const char* NotAMatchText = "Not a valid Stumpline database.";

}  // namespace stumpline
