// Writes that fail part-way: the process may not make files longer than a few hundred bytes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>

#include "ExportFixture.h"
#include "XlsWriter.h"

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

class FailedWriteTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ResetXlsWriter();
        folder = ScratchFolder();
        path = folder + "/book.xls";
        WriteFileText(path, "old workbook");
    }
    void TearDown() override { ResetXlsWriter(); }

    std::string folder;
    std::string path;
};

TEST_P(FailedWriteTest, LeavesTheOldFileAndNoPartialFile)
{
    const int capacity = GetParam();
    XlsSetBuffering(capacity > 0, capacity);
    int cellResults = 0;
    int closed;
    {
        FileSizeLimit limit(600);
        ASSERT_EQ(XlsOpen(path), 0);
        for (int row = 1; row <= 100; ++row) cellResults += XlsLabel("a cell of text", row, 1, 0, 1, 0, 0);
        closed = XlsClose();
    }
    EXPECT_EQ(closed, -1);
    EXPECT_EQ(XlsWriter().Failure, XlsFailure::Write);
    EXPECT_EQ(XlsFailureText(), "Could not write the workbook " + path + ".");
    EXPECT_EQ(FileText(path), "old workbook");
    EXPECT_EQ(FolderListing(folder), "book.xls");
    // Each cell that could not be written says so at once unless the buffer holds it.
    if (capacity == 0) {
        EXPECT_LT(cellResults, -50);
    }
    if (capacity > 4096) {
        EXPECT_EQ(cellResults, 0);
    }
}

// Direct; a buffer that fills several times; one buffer for the whole workbook.
INSTANTIATE_TEST_SUITE_P(Modes, FailedWriteTest, testing::Values(0, 256, 524288));

TEST(FailedOpenTest, ABrokenFormatTableRemovesThePartialFile)
{
    ResetXlsWriter();
    std::string folder = ScratchFolder();
    std::string path = folder + "/book.xls";
    int opened;
    {
        FileSizeLimit limit(100);
        opened = XlsOpen(path);
    }
    EXPECT_EQ(opened, -1);
    EXPECT_EQ(XlsWriter().Failure, XlsFailure::Write);
    EXPECT_EQ(FolderListing(folder), "");
    EXPECT_EQ(XlsClose(), -1);
    ResetXlsWriter();
}

}  // namespace
