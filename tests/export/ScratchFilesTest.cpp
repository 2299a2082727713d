#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ExportFixture.h"
#include "OutputFile.h"
#include "PrivateFolder.h"
#include "ScratchFiles.h"

using namespace stumpline;

namespace fs = std::filesystem;

// What an interrupted run removes: a workbook's scratch folder with whatever is in it, a partial
// output being written; not an output put in place, not the old file it replaces, nothing else.
TEST(ScratchFiles, AnInterruptionRemovesWhatIsHeldAndNothingElse)
{
    const std::string folder = ScratchFolder();
    std::string reason;
    PrivateFolder scratch;
    ASSERT_TRUE(scratch.Make(reason)) << reason;
    const fs::path workbook = scratch.Path();
    WriteFileText((workbook / "workbook.xlsx").string(), "PK");
    WriteFileText((workbook / "tmp.a1b2c3").string(), "a library's temporary file");
    WriteFileText(folder + "/old.pdf", "the old sheet");
    WriteFileText(folder + "/other.txt", "not ours");
    OutputFile partial;
    ASSERT_TRUE(partial.Open(folder + "/old.pdf"));
    ASSERT_TRUE(partial.Write("%PDF-", 5));
    const std::string partialPath = partial.PartialPath();
    OutputFile finished;
    ASSERT_TRUE(finished.Open(folder + "/new.pdf") && finished.Write("%PDF-", 5) && finished.Commit());

    RemoveHeldScratch();
    EXPECT_FALSE(fs::exists(workbook));
    EXPECT_EQ(FileText(folder + "/old.pdf"), "the old sheet");
    EXPECT_EQ(FileText(folder + "/new.pdf"), "%PDF-");
#ifndef _WIN32
    // Windows takes away a file open for writing when its last handle closes, which is at the
    // process's end (the Ctrl+C test under wine shows it).
    EXPECT_FALSE(fs::exists(partialPath));
    EXPECT_EQ(FolderListing(folder), "new.pdf old.pdf other.txt");
#endif
}

// Threads of a batch hold and let go of their scratch files at once: no hold is lost to another
// thread's, and an interruption then removes just what each still holds.
TEST(ScratchFiles, ThreadsHoldingAtOnceKeepTheirOwnHolds)
{
    const std::string folder = ScratchFolder();
    constexpr int Threads = 8, Rounds = 3000, KeptByEach = 3;
    auto name = [&folder](int thread, int k) {
        return folder + "/t" + std::to_string(thread) + "-" + std::to_string(k);
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([t, &name] {
            // Each round holds a few files, one of them twice, as two outputs trying one name do.
            for (int round = 0; round < Rounds; ++round) {
                const std::string a = name(t, 100 + round % 7), b = name(t, 200 + round % 5);
                HoldScratch(a, false);
                HoldScratch(b, false);
                HoldScratch(a, false);
                ReleaseScratch(a);
                ReleaseScratch(b);
                ReleaseScratch(a);
            }
            for (int k = 0; k < KeptByEach; ++k) HoldScratch(name(t, k), false);
        });
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < Threads; ++t) {
        for (int k = 0; k < KeptByEach; ++k) WriteFileText(name(t, k), "held");
        WriteFileText(name(t, 100), "let go of");
        WriteFileText(name(t, 200), "let go of");
    }

    RemoveHeldScratch();
    for (int t = 0; t < Threads; ++t) {
        for (int k = 0; k < KeptByEach; ++k) EXPECT_FALSE(fs::exists(name(t, k))) << t << " " << k;
        EXPECT_EQ(FileText(name(t, 100)), "let go of") << t;
        EXPECT_EQ(FileText(name(t, 200)), "let go of") << t;
    }
    // Nothing stays held once removed.
    WriteFileText(name(0, 0), "made again");
    RemoveHeldScratch();
    EXPECT_EQ(FileText(name(0, 0)), "made again");
}

TEST(ScratchFiles, OnlyTheNamesOfPartialFilesAreTakenForThem)
{
    const std::string made = fs::path(PartialFileName("out/1384410.pdf", 4321, 7)).filename().string();
    EXPECT_TRUE(IsPartialFileName(made)) << made;
    for (const char* name : {"~stl-1.tmp", "~stl12-.tmp", "~stl12-3.tmp.pdf", "~stlab-3.tmp", "~stl1234567890-1.tmp",
                             "~stl1-2-3.tmp", "stl12-3.tmp", "1384410.pdf"})
        EXPECT_FALSE(IsPartialFileName(name)) << name;
}
