#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "PartialFile.h"

namespace {

constexpr int Attempts = 100;

void CloseNewFile(PartialFile& file)
{
    if (file.Handle >= 0) close(static_cast<int>(file.Handle));
    file.Handle = -1;
}

}  // namespace

bool CreatePartialFile(const std::string& target, PartialFile& file)
{
    DiscardPartialFile(file);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        std::string path = PartialFileName(target, static_cast<long>(getpid()), attempt);
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            file.Handle = fd;
            file.Path = path;
            file.Target = target;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool WritePartialFile(PartialFile& file, const void* data, std::size_t size)
{
    if (file.Handle < 0) return false;
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t put = write(static_cast<int>(file.Handle), bytes, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

bool CommitPartialFile(PartialFile& file)
{
    if (file.Handle < 0) return false;
    // On disk before it replaces anything, so a crash cannot leave an empty workbook behind.
    bool ok = fsync(static_cast<int>(file.Handle)) == 0;
    ok = close(static_cast<int>(file.Handle)) == 0 && ok;
    file.Handle = -1;
    if (ok) ok = std::rename(file.Path.c_str(), file.Target.c_str()) == 0;
    if (!ok) std::remove(file.Path.c_str());
    file.Path.clear();
    return ok;
}

void DiscardPartialFile(PartialFile& file)
{
    if (file.Handle < 0) return;
    CloseNewFile(file);
    std::remove(file.Path.c_str());
    file.Path.clear();
}
