#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "FileBytes.h"

namespace stumpline {

namespace {

FileRead Failed(int error)
{
    FileRead read;
    read.Outcome = error == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
    read.Reason = std::strerror(error);
    return read;
}

FileRead TooLarge(int64_t length)
{
    FileRead read;
    read.Outcome = ReadOutcome::TooLarge;
    read.Length = length;
    return read;
}

// Reads `fd` to its end into `bytes`, sized for a file of `expected` bytes, which may yet grow or
// shrink; a byte past the limit ends it.
FileRead ReadToEnd(int fd, std::size_t expected, std::vector<uint8_t>& bytes)
{
    constexpr std::size_t Piece = 64 * 1024;
    constexpr auto Most = static_cast<std::size_t>(MaxMatchFileBytes);
    bytes.resize(expected);
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(std::min(done + Piece, Most + 1));
        const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Failed(errno);
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
        if (done > Most) return TooLarge(static_cast<int64_t>(done));
    }
    bytes.resize(done);
    FileRead read;
    read.Outcome = ReadOutcome::Read;
    read.Length = static_cast<int64_t>(done);
    return read;
}

}  // namespace

bool NormalFileExists(const std::string& path)
{
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

int64_t FileLength(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? static_cast<int64_t>(info.st_size) : -1;
}

// Linux has no share modes: another writer cannot be shut out, so the file is simply read. A FIFO
// waits here for its writer, as any reader of one does.
FileRead ReadMatchFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    if (path.empty()) return Failed(ENOENT);
    const int fd = open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Failed(errno);
    struct stat info;
    FileRead read;
    if (fstat(fd, &info) != 0)
        read = Failed(errno);
    else if (S_ISDIR(info.st_mode))
        read = Failed(EISDIR);
    else if (S_ISREG(info.st_mode) && info.st_size > MaxMatchFileBytes)
        read = TooLarge(static_cast<int64_t>(info.st_size));
    else
        read = ReadToEnd(fd, S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0, bytes);
    close(fd);
    if (read.Outcome != ReadOutcome::Read) bytes.clear();
    return read;
}

FileRead ReadStandardInput(std::vector<uint8_t>& bytes)
{
    bytes.clear();
    FileRead read = ReadToEnd(STDIN_FILENO, 0, bytes);
    if (read.Outcome != ReadOutcome::Read) bytes.clear();
    return read;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    return NormalFileExists(path) && ReadMatchFile(path, bytes).Outcome == ReadOutcome::Read;
}

}  // namespace stumpline
