#include "ZipArchive.h"

#include <unzip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace stumpline {

// The archive's file, read without a buffer of its own: every read is a piece of a member's
// compressed data, or a window of the directory. It is open while the directory is listed, and
// from the first member's read until the reads it is kept for are done, or while any is being read.
struct ArchiveFile {
    ArchiveFile() { In.rdbuf()->pubsetbuf(nullptr, 0); }

    std::string Path;
    std::mutex Lock;  // one reader at a time: a read is a seek and a read of the one stream
    std::ifstream In;
    uint64_t Size = 0;
    int Reading = 0;             // members being read now
    std::size_t KeptFor = 0;     // reads the file is kept open for from the first
    std::size_t ReadsDone = 0;

    // minizip reads the directory and the local headers a few bytes at a time, at its own place
    // in the file: from a window of it read at once.
    uint64_t Place = 0;
    uint64_t WindowStart = 0;
    std::vector<uint8_t> Window;

    // False, with the system's reason, when the file cannot be opened again for a member.
    bool StartReading(std::string& problem)
    {
        const std::lock_guard<std::mutex> hold(Lock);
        if (!In.is_open()) In.open(Path, std::ios::binary);
        if (!In.is_open()) {
            problem = "the archive cannot be opened again (" + std::generic_category().message(errno) + ")";
            return false;
        }
        ++Reading;
        return true;
    }

    void StopReading()
    {
        const std::lock_guard<std::mutex> hold(Lock);
        ++ReadsDone;
        if (--Reading == 0 && ReadsDone >= KeptFor) In.close();
    }

    // Up to `size` bytes from `at`, fewer where the file ends.
    std::size_t ReadAt(uint64_t at, uint8_t* into, std::size_t size)
    {
        const std::lock_guard<std::mutex> hold(Lock);
        In.clear();
        if (!In.seekg(static_cast<std::streamoff>(at))) return 0;
        In.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(size));
        return static_cast<std::size_t>(In.gcount());
    }

    // Up to `size` bytes from the place, which moves past them.
    std::size_t ReadOn(uint8_t* into, std::size_t size);
};

namespace {

// Holds the archive's file open while one member is read from it.
class OpenWhileReading {
public:
    OpenWhileReading(ArchiveFile& file, std::string& problem) : file_(file), open_(file.StartReading(problem)) {}
    ~OpenWhileReading()
    {
        if (open_) file_.StopReading();
    }
    OpenWhileReading(const OpenWhileReading&) = delete;
    OpenWhileReading& operator=(const OpenWhileReading&) = delete;

    bool Open() const { return open_; }

private:
    ArchiveFile& file_;
    bool open_;
};

constexpr int Stored = 0;
constexpr int Deflated = Z_DEFLATED;
constexpr unsigned long EncryptedFlag = 1;

// Compressed bytes are fed to inflate in pieces of this size, so a member costs its own size only.
constexpr std::size_t Piece = 64 * 1024;

// A window as large as a stdio buffer holds many of the directory's entries.
constexpr std::size_t WindowSize = 8192;

}  // namespace

std::size_t ArchiveFile::ReadOn(uint8_t* into, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        if (Place < WindowStart || Place >= WindowStart + Window.size()) {
            Window.resize(WindowSize);
            Window.resize(ReadAt(Place, Window.data(), WindowSize));
            WindowStart = Place;
            if (Window.empty()) break;
        }
        const auto from = static_cast<std::size_t>(Place - WindowStart);
        const std::size_t part = std::min(size - done, Window.size() - from);
        std::memcpy(into + done, Window.data() + from, part);
        done += part;
        Place += part;
    }
    return done;
}

namespace {

// minizip's file functions, over the archive's one open file; the file is listed before any member
// is read, so the directory is read alone.
ArchiveFile& FileOf(voidpf stream)
{
    return *static_cast<ArchiveFile*>(stream);
}

voidpf ZCALLBACK OpenArchiveFile(voidpf opaque, const void*, int)
{
    return opaque;
}

uLong ZCALLBACK ReadArchiveFile(voidpf, voidpf stream, void* into, uLong size)
{
    return static_cast<uLong>(FileOf(stream).ReadOn(static_cast<uint8_t*>(into), size));
}

uLong ZCALLBACK WriteArchiveFile(voidpf, voidpf, const void*, uLong)
{
    return 0;
}

ZPOS64_T ZCALLBACK TellArchiveFile(voidpf, voidpf stream)
{
    return FileOf(stream).Place;
}

long ZCALLBACK SeekArchiveFile(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    ArchiveFile& file = FileOf(stream);
    const uint64_t from = origin == ZLIB_FILEFUNC_SEEK_CUR ? file.Place : origin == ZLIB_FILEFUNC_SEEK_END ? file.Size : 0;
    file.Place = from + offset;
    return 0;
}

// The file stays open for the members after minizip is done with the directory.
int ZCALLBACK CloseArchiveFile(voidpf, voidpf)
{
    return 0;
}

int ZCALLBACK ArchiveFileError(voidpf, voidpf stream)
{
    return FileOf(stream).In.bad() ? 1 : 0;
}

// A member's compressed data, read from the archive's file piece by piece.
struct CompressedData {
    ArchiveFile& File;
    uint64_t Start = 0;
    uint64_t Size = 0;
    uint64_t Done = 0;

