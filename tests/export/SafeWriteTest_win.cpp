// A target another program holds open cannot be replaced; the export must say so and keep it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "ExportFixture.h"
#include "XlsWriter.h"

namespace {

TEST(LockedTargetTest, IsReportedAndKeptAsItWas)
{
    ResetXlsWriter();
    std::string folder = ScratchFolder();
    std::string path = folder + "\\book.xls";
    WriteFileText(path, "old workbook");
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    XlsSetBuffering(1, 524288);
    ASSERT_EQ(XlsOpen(path), 0);
    XlsLabel("new", 1, 1, 0, 1, 0, 0);
    EXPECT_EQ(XlsClose(), -1);
    EXPECT_EQ(XlsWriter().Failure, XlsFailure::Replace);
    CloseHandle(held);
    EXPECT_EQ(FileText(path), "old workbook");
    EXPECT_EQ(FolderListing(folder), "book.xls");
    ResetXlsWriter();
}

TEST(LockedTargetTest, AReadOnlyTargetIsKept)
{
    ResetXlsWriter();
    std::string folder = ScratchFolder();
    std::string path = folder + "\\book.xls";
    WriteFileText(path, "old workbook");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(XlsOpen(path), -1);
    EXPECT_EQ(XlsWriter().Failure, XlsFailure::Refused);
    EXPECT_EQ(XlsClose(), -1);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(FileText(path), "old workbook");
    EXPECT_EQ(FolderListing(folder), "book.xls");
    ResetXlsWriter();
}

}  // namespace
