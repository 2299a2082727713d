#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "OutputFile.h"
#include "ScratchFiles.h"

namespace stumpline {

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

// Locks a file or folder just made for as long as the process keeps `fd` open, and tells whether
// `path` still names it: a later run may have taken it for a left one before it was locked.
bool LockedStill(int fd, const std::string& path)
{
    struct stat held;
    struct stat named;
    return flock(fd, LOCK_EX) == 0 && fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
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
        // Held before it exists, so that no interruption falls between its making and its holding;
        // the name has this process's number in it, so no other process's file is held.
        HoldScratch(path, false);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        const int error = errno;
        if (fd >= 0 && LockedStill(fd, path)) {
            handle_ = fd;
            partial_ = path;
            return true;
        }
        if (fd >= 0) close(fd);
        ReleaseScratch(path);
        if (fd < 0 && error != EEXIST) return Fail(OutputFailure::Create, error);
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
    // Put in place while still open, and so still locked: another run must not take it for a
    // left one in between. Its bytes are on disk already; a close that fails still says so.
    const bool replaced = std::rename(partial_.c_str(), place_.c_str()) == 0;
    const int error = errno;
    handle_ = -1;
    const bool closed = close(fd) == 0;
    if (!replaced) return Fail(OutputFailure::Replace, error);
    if (!closed) return Fail(OutputFailure::Write, errno);
    ReleaseScratch(partial_);
    partial_.clear();
    return true;
}

void OutputFile::Discard()
{
    if (handle_ != -1) close(static_cast<int>(handle_));
    handle_ = -1;
    if (!partial_.empty()) {
        std::remove(partial_.c_str());
        ReleaseScratch(partial_);
    }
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

#ifdef __EMSCRIPTEN__
// No signal reaches the core in a web page, so the folder is read as any other.
void RemoveScratchPath(const char* path, bool folder)
{
    std::error_code ignored;
    folder ? std::filesystem::remove_all(path, ignored) : std::filesystem::remove(path, ignored);
}
#else
// Reads the folder with the bare system call: a signal may have come in the middle of malloc,
// which opendir would call.
void RemoveScratchPath(const char* path, bool folder)
{
    if (!folder) {
        unlink(path);
        return;
    }
    const int fd = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        alignas(dirent64) char entries[4096];
        for (ssize_t got; (got = getdents64(fd, entries, sizeof entries)) > 0;)
            for (ssize_t at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                const bool self = std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0;
                if (!self) unlinkat(fd, entry->d_name, 0);
                at += entry->d_reclen;
            }
        close(fd);
    }
    rmdir(path);
}
#endif

long ThisProcess()
{
    return static_cast<long>(getpid());
}

intptr_t LockFolder(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    if (LockedStill(fd, path)) return fd;
    close(fd);
    return -1;
}

void UnlockFolder(intptr_t lock)
{
    if (lock != -1) close(static_cast<int>(lock));
}

// A writer holds its partial output, and a run its scratch folder, locked while it lives; on a
// machine sharing the folder too. The lock is taken here, so that the writer finds its file gone
// rather than lose it while it writes.
void RemoveIfUnheld(const std::string& path, bool folder)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return;
    struct stat info;
    const bool kind = fstat(fd, &info) == 0 && (folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode));
    // Locked, and still the file of that name: a writer may have put it in place meanwhile, and
    // the name be another's new partial.
    struct stat named;
    if (kind && info.st_uid == getuid() && flock(fd, LOCK_EX | LOCK_NB) == 0 && lstat(path.c_str(), &named) == 0 &&
        named.st_dev == info.st_dev && named.st_ino == info.st_ino) {
        std::error_code ignored;
        folder ? std::filesystem::remove_all(path, ignored) : std::filesystem::remove(path, ignored);
    }
    close(fd);
}

std::filesystem::path PathOf(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace stumpline
