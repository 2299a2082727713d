// A target another program holds open cannot be replaced; the export must say so and keep it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "ExportFixture.h"
#include "WriteWorkbook.h"

using namespace stumpline;

namespace {

TEST(LockedTargetTest, IsReportedAndKeptAsItWas)
{
    std::string folder = ScratchFolder();
    std::string path = folder + "\\book.xls";
    WriteFileText(path, "old workbook");
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const WriteResult result = WriteWorkbookBytes(path, CellsWorkbook("new"));
    EXPECT_FALSE(result.Written);
    EXPECT_EQ(result.Failure, "Could not replace " + path + " with the new workbook.");
    CloseHandle(held);
    EXPECT_EQ(FileText(path), "old workbook");
    EXPECT_EQ(FolderListing(folder), "book.xls");
}

TEST(LockedTargetTest, AReadOnlyTargetIsKept)
{
    std::string folder = ScratchFolder();
    std::string path = folder + "\\book.xls";
    WriteFileText(path, "old workbook");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    const WriteResult result = WriteWorkbookBytes(path, CellsWorkbook("new"));
    EXPECT_FALSE(result.Written);
    EXPECT_EQ(result.Failure, "Could not write the workbook " + path + ": it may not be written.");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(FileText(path), "old workbook");
    EXPECT_EQ(FolderListing(folder), "book.xls");
}

}  // namespace
