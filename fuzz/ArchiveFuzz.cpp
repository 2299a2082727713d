// Any bytes at all as a zip archive: its directory listed and every member read, within the
// largest size a match may have, without touching memory outside what was read.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ZipArchive.h"

using namespace stumpline;

namespace {

// minizip reads archives by name: the bytes go to a file of this process's own, removed at the end.
struct Scratch {
    std::string Path = "/tmp/archive-fuzz-" + std::to_string(getpid()) + ".zip";
    ~Scratch() { std::remove(Path.c_str()); }
};

const std::string& ScratchPath()
{
    static const Scratch scratch;
    return scratch.Path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* file = std::fopen(ScratchPath().c_str(), "wb");
    if (file == nullptr) return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    std::fclose(file);
    if (!written) return 0;
    ZipArchive zip;
    std::vector<ArchiveMember> members;
    std::string problem;
    if (zip.Open(ScratchPath(), problem)) zip.List(members, problem);
    for (const ArchiveMember& member : members) {
        std::vector<uint8_t> bytes;
        if (zip.Read(member, 1 << 20, bytes, problem) && bytes.size() != member.Size) __builtin_trap();
    }
    return 0;
}
