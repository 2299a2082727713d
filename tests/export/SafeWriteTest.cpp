// A workbook takes its target's place only when it is complete; any failure leaves the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExportFixture.h"
#include "XlsWriter.h"

namespace {

class SafeWriteTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetXlsWriter();
        folder = ScratchFolder();
        path = folder + "/book.xls";
    }
    void TearDown() override { ResetXlsWriter(); }

    std::string folder;
    std::string path;
};

// A name near the longest a folder takes still gets its workbook: the new file beside it has a
// short name of its own.
TEST_F(SafeWriteTest, ATargetWithALongNameIsWritten)
{
    const std::string name = std::string(245, 'b') + ".xls";
    path = folder + "/" + name;
    WriteFileText(path, "old workbook");
    ASSERT_EQ(XlsOpen(path), 0) << XlsFailureText();
    XlsLabel("new", 1, 1, 0, 1, 0, 0);
    ASSERT_EQ(XlsClose(), 0) << XlsFailureText();
    EXPECT_EQ(Hex(FileText(path).substr(0, 4)), "09 00 04 00");
    EXPECT_EQ(FolderListing(folder), name);
}

TEST_F(SafeWriteTest, TheOldFileStaysUntilTheNewOneIsComplete)
{
    WriteFileText(path, "old workbook");
    for (int buffered : {0, 1}) {
        XlsSetBuffering(buffered, 4096);
        ASSERT_EQ(XlsOpen(path), 0);
        XlsLabel("new", 1, 1, 0, 1, 0, 0);
        EXPECT_EQ(FileText(path), "old workbook") << buffered;
        ASSERT_EQ(XlsClose(), 0);
        EXPECT_EQ(Hex(FileText(path).substr(0, 4)), "09 00 04 00") << buffered;
        EXPECT_EQ(FolderListing(folder), "book.xls");
        WriteFileText(path, "old workbook");
    }
}

TEST_F(SafeWriteTest, ATargetThatCannotBeReplacedIsReportedAndKept)
{
    // A folder of the workbook's name, with something in it, cannot be replaced by a file.
    std::filesystem::create_directory(path);
    WriteFileText(path + "/keep.txt", "kept");
    for (int buffered : {0, 1}) {
        XlsSetBuffering(buffered, 4096);
        ASSERT_EQ(XlsOpen(path), 0);
        XlsLabel("new", 1, 1, 0, 1, 0, 0);
        EXPECT_EQ(XlsClose(), -1) << buffered;
        EXPECT_EQ(XlsWriter().Failure, XlsFailure::Replace);
        EXPECT_EQ(XlsFailureText(), "Could not replace " + path + " with the new workbook.");
        EXPECT_TRUE(std::filesystem::is_directory(path));
        EXPECT_EQ(FileText(path + "/keep.txt"), "kept");
        EXPECT_EQ(FolderListing(folder), "book.xls");
    }
}

TEST_F(SafeWriteTest, AFolderThatDoesNotExistIsReportedAtOpen)
{
    std::string target = folder + "/missing/book.xls";
    EXPECT_EQ(XlsOpen(target), -1);
    EXPECT_EQ(XlsWriter().Failure, XlsFailure::Create);
    EXPECT_EQ(XlsFailureText(), "Could not create a new file beside " + target + ".");
    EXPECT_EQ(XlsClose(), -1);
    EXPECT_EQ(FolderListing(folder), "");
}

TEST_F(SafeWriteTest, AWorkbookLeftOpenIsRemovedByTheNextOpen)
{
    ASSERT_EQ(XlsOpen(folder + "/abandoned.xls"), 0);
    XlsLabel("never finished", 1, 1, 0, 1, 0, 0);
    ASSERT_EQ(XlsOpen(path), 0);
    ASSERT_EQ(XlsClose(), 0);
    EXPECT_EQ(FolderListing(folder), "book.xls");
}

}  // namespace
