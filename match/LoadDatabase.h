#pragma once
#include <cstdint>

// Reads the match at Match().DatabasePath into the model: 1 when loaded, 0 when refused. A file
// that is refused leaves the model as it was.
int32_t LoadDatabase();

// The two refusals of an open, worded alike by the viewer and the command line.
constexpr const char* NotFoundText = "Stumpline Database not specified or found.";
constexpr const char* NotAMatchText = "Not a valid Stumpline database.";

// What the last load read against the file's length; they differ when the length warning shows.
struct LengthCheck {
    int64_t BytesRead = 0;
    int64_t FileLength = 0;
};
LengthCheck LastLengthCheck();
