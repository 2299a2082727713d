#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "OutputFile.h"

namespace {

constexpr int Attempts = 100;
constexpr int MostLinks = 40;  // the kernel's own limit on links in a row

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The file a chain of symbolic links ends at, which need not exist yet. The links stay: the
// file they name is the one replaced.
std::string FollowLinks(std::string path)
{
    for (int hop = 0; hop < MostLinks; ++hop) {
        struct stat info;
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        char link[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), link, sizeof link - 1);
        if (length < 0) return path;
        const std::string to(link, static_cast<std::size_t>(length));
        path = !to.empty() && to.front() == '/' ? to : FolderOf(path) + to;
    }
    return path;
}

}  // namespace

bool OutputFile::Open(const std::string& target)
{
    Discard();
    target_ = target;
    failure_ = OutputFailure::None;
    error_ = 0;
    keepMode_ = false;
    place_ = FollowLinks(target);

    struct stat info;
    const bool exists = stat(place_.c_str(), &info) == 0;
    // Devices and FIFOs are written into: replacing /dev/null with a file would break the system.
    if (exists && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        const int fd = open(place_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return Fail(OutputFailure::Create, errno);
        handle_ = fd;
        return true;
    }
    if (exists && S_ISREG(info.st_mode)) {
        if (access(place_.c_str(), W_OK) != 0) return Fail(OutputFailure::Refused, errno);
        keepMode_ = true;
        mode_ = info.st_mode & 07777;
    }
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const std::string path = PartialFileName(place_, static_cast<long>(getpid()), attempt);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            handle_ = fd;
            partial_ = path;
            return true;
        }
        if (errno != EEXIST) return Fail(OutputFailure::Create, errno);
    }
    return Fail(OutputFailure::Create, EEXIST);
}

bool OutputFile::Write(const void* data, std::size_t size)
{
    if (handle_ == -1) return false;
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = write(static_cast<int>(handle_), bytes, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return Fail(OutputFailure::Write, put < 0 ? errno : ENOSPC);
        bytes += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

bool OutputFile::Commit()
{
    if (handle_ == -1) return false;
    const int fd = static_cast<int>(handle_);
    if (partial_.empty()) {
        handle_ = -1;
        return close(fd) == 0 || Fail(OutputFailure::Write, errno);
    }
    if (keepMode_ && fchmod(fd, static_cast<mode_t>(mode_)) != 0) return Fail(OutputFailure::Write, errno);
    // On disk before it replaces anything, so a crash cannot leave an empty file behind; a full
    // disk may show only here.
    if (fsync(fd) != 0) return Fail(OutputFailure::Write, errno);
    handle_ = -1;
    if (close(fd) != 0) return Fail(OutputFailure::Write, errno);
    if (std::rename(partial_.c_str(), place_.c_str()) != 0) return Fail(OutputFailure::Replace, errno);
    partial_.clear();
    return true;
}

void OutputFile::Discard()
{
    if (handle_ != -1) close(static_cast<int>(handle_));
    handle_ = -1;
    if (!partial_.empty()) std::remove(partial_.c_str());
    partial_.clear();
}

std::string OutputFile::Reason() const
{
    return std::strerror(error_);
}

bool SameFile(const std::string& first, const std::string& second)
{
    struct stat a;
    struct stat b;
    return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}
