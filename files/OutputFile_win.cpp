#include <windows.h>

#include <filesystem>
#include <system_error>

#include "OutputFile.h"
#include "ScratchFiles.h"
#include "WideText_win.h"

namespace stumpline {

namespace {

constexpr int Attempts = 100;

// What a replaced file keeps of its old self; read-only targets are refused before.
constexpr DWORD KeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

HANDLE Native(intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// A device such as NUL or a named pipe, which is written into rather than replaced.
HANDLE OpenDevice(const std::string& target)
{
    HANDLE handle = CreateFileW(Widened(target).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return handle;
    if (GetFileType(handle) == FILE_TYPE_DISK) {
        CloseHandle(handle);
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

}  // namespace

bool OutputFile::Open(const std::string& target)
{
    Discard();
    target_ = target;
    place_ = target;
    failure_ = OutputFailure::None;
    error_ = 0;
    keepMode_ = false;

    const DWORD attributes = GetFileAttributesW(Widened(target).c_str());
    // Wine would replace a read-only file where Windows refuses; both refuse here.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
        !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Fail(OutputFailure::Refused, ERROR_ACCESS_DENIED);
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        keepMode_ = true;
        mode_ = attributes & KeptAttributes;
    }
    HANDLE device = OpenDevice(target);
    if (device != INVALID_HANDLE_VALUE) {
        keepMode_ = false;
        handle_ = reinterpret_cast<intptr_t>(device);
        return true;
    }
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        StopIfAsked();
        const std::string path = PartialFileName(target, static_cast<long>(GetCurrentProcessId()), attempt);
        // Held before it exists, so that Ctrl+C cannot fall between its making and its holding;
        // shared for deletion only, so that Ctrl+C can remove it while it is being written.
        HoldScratch(path, false);
        HANDLE handle = CreateFileW(Widened(path).c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) ReleaseScratch(path);
        if (handle != INVALID_HANDLE_VALUE) {
            handle_ = reinterpret_cast<intptr_t>(handle);
            partial_ = path;
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) return Fail(OutputFailure::Create, static_cast<int>(GetLastError()));
    }
    return Fail(OutputFailure::Create, ERROR_FILE_EXISTS);
}

bool OutputFile::Write(const void* data, std::size_t size)
{
    if (handle_ == -1) return false;
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        StopIfAsked();
        const DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD put = 0;
        if (!WriteFile(Native(handle_), bytes, chunk, &put, nullptr))
            return Fail(OutputFailure::Write, static_cast<int>(GetLastError()));
        if (put == 0) return Fail(OutputFailure::Write, ERROR_DISK_FULL);
        bytes += put;
        size -= put;
    }
    return true;
}

// A rename within the folder: the target is either the old file or the whole new one. It fails,
// leaving the target alone, when the target is a folder or held open by a program that does not
// share it for deletion.
bool OutputFile::PutInPlace()
{
    if (keepMode_ && mode_ != 0) SetFileAttributesW(Widened(partial_).c_str(), mode_);
    return MoveFileExW(Widened(partial_).c_str(), Widened(place_).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool OutputFile::Commit()
{
    if (handle_ == -1) return false;
    HANDLE handle = Native(handle_);
    handle_ = -1;
    if (partial_.empty())
        return CloseHandle(handle) != 0 || Fail(OutputFailure::Write, static_cast<int>(GetLastError()));
    if (!FlushFileBuffers(handle)) {
        const DWORD error = GetLastError();
        CloseHandle(handle);
        return Fail(OutputFailure::Write, static_cast<int>(error));
    }
    // Put in place while still open (its deletion is shared), so that another run cannot take
    // it for a left one in between.
    const bool replaced = PutInPlace();
    const DWORD error = GetLastError();
    CloseHandle(handle);
    if (!replaced) return Fail(OutputFailure::Replace, static_cast<int>(error));
    ReleaseScratch(partial_);
    partial_.clear();
    return true;
}

void OutputFile::Discard()
{
    if (handle_ != -1) CloseHandle(Native(handle_));
    handle_ = -1;
    if (!partial_.empty()) {
        DeleteFileW(Widened(partial_).c_str());
        ReleaseScratch(partial_);
    }
    partial_.clear();
}

std::string OutputFile::Reason() const
{
    wchar_t text[256] = {};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        static_cast<DWORD>(error_), 0, text, 256, nullptr);
    std::string reason = Narrowed({text, length});
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    return reason.empty() ? "error " + std::to_string(error_) : reason;
}

bool SameFile(const std::string& first, const std::string& second)
{
    BY_HANDLE_FILE_INFORMATION a;
    BY_HANDLE_FILE_INFORMATION b;
    auto identify = [](const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
        HANDLE handle = CreateFileW(Widened(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return false;
        const bool ok = GetFileInformationByHandle(handle, &info) != 0;
        CloseHandle(handle);
        return ok;
    };
    return identify(first, a) && identify(second, b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

// Ctrl+C is handled on a thread of its own, where the library's folder removal may run.
void RemoveScratchPath(const char* path, bool folder)
{
    if (!folder) {
        DeleteFileW(Widened(path).c_str());
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(Widened(path), ignored);
}

long ThisProcess()
{
    return static_cast<long>(GetCurrentProcessId());
}

// Its deletion is not shared, so no later run can take the folder while this process lives; its
// files may still come and go.
intptr_t LockFolder(const std::string& path)
{
    HANDLE handle = CreateFileW(Widened(path).c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    return handle == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<intptr_t>(handle);
}

void UnlockFolder(intptr_t lock)
{
    if (lock != -1) CloseHandle(Native(lock));
}

// Opened for deletion sharing nothing, which fails while any process holds a handle to it: a
// writer its partial output, a run its scratch folder. A folder is let go of again before its
// files are removed, as it cannot be removed while a handle to it is open.
void RemoveIfUnheld(const std::string& path, bool folder)
{
    const DWORD attributes = GetFileAttributesW(Widened(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
        folder != ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0))
        return;
    const DWORD flags =
        FILE_FLAG_OPEN_REPARSE_POINT | (folder ? FILE_FLAG_BACKUP_SEMANTICS : FILE_FLAG_DELETE_ON_CLOSE);
    HANDLE handle = CreateFileW(Widened(path).c_str(), DELETE, 0, nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return;
    CloseHandle(handle);
    std::error_code ignored;
    if (folder) std::filesystem::remove_all(Widened(path), ignored);
}

// A byte that is no UTF-8 (an archive's member named in an old code page) becomes U+FFFD, where
// the library's own conversion would throw: the match is still done, under a name Windows can hold.
std::filesystem::path PathOf(const std::string& utf8)
{
    return std::filesystem::path(Widened(utf8));
}

}  // namespace stumpline
