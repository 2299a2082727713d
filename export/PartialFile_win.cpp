#include <windows.h>

#include "PartialFile.h"

namespace {

constexpr int Attempts = 100;

HANDLE Native(const PartialFile& file)
{
    return reinterpret_cast<HANDLE>(file.Handle);
}

// A rename within the folder: the target is either the old file or the whole new one. It fails,
// leaving the target alone, when the target is read-only, a folder, or held open by a program
// that does not share it for deletion.
bool PutInPlace(const std::string& from, const std::string& to)
{
    // Wine would replace a read-only file where Windows refuses; both refuse here.
    DWORD attributes = GetFileAttributesA(to.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return false;
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

bool CreatePartialFile(const std::string& target, PartialFile& file)
{
    DiscardPartialFile(file);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        std::string path = PartialFileName(target, static_cast<long>(GetCurrentProcessId()), attempt);
        HANDLE handle = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            file.Handle = reinterpret_cast<intptr_t>(handle);
            file.Path = path;
            file.Target = target;
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
}

bool WritePartialFile(PartialFile& file, const void* data, std::size_t size)
{
    if (file.Handle == -1) return false;
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD put = 0;
        if (!WriteFile(Native(file), bytes, chunk, &put, nullptr) || put == 0) return false;
        bytes += put;
        size -= put;
    }
    return true;
}

bool CommitPartialFile(PartialFile& file)
{
    if (file.Handle == -1) return false;
    bool ok = FlushFileBuffers(Native(file)) != 0;
    ok = CloseHandle(Native(file)) != 0 && ok;
    file.Handle = -1;
    if (ok) ok = PutInPlace(file.Path, file.Target);
    if (!ok) DeleteFileA(file.Path.c_str());
    file.Path.clear();
    return ok;
}

void DiscardPartialFile(PartialFile& file)
{
    if (file.Handle == -1) return;
    CloseHandle(Native(file));
    file.Handle = -1;
    DeleteFileA(file.Path.c_str());
    file.Path.clear();
}
