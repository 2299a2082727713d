#include "ZipArchive.h"

#include <unzip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace stumpline {

namespace {

constexpr int Stored = 0;
constexpr int Deflated = Z_DEFLATED;
constexpr unsigned long EncryptedFlag = 1;

// Compressed bytes are fed to inflate in pieces of this size, so a member costs its own size only.
constexpr std::size_t Piece = 64 * 1024;

struct MemberHeader {
    unz_file_info64 Info{};
    bool Found = false;
};

MemberHeader GoTo(unzFile zip, const ArchiveMember& member)
{
    MemberHeader header;
    const unz64_file_pos place{member.DirectoryPlace, member.Number};
    header.Found = unzGoToFilePos64(zip, &place) == UNZ_OK &&
                   unzGetCurrentFileInfo64(zip, &header.Info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK;
    return header;
}

// Inflates the raw deflate stream of the open member into `bytes`, which holds its declared size.
bool Inflate(unzFile zip, std::vector<uint8_t>& bytes, std::string& problem)
{
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        problem = "cannot start inflating it";
        return false;
    }
    // One byte more than declared is room to find out that it does not end where it says.
    bytes.resize(bytes.size() + 1);
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(bytes.size());
    std::array<uint8_t, Piece> piece;
    int state = Z_OK;
    while (state == Z_OK) {
        const int got = unzReadCurrentFile(zip, piece.data(), static_cast<unsigned>(piece.size()));
        if (got <= 0) break;
        stream.next_in = piece.data();
        stream.avail_in = static_cast<uInt>(got);
        while (state == Z_OK && stream.avail_in > 0 && stream.avail_out > 0) state = inflate(&stream, Z_NO_FLUSH);
        if (state == Z_OK && stream.avail_out == 0) state = Z_BUF_ERROR;
    }
    const uint64_t inflated = stream.total_out;
    inflateEnd(&stream);
    bytes.pop_back();
    if (inflated > bytes.size())
        problem = "it inflates past the size the archive declares for it (" + std::to_string(bytes.size()) + " bytes)";
    else if (state != Z_STREAM_END || inflated != bytes.size())
        problem = "its compressed data is damaged";
    return problem.empty();
}

bool ReadStored(unzFile zip, std::vector<uint8_t>& bytes, std::string& problem)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t want = std::min(Piece, bytes.size() - done);
        const int got = unzReadCurrentFile(zip, bytes.data() + done, static_cast<unsigned>(want));
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    if (done != bytes.size()) problem = "it is shorter than the archive declares";
    return problem.empty();
}

// Where the current member's compressed data starts, found from its local header; 0 when that
// header cannot be read (reading the member then says so).
uint64_t DataStart(unzFile zip)
{
    if (unzOpenCurrentFile2(zip, nullptr, nullptr, 1) != UNZ_OK) return 0;
    const uint64_t start = unzGetCurrentFileZStreamPos64(zip);
    unzCloseCurrentFile(zip);
    return start;
}

// Marks each member whose data overlaps an earlier one's in the file: each of them would inflate
// the same bytes again.
void MarkSharedData(std::vector<ArchiveMember>& members)
{
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < members.size(); ++k)
        if (members[k].DataStart != 0 && members[k].DataSize != 0) order.push_back(k);
    std::sort(order.begin(), order.end(), [&members](std::size_t a, std::size_t b) {
        return members[a].DataStart != members[b].DataStart ? members[a].DataStart < members[b].DataStart : a < b;
    });
    std::size_t reaching = members.size();  // of those placed so far, the one whose data reaches furthest
    for (std::size_t k : order) {
        const ArchiveMember& member = members[k];
        if (reaching != members.size()) {
            const ArchiveMember& before = members[reaching];
            if (member.DataStart < before.DataStart + before.DataSize) {
                ArchiveMember& later = k > reaching ? members[k] : members[reaching];
                later.SharesDataWith = k > reaching ? before.Name : member.Name;
            }
            if (member.DataStart + member.DataSize <= before.DataStart + before.DataSize) continue;
        }
        reaching = k;
    }
}

}  // namespace

bool LooksLikeZipArchive(const std::string& path)
{
    // Only a file is looked into: the first bytes of a pipe, once read, are gone for its reader.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    char start[4] = {};
    if (!in.read(start, sizeof start)) return false;
    const bool member = start[2] == '\3' && start[3] == '\4';
    const bool empty = start[2] == '\5' && start[3] == '\6';
    return start[0] == 'P' && start[1] == 'K' && (member || empty);
}

ZipArchive::~ZipArchive()
{
    if (zip_ != nullptr) unzClose(zip_);
}

bool ZipArchive::Open(const std::string& path, std::string& problem)
{
    zip_ = unzOpen64(path.c_str());
    if (zip_ == nullptr) problem = "Not a zip archive this program can read: its directory is missing or damaged.";
    return zip_ != nullptr;
}

bool ZipArchive::List(std::vector<ArchiveMember>& members, std::string& problem)
{
    int state = unzGoToFirstFile(zip_);
    while (state == UNZ_OK) {
        unz_file_info64 info{};
        std::array<char, 4096> name{};
        unz64_file_pos place{};
        if (unzGetCurrentFileInfo64(zip_, &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzGetFilePos64(zip_, &place) != UNZ_OK)
            break;
        // The name stops at a NUL byte, as the file systems that get it would stop it.
        members.push_back({std::string(name.data()),
                           info.uncompressed_size,
                           place.pos_in_zip_directory,
                           place.num_of_file,
                           DataStart(zip_),
                           info.compressed_size,
                           {}});
        state = unzGoToNextFile(zip_);
    }
    MarkSharedData(members);
    if (state == UNZ_END_OF_LIST_OF_FILE) return true;
    problem = "The archive's directory is damaged after " + std::to_string(members.size()) + " members.";
    return false;
}

bool ZipArchive::Read(const ArchiveMember& member, uint64_t largest, std::vector<uint8_t>& bytes, std::string& problem)
{
    bytes.clear();
    const MemberHeader header = GoTo(zip_, member);
    const int method = static_cast<int>(header.Info.compression_method);
    if (!header.Found)
        problem = "its entry in the archive's directory is damaged";
    else if (header.Info.uncompressed_size > largest)
        problem = "it is too large to be a match (" + std::to_string(header.Info.uncompressed_size) + " bytes)";
    else if (header.Info.flag & EncryptedFlag)
        problem = "it is encrypted";
    else if (method != Stored && method != Deflated)
        problem = "it is compressed in a way this program does not read (method " + std::to_string(method) + ")";
    if (!problem.empty()) return false;

    if (unzOpenCurrentFile2(zip_, nullptr, nullptr, 1) != UNZ_OK) {
        problem = "its local header is damaged";
        return false;
    }
    bytes.resize(static_cast<std::size_t>(header.Info.uncompressed_size));
    const bool read = method == Stored ? ReadStored(zip_, bytes, problem) : Inflate(zip_, bytes, problem);
    unzCloseCurrentFile(zip_);
    if (read && crc32(0, bytes.data(), static_cast<uInt>(bytes.size())) != header.Info.crc)
        problem = "its checksum does not match: the archive's copy is damaged";
    if (problem.empty()) return true;
    bytes.clear();
    return false;
}

}  // namespace stumpline
