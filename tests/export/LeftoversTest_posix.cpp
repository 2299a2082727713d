// What runs killed outright leave behind, and what a later run takes away: only the files of
// processes that have ended, never a live writer's, never another user's or a link's target.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ExportFixture.h"
#include "PrivateFolder.h"
#include "ScratchFiles.h"

using namespace stumpline;

namespace fs = std::filesystem;

namespace {

// The id of a process that has just ended.
long EndedProcess()
{
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return static_cast<long>(child);
}

std::string Partial(long process, int attempt)
{
    return "~stl" + std::to_string(process) + "-" + std::to_string(attempt) + ".tmp";
}

}  // namespace

TEST(Leftovers, APartialOfAnEndedProcessIsRemovedAndNoOtherFile)
{
    const std::string folder = ScratchFolder();
    const long ended = EndedProcess();
    WriteFileText(folder + "/" + Partial(ended, 0), "left by a killed run");
    WriteFileText(folder + "/" + Partial(ended, 1), "written on another machine, which holds its lock");
    WriteFileText(folder + "/" + Partial(getpid(), 0), "being written");
    WriteFileText(folder + "/1384410.pdf", "an output");
    const int held = open((folder + "/" + Partial(ended, 1)).c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    RemoveStalePartials(folder);
    close(held);
    EXPECT_EQ(FolderListing(folder), "1384410.pdf " + Partial(getpid(), 0) + " " + Partial(ended, 1));
}

TEST(Leftovers, AScratchFolderOfAnEndedProcessIsRemovedAndNoOtherFolder)
{
    const std::string temporary = ScratchFolder();
    const char* saved = getenv("TMPDIR");
    const std::string before = saved ? saved : "";
    setenv("TMPDIR", temporary.c_str(), 1);
    const std::string ended = std::to_string(EndedProcess());
    const std::string self = std::to_string(getpid());
    fs::create_directories(temporary + "/stumpline-" + ended + "-1/more");
    WriteFileText(temporary + "/stumpline-" + ended + "-1/workbook.xlsx", "PK");
    fs::create_directory(temporary + "/stumpline-" + self + "-2");
    fs::create_directory(temporary + "/precious");
    WriteFileText(temporary + "/precious/thesis.tex", "years of work");
    fs::create_directory_symlink(temporary + "/precious", temporary + "/stumpline-" + ended + "-3");
    fs::create_directory(temporary + "/stumpline-" + ended + "x-4");

    RemoveLeftoverPrivateFolders();
    before.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", before.c_str(), 1);
    EXPECT_EQ(FolderListing(temporary),
              "precious stumpline-" + self + "-2 stumpline-" + ended + "-3 stumpline-" + ended + "x-4");
    EXPECT_EQ(FileText(temporary + "/precious/thesis.tex"), "years of work");
}
