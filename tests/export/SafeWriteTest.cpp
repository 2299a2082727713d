// A workbook takes its target's place only when it is complete; any failure leaves the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExportFixture.h"
#include "WriteWorkbook.h"

using namespace stumpline;

namespace {

class SafeWriteTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = ScratchFolder();
        path = folder + "/book.xls";
    }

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
    const WriteResult result = WriteWorkbookBytes(path, CellsWorkbook("new"));
    ASSERT_TRUE(result.Written) << result.Failure;
    EXPECT_EQ(result.Failure, "");
    EXPECT_EQ(FileText(path), CellsWorkbook("new"));
    EXPECT_EQ(FolderListing(folder), name);
}

TEST_F(SafeWriteTest, TheOldFileIsReplacedWithNothingLeftBesideIt)
{
    WriteFileText(path, "old workbook");
    ASSERT_TRUE(WriteWorkbookBytes(path, CellsWorkbook("new")).Written);
    EXPECT_EQ(FileText(path), CellsWorkbook("new"));
    EXPECT_EQ(FolderListing(folder), "book.xls");
}

TEST_F(SafeWriteTest, ATargetThatCannotBeReplacedIsReportedAndKept)
{
    // A folder of the workbook's name, with something in it, cannot be replaced by a file.
    std::filesystem::create_directory(path);
    WriteFileText(path + "/keep.txt", "kept");
    const WriteResult result = WriteWorkbookBytes(path, CellsWorkbook("new"));
    EXPECT_FALSE(result.Written);
    EXPECT_EQ(result.Failure, "Could not replace " + path + " with the new workbook.");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(FileText(path + "/keep.txt"), "kept");
    EXPECT_EQ(FolderListing(folder), "book.xls");
}

TEST_F(SafeWriteTest, AFolderThatDoesNotExistIsReported)
{
    std::string target = folder + "/missing/book.xls";
    const WriteResult result = WriteWorkbookBytes(target, CellsWorkbook("new"));
    EXPECT_FALSE(result.Written);
    EXPECT_EQ(result.Failure, "Could not create a new file beside " + target + ".");
    EXPECT_EQ(FolderListing(folder), "");
}

}  // namespace
