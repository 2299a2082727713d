#include "ZipArchive.h"

#include <gtest/gtest.h>
#include <zlib.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace stumpline;

namespace {

// A member as an archiver lays it out, with what its headers declare.
struct Entry {
    std::string Name;
    std::string Stream;  // the bytes as stored: raw deflate for method 8
    int Method = 0;
    uint32_t Crc = 0;
    uint32_t Declared = 0;  // the size once inflated
    uint16_t Flags = 0;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Deflated(const std::string& data)
{
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

uint32_t CrcOf(const std::string& data)
{
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

Entry Stored(const std::string& name, const std::string& data)
{
    return {name, data, 0, CrcOf(data), static_cast<uint32_t>(data.size())};
}

Entry Deflate(const std::string& name, const std::string& data)
{
    return {name, Deflated(data), 8, CrcOf(data), static_cast<uint32_t>(data.size())};
}

void Little(std::string& out, uint32_t value, int bytes)
{
    for (int k = 0; k < bytes; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

// The fields a local header and a directory entry share: version, flags, method, time, date,
// checksum, sizes and the name's length.
void Shared(std::string& out, const Entry& e)
{
    Little(out, 20, 2);
    Little(out, e.Flags, 2);
    Little(out, static_cast<uint32_t>(e.Method), 2);
    Little(out, 0, 4);
    Little(out, e.Crc, 4);
    Little(out, static_cast<uint32_t>(e.Stream.size()), 4);
    Little(out, e.Declared, 4);
    Little(out, static_cast<uint32_t>(e.Name.size()), 2);
    Little(out, 0, 2);
}

std::string ZipFile(const std::vector<Entry>& entries)
{
    std::string body, directory;
    for (const Entry& e : entries) {
        const auto offset = static_cast<uint32_t>(body.size());
        Little(body, 0x04034B50, 4);
        Shared(body, e);
        body += e.Name + e.Stream;
        Little(directory, 0x02014B50, 4);
        Little(directory, 20, 2);
        Shared(directory, e);
        for (int field : {2, 2, 2, 4}) Little(directory, 0, field);  // comment, disk, attributes
        Little(directory, offset, 4);
        directory += e.Name;
    }
    std::string end;
    Little(end, 0x06054B50, 4);
    Little(end, 0, 4);
    Little(end, static_cast<uint32_t>(entries.size()), 2);
    Little(end, static_cast<uint32_t>(entries.size()), 2);
    Little(end, static_cast<uint32_t>(directory.size()), 4);
    Little(end, static_cast<uint32_t>(body.size()), 4);
    Little(end, 0, 2);
    return body + directory + end;
}

std::string Saved(const std::string& bytes, const std::string& name)
{
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

const std::string Matches = STUMPLINE_MATCHES_DIR;

TEST(ZipArchive, ListsAndReadsRealMatchesStoredAndDeflated)
{
    const std::string t20 = ReadFile(Matches + "/t20-1239540.json");
    const std::string test = ReadFile(Matches + "/test-1249875.json");
    const std::string path = Saved(ZipFile({Stored("t20s/t20-1239540.json", t20), Deflate("../test-1249875.json", test),
                                            Deflate("README.txt", "Cricsheet\n")}),
                                   "real.zip");
    ASSERT_TRUE(LooksLikeZipArchive(path));
    ZipArchive zip;
    std::string problem;
    ASSERT_TRUE(zip.Open(path, problem)) << problem;
    std::vector<ArchiveMember> members;
    ASSERT_TRUE(zip.List(members, problem)) << problem;
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].Name, "t20s/t20-1239540.json");
    EXPECT_EQ(members[1].Name, "../test-1249875.json");
    EXPECT_EQ(members[1].Size, test.size());
    // Back to the second member first: each is read from where the directory put its data.
    for (const auto& [k, want] : std::vector<std::pair<int, std::string>>{{1, test}, {0, t20}, {2, "Cricsheet\n"}}) {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(zip.Read(members[k], 64 << 20, bytes, problem)) << problem;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), want) << members[k].Name;
    }
}

// The archive is opened once and its matches are read from it on threads at once, each whole.
TEST(ZipArchive, ReadsItsMembersOnManyThreadsAtOnce)
{
    std::vector<std::string> matches;
    std::vector<Entry> entries;
    for (const char* name : {"t20-1239540", "test-1249875", "dl-1144489", "odi-1239534"}) {
        matches.push_back(ReadFile(Matches + "/" + name + ".json"));
        entries.push_back(Deflate(std::string(name) + ".json", matches.back()));
    }
    ZipArchive zip;
    std::string problem;
    ASSERT_TRUE(zip.Open(Saved(ZipFile(entries), "threads.zip"), problem)) << problem;
    std::vector<ArchiveMember> members;
    ASSERT_TRUE(zip.List(members, problem)) << problem;
    ASSERT_EQ(members.size(), matches.size());
    std::vector<int> right(8, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < right.size(); ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                const std::size_t k = (t + static_cast<std::size_t>(round)) % members.size();
                std::vector<uint8_t> bytes;
                std::string why;
                if (zip.Read(members[k], 64 << 20, bytes, why) && std::string(bytes.begin(), bytes.end()) == matches[k])
                    ++right[t];
            }
        });
    for (std::thread& thread : threads) thread.join();
    for (int count : right) EXPECT_EQ(count, 20);
}

#ifndef _WIN32
// A batch lists every archive before it reads any: a listed archive holds no file open, and one
// that has been read for all it was kept open for holds none either, however many there are.
TEST(ZipArchive, ManyArchivesListedAtOnceHoldNoFilesOpen)
{
    const std::string match = ReadFile(Matches + "/dl-1144489.json");
    const std::string path = Saved(ZipFile({Deflate("dl-1144489.json", match)}), "many.zip");
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    std::vector<std::unique_ptr<ZipArchive>> archives;
    std::vector<ArchiveMember> members;
    std::string problem;
    for (int k = 0; k < 200 && problem.empty(); ++k) {
        archives.push_back(std::make_unique<ZipArchive>());
        std::vector<ArchiveMember> listed;
        if (archives.back()->Open(path, problem) && archives.back()->List(listed, problem)) members.push_back(listed.at(0));
    }
    std::size_t read = 0;
    for (std::size_t k = 0; k < members.size() && problem.empty(); ++k) {
        archives[k]->KeepOpenFor(1);
        std::vector<uint8_t> bytes;
        if (archives[k]->Read(members[k], 64 << 20, bytes, problem) && std::string(bytes.begin(), bytes.end()) == match)
            ++read;
    }
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(read, 200u);
}
#endif

TEST(ZipArchive, RefusesAMemberItCannotTrust)
{
    const std::string match = ReadFile(Matches + "/dl-1144489.json");
    const std::string spaces(4 << 20, ' ');
    Entry bomb = Deflate("bomb.json", spaces);
    bomb.Declared = 1024;
    bomb.Crc = CrcOf(spaces.substr(0, 1024));
    Entry wrongSum = Deflate("sum.json", match);
    wrongSum.Crc ^= 1;
    Entry huge = Deflate("huge.json", match);
    Entry bzip2 = Stored("bzip2.json", match);
    bzip2.Method = 12;
    Entry encrypted = Stored("secret.json", match);
    encrypted.Flags = 1;
    Entry cut = Deflate("cut.json", match);
    cut.Stream.resize(cut.Stream.size() / 2);
    const struct {
        Entry entry;
        uint64_t largest;
        const char* problem;
    } cases[] = {
        {bomb, 64 << 20, "it inflates past the size the archive declares for it (1024 bytes)"},
        {wrongSum, 64 << 20, "its checksum does not match: the archive's copy is damaged"},
        {huge, 1000, "it is too large to be a match"},
        {bzip2, 64 << 20, "it is compressed in a way this program does not read (method 12)"},
        {encrypted, 64 << 20, "it is encrypted"},
        {cut, 64 << 20, "its compressed data is damaged"},
    };
    for (const auto& c : cases) {
        ZipArchive zip;
        std::string problem;
        ASSERT_TRUE(zip.Open(Saved(ZipFile({c.entry}), "bad.zip"), problem)) << problem;
        std::vector<ArchiveMember> members;
        ASSERT_TRUE(zip.List(members, problem)) << problem;
        std::vector<uint8_t> bytes;
        EXPECT_FALSE(zip.Read(members.at(0), c.largest, bytes, problem)) << c.entry.Name;
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.entry.Name << ": " << problem;
        EXPECT_TRUE(bytes.empty()) << c.entry.Name;
    }
}

TEST(ZipArchive, SaysWhenAFileIsNoArchive)
{
    const std::string match = Matches + "/dl-1144489.json";
    EXPECT_FALSE(LooksLikeZipArchive(match));
    ZipArchive zip;
    std::string problem;
    EXPECT_FALSE(zip.Open(Saved("PK\x03\x04 and nothing after", "broken.zip"), problem));
    EXPECT_EQ(problem, "Not a zip archive this program can read: its directory is missing or damaged.");
}

}  // namespace
