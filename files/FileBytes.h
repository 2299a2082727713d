#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <stumpline/MatchFileKind.h>

namespace stumpline {

// True when a normal file (not a folder) of that name exists.
bool NormalFileExists(const std::string& path);

// The file's length in bytes, or -1 when it cannot be told.
int64_t FileLength(const std::string& path);

// How reading a match file went.
enum class ReadOutcome {
    Read,
    Missing,   // no file of that name
    TooLarge,  // over MaxMatchFileBytes: Length says how large, as far as it was read
    Failed,    // the system's words for it in Reason ("Permission denied", "File name too long")
};

struct FileRead {
    ReadOutcome Outcome = ReadOutcome::Failed;
    int64_t Length = 0;
    std::string Reason;
};

// Reads a match whole: a normal file in one go, or a FIFO, a device or standard input to its end,
// never more than a byte past MaxMatchFileBytes (enough to refuse it). A file is opened for reading
// with others denied writing, so a file on read-only media opens and one that another program is
// writing is refused.
FileRead ReadMatchFile(const std::string& path, std::vector<uint8_t>& bytes);
FileRead ReadStandardInput(std::vector<uint8_t>& bytes);

// The same for a normal file only: false when it cannot be opened or read, or is too large.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);

}  // namespace stumpline
