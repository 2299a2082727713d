// What runs killed outright leave behind, and what a later run takes away: whatever no live
// process holds, whichever process's id its name carries (ids are reused, and under wine every
// process has the same one); never a live writer's or run's, another user's, or a link's target.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "ExportFixture.h"
#include "OutputFile.h"
#include "PrivateFolder.h"
#include "ScratchFiles.h"

using namespace stumpline;

namespace fs = std::filesystem;

namespace {

// Names as FolderListing gives them.
std::string Listing(const std::set<std::string>& names)
{
    std::string listing;
    for (const std::string& name : names) listing += (listing.empty() ? "" : " ") + name;
    return listing;
}

std::string Partial(long process, int attempt)
{
    return fs::path(PartialFileName("x", process, attempt)).filename().string();
}

// The temporary files' folder as the system tells it to every run, while the value lives.
class TemporaryFolderSetTo {
public:
    explicit TemporaryFolderSetTo(const std::string& folder) : before_(Get()) { Set(folder); }
    ~TemporaryFolderSetTo() { Set(before_); }

private:
#ifdef _WIN32
    static constexpr const char* Variable = "TMP";
    static void Set(const std::string& value) { SetEnvironmentVariableA(Variable, value.empty() ? nullptr : value.c_str()); }
#else
    static constexpr const char* Variable = "TMPDIR";
    static void Set(const std::string& value) { value.empty() ? unsetenv(Variable) : setenv(Variable, value.c_str(), 1); }
#endif
    static std::string Get()
    {
        const char* value = std::getenv(Variable);
        return value ? value : "";
    }
    std::string before_;
};

#ifndef _WIN32
// Root runs the tests in CI: a file of another user's can be made there.
bool GiveToAnotherUser(const std::string& path)
{
    return getuid() == 0 && lchown(path.c_str(), 65534, 65534) == 0;
}
#endif

}  // namespace

TEST(Leftovers, APartialNoWriterHoldsIsRemovedAndNoOtherFile)
{
    const std::string folder = ScratchFolder();
    WriteFileText(folder + "/" + Partial(ThisProcess(), 0), "left by a killed run whose id this run has now");
    WriteFileText(folder + "/" + Partial(ThisProcess() + 1, 0), "left by a killed run");
    WriteFileText(folder + "/1384410.pdf", "an output");
    OutputFile writing;
    ASSERT_TRUE(writing.Open(folder + "/1384410.pdf") && writing.Write("%PDF-", 5)) << writing.FailureText();
    std::set<std::string> kept = {"1384410.pdf", fs::path(writing.PartialPath()).filename().string()};
#ifndef _WIN32
    // A writer on another machine sharing the folder holds its lock.
    const std::string elsewhere = Partial(ThisProcess(), 7);
    WriteFileText(folder + "/" + elsewhere, "written on another machine");
    const int held = open((folder + "/" + elsewhere).c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    kept.insert(elsewhere);
    const std::string others = Partial(ThisProcess(), 8);
    WriteFileText(folder + "/" + others, "another user's");
    if (GiveToAnotherUser(folder + "/" + others)) kept.insert(others);
#endif

    RemoveStalePartials(folder);
#ifndef _WIN32
    close(held);
#endif
    EXPECT_EQ(FolderListing(folder), Listing(kept));
    EXPECT_TRUE(writing.Commit());
    EXPECT_EQ(FileText(folder + "/1384410.pdf"), "%PDF-");
}

// Another run's removal of left partials at any moment of a write, from the partial's making to
// its putting in place, takes nothing from the writer.
TEST(Leftovers, AWritersPartialIsNeverTakenForALeftOne)
{
    const std::string folder = ScratchFolder();
    std::atomic<bool> writing{true};
    std::thread otherRun([&] {
        while (writing) RemoveStalePartials(folder);
    });
    for (int k = 0; k < 2000; ++k) {
        OutputFile out;
        if (!(out.Open(folder + "/sheet.pdf") && out.Write("%PDF-", 5) && out.Commit()))
            ADD_FAILURE() << "write " << k << ": " << out.FailureText();
    }
    writing = false;
    otherRun.join();
    EXPECT_EQ(FolderListing(folder), "sheet.pdf");
}

TEST(Leftovers, AScratchFolderNoRunHoldsIsRemovedAndNoOtherFolder)
{
    const std::string temporary = fs::absolute(ScratchFolder()).string();
    const TemporaryFolderSetTo set(temporary);
    std::string reason;
    PrivateFolder live;
    ASSERT_TRUE(live.Make(reason)) << reason;
    WriteFileText((live.Path() / "workbook.xlsx").string(), "PK");
    const std::string self = std::to_string(ThisProcess());
    fs::create_directories(temporary + "/stumpline-" + self + "-1/more");
    WriteFileText(temporary + "/stumpline-" + self + "-1/workbook.xlsx", "PK");
    fs::create_directory(temporary + "/stumpline-" + std::to_string(ThisProcess() + 1) + "-2");
    fs::create_directory(temporary + "/precious");
    WriteFileText(temporary + "/precious/thesis.tex", "years of work");
    fs::create_directory(temporary + "/stumpline-" + self + "x-4");
    std::set<std::string> kept = {"precious", live.Path().filename().string(), "stumpline-" + self + "x-4"};
#ifndef _WIN32
    fs::create_directory_symlink(temporary + "/precious", temporary + "/stumpline-" + self + "-3");
    kept.insert("stumpline-" + self + "-3");
    fs::create_directory(temporary + "/stumpline-" + self + "-5");
    if (GiveToAnotherUser(temporary + "/stumpline-" + self + "-5")) kept.insert("stumpline-" + self + "-5");
#endif

    RemoveLeftoverPrivateFolders();
    EXPECT_EQ(FolderListing(temporary), Listing(kept));
    EXPECT_EQ(FileText(temporary + "/precious/thesis.tex"), "years of work");
    EXPECT_EQ(FileText((live.Path() / "workbook.xlsx").string()), "PK");
}
