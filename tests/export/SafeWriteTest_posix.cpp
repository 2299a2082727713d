// Writes that fail part-way: the process may not make files longer than a few hundred bytes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>

#include "ExportFixture.h"
#include "WriteWorkbook.h"

using namespace stumpline;

namespace {

// Holds files to `bytes` for the life of the object; writes past it fail instead of raising a signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// A file size limit the workbook passes at once, or part-way through.
class FailedWriteTest : public testing::TestWithParam<rlim_t> {};

TEST_P(FailedWriteTest, LeavesTheOldFileAndNoPartialFile)
{
    const std::string folder = ScratchFolder();
    const std::string path = folder + "/book.xls";
    WriteFileText(path, "old workbook");
    const std::string bytes = CellsWorkbook("a cell of text", 100);
    WriteResult result;
    {
        FileSizeLimit limit(GetParam());
        result = WriteWorkbookBytes(path, bytes);
    }
    EXPECT_FALSE(result.Written);
    EXPECT_EQ(result.Failure, "Could not write the workbook " + path + ".");
    EXPECT_EQ(FileText(path), "old workbook");
    EXPECT_EQ(FolderListing(folder), "book.xls");
}

// Within the format table; among the cells.
INSTANTIATE_TEST_SUITE_P(Limits, FailedWriteTest, testing::Values(100, 600));

}  // namespace
