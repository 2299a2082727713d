#include "FileBytes.h"

#include <sys/stat.h>

#include <cstdio>

namespace stumpline {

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

// Linux has no share modes: another writer cannot be shut out, so the file is simply read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    struct stat info;
    bool ok = fstat(fileno(file), &info) == 0 && info.st_size <= MaxMatchFileBytes;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        ok = !std::ferror(file);
    }
    std::fclose(file);
    return ok;
}

}  // namespace stumpline