    // The next bytes of it, at most `most`; 0 at its end or where the file ends early.
    std::size_t Next(uint8_t* into, std::size_t most)
    {
        const std::size_t want = static_cast<std::size_t>(std::min<uint64_t>(most, Size - Done));
        const std::size_t got = want == 0 ? 0 : File.ReadAt(Start + Done, into, want);
        Done += got;
        return got;
    }
};

// Inflates the raw deflate stream of the member into `bytes`, which holds its declared size.
bool Inflate(CompressedData& data, std::vector<uint8_t>& bytes, std::string& problem)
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
        const std::size_t got = data.Next(piece.data(), piece.size());
        if (got == 0) break;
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

bool ReadStored(CompressedData& data, std::vector<uint8_t>& bytes, std::string& problem)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t got = data.Next(bytes.data() + done, std::min(Piece, bytes.size() - done));
        if (got == 0) break;
        done += got;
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

ZipArchive::ZipArchive() : file_(std::make_unique<ArchiveFile>()) {}

ZipArchive::~ZipArchive()
{
    if (zip_ != nullptr) unzClose(zip_);
}

bool ZipArchive::Open(const std::string& path, std::string& problem)
{
    file_->Path = path;
    file_->In.open(path, std::ios::binary);
    if (file_->In.seekg(0, std::ios::end)) file_->Size = static_cast<uint64_t>(file_->In.tellg());
    zlib_filefunc64_def functions{OpenArchiveFile, ReadArchiveFile,  WriteArchiveFile, TellArchiveFile,
                                  SeekArchiveFile, CloseArchiveFile, ArchiveFileError, file_.get()};
    if (file_->In.is_open()) zip_ = unzOpen2_64(path.c_str(), &functions);
    if (zip_ == nullptr) problem = "Not a zip archive this program can read: its directory is missing or damaged.";
    return zip_ != nullptr;
}

bool ZipArchive::List(std::vector<ArchiveMember>& members, std::string& problem)
{
    int state = unzGoToFirstFile(zip_);
    while (state == UNZ_OK) {
        unz_file_info64 info{};
        std::array<char, 4096> name{};
        if (unzGetCurrentFileInfo64(zip_, &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        // The name stops at a NUL byte, as the file systems that get it would stop it.
        members.push_back({std::string(name.data()),
                           info.uncompressed_size,
                           static_cast<int>(info.compression_method),
                           (info.flag & EncryptedFlag) != 0,
                           static_cast<uint32_t>(info.crc),
                           DataStart(zip_),
                           info.compressed_size,
                           {}});
        state = unzGoToNextFile(zip_);
    }
    MarkSharedData(members);
    // The members are read from the directory's copy in `members`; the file is let go until then.
    unzClose(zip_);
    zip_ = nullptr;
    file_->In.close();
    if (state == UNZ_END_OF_LIST_OF_FILE) return true;
    problem = "The archive's directory is damaged after " + std::to_string(members.size()) + " members.";
    return false;
}

void ZipArchive::KeepOpenFor(std::size_t reads)
{
    const std::lock_guard<std::mutex> hold(file_->Lock);
    file_->KeptFor = reads;
}

bool ZipArchive::Read(const ArchiveMember& member, uint64_t largest, std::vector<uint8_t>& bytes,
                      std::string& problem) const
{
    bytes.clear();
    if (member.Size > largest)
        problem = "it is too large to be a match (" + std::to_string(member.Size) + " bytes)";
    else if (member.Encrypted)
        problem = "it is encrypted";
    else if (member.Method != Stored && member.Method != Deflated)
        problem = "it is compressed in a way this program does not read (method " + std::to_string(member.Method) + ")";
    else if (member.DataStart == 0)
        problem = "its local header is damaged";
    if (!problem.empty()) return false;

    const OpenWhileReading reading(*file_, problem);
    if (!reading.Open()) return false;
    bytes.resize(static_cast<std::size_t>(member.Size));
    CompressedData data{*file_, member.DataStart, member.DataSize};
    const bool read = member.Method == Stored ? ReadStored(data, bytes, problem) : Inflate(data, bytes, problem);
    if (read && crc32(0, bytes.data(), static_cast<uInt>(bytes.size())) != member.Crc)
        problem = "its checksum does not match: the archive's copy is damaged";
    if (problem.empty()) return true;
    bytes.clear();
    return false;
}

}  // namespace stumpline
