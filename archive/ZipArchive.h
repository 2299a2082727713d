#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stumpline {

struct ArchiveFile;

// One file in a zip archive, as its central directory lists it.
struct ArchiveMember {
    std::string Name;   // as stored, folders and all: "1384410.json", "t20s/1384410.json", "../x.json"
    uint64_t Size = 0;  // the size the directory declares once inflated
    // How it is stored, as the directory declares it: the compression method (0 stored, 8
    // deflated), whether it is encrypted, and the checksum of its bytes.
    int Method = 0;
    bool Encrypted = false;
    uint32_t Crc = 0;
    // Where its compressed data lies in the archive's file; a start of 0 when its local header
    // cannot be read.
    uint64_t DataStart = 0;
    uint64_t DataSize = 0;
    // The name of an earlier member whose data overlaps this one's, as no archive maker writes but a
    // zip bomb does (many members inflating one large one); empty when it has data of its own.
    std::string SharesDataWith;
};

// True when the file is a normal file that starts as a zip archive does (a local file header, or the
// end of an empty one).
bool LooksLikeZipArchive(const std::string& path);

// A zip archive read one member at a time: the directory is read once, and a member is inflated
// into memory only when asked for, never past the size the directory declares for it. Its file is
// open while the directory is listed, and again from the first member read until the reads it is
// kept open for are done (or while any member is being read): one open serves all the matches a
// batch takes from it, and a batch that lists many archives holds open only those it is reading.
class ZipArchive {
public:
    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // False, with the reason, when the file is no zip archive that can be read.
    bool Open(const std::string& path, std::string& problem);

    // Every member, folders included, in the order of the directory, each that shares its data
    // with an earlier one marked; once, before any member is read. False, with the reason, when the
    // directory is damaged; the members before the damage are listed.
    bool List(std::vector<ArchiveMember>& members, std::string& problem);

    // Keeps the file open, from the first member read, until this many have been read.
    void KeepOpenFor(std::size_t reads);

    // The bytes of a member as List gave it, checked against its size and checksum. False, with the
    // reason, when it is larger than `largest`, damaged, encrypted, stored in a way this reader does
    // not know, inflates past its declared size, or when the archive's file cannot be opened again.
    // Members may be read on many threads at once.
    bool Read(const ArchiveMember& member, uint64_t largest, std::vector<uint8_t>& bytes, std::string& problem) const;

private:
    std::unique_ptr<ArchiveFile> file_;  // the archive's file, for the directory and the members alike
    void* zip_ = nullptr;                // minizip's unzFile, reading the directory through file_ until listed
};

}  // namespace stumpline
