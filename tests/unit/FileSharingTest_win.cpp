#include <gtest/gtest.h>
#include <windows.h>

#include "MatchFixture.h"
#include "TestMatch.h"

using namespace stumpline;

namespace {

class FileSharingTest : public testing::Test {
protected:
    void SetUp() override
    {
        StartClean();
        path = "file-sharing-test.pdb";
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        ASSERT_TRUE(SaveHandheldFile(path, WriteHandheldFile(SmallMatch())));
    }
    void TearDown() override
    {
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
    }
    std::string path;
};

TEST_F(FileSharingTest, AReadOnlyMatchOpens)
{
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(OpenTestMatch(path).Opened());
}

TEST_F(FileSharingTest, AMatchAnotherProgramIsWritingIsRefused)
{
    HANDLE writer = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(OpenTestMatch(path).Opened());
    CloseHandle(writer);
    EXPECT_TRUE(OpenTestMatch(path).Opened());
}

TEST_F(FileSharingTest, AMatchAnotherProgramIsReadingOpens)
{
    HANDLE reader = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(OpenTestMatch(path).Opened());
    CloseHandle(reader);
}

}  // namespace
