#include "FuzzFile.h"

#include <unistd.h>

#include <cstdio>

#include "OpenMatchFile.h"

std::string FuzzOutputPath(const char* ending)
{
    return "/tmp/stumpline-fuzz-" + std::to_string(getpid()) + ending;
}

bool LoadFuzzedMatch(const uint8_t* data, size_t size)
{
    static const std::string path = FuzzOutputPath(".pdb");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    return OpenMatchFile(path).Opened();
}
