#include <windows.h>

#include <algorithm>

#include "FileBytes.h"
#include "WideText_win.h"

namespace stumpline {

namespace {

// The system's words for an error, without the full stop and line break it ends them with.
std::string SystemWords(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string words = length > 0 ? Narrowed({text, length}) : "error " + std::to_string(error);
    LocalFree(text);
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == '.')) words.pop_back();
    return words;
}

FileRead Failed(DWORD error)
{
    FileRead read;
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    read.Outcome = missing ? ReadOutcome::Missing : ReadOutcome::Failed;
    read.Reason = SystemWords(error);
    return read;
}

FileRead TooLarge(int64_t length)
{
    FileRead read;
    read.Outcome = ReadOutcome::TooLarge;
    read.Length = length;
    return read;
}

// Reads `file` to its end into `bytes`, sized for a file of `expected` bytes; a byte past the
// limit ends it. A pipe's writer closing it is its end.
FileRead ReadToEnd(HANDLE file, std::size_t expected, std::vector<uint8_t>& bytes)
{
    constexpr std::size_t Piece = 64 * 1024;
    constexpr auto Most = static_cast<std::size_t>(MaxMatchFileBytes);
    bytes.resize(expected);
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(std::min(done + Piece, Most + 1));
        DWORD got = 0;
        if (!ReadFile(file, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &got, nullptr)) {
            const DWORD error = GetLastError();
            if (error == ERROR_BROKEN_PIPE) break;
            return Failed(error);
        }
        if (got == 0) break;
        done += got;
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
    if (path.empty()) return false;
    DWORD attributes = GetFileAttributesW(Widened(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int64_t FileLength(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(Widened(path).c_str(), GetFileExInfoStandard, &data)) return -1;
    return (static_cast<int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

FileRead ReadMatchFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    if (path.empty()) return Failed(ERROR_FILE_NOT_FOUND);
    const DWORD attributes = GetFileAttributesW(Widened(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Failed(ERROR_DIRECTORY);
    HANDLE file = CreateFileW(Widened(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return Failed(GetLastError());
    FileRead read;
    LARGE_INTEGER size{};
    const bool disk = GetFileType(file) == FILE_TYPE_DISK;
    if (disk && !GetFileSizeEx(file, &size))
        read = Failed(GetLastError());
    else if (size.QuadPart > MaxMatchFileBytes)
        read = TooLarge(size.QuadPart);
    else
        read = ReadToEnd(file, static_cast<std::size_t>(size.QuadPart), bytes);
    CloseHandle(file);
    if (read.Outcome != ReadOutcome::Read) bytes.clear();
    return read;
}

FileRead ReadStandardInput(std::vector<uint8_t>& bytes)
{
    bytes.clear();
    FileRead read = ReadToEnd(GetStdHandle(STD_INPUT_HANDLE), 0, bytes);
    if (read.Outcome != ReadOutcome::Read) bytes.clear();
    return read;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    return NormalFileExists(path) && ReadMatchFile(path, bytes).Outcome == ReadOutcome::Read;
}

}  // namespace stumpline
