#include "MatchFixture.h"

#include <gtest/gtest.h>

#include "TestMatch.h"

using namespace stumpline;

std::vector<std::string>& Notices()
{
    static std::vector<std::string> notices;
    return notices;
}

void StartClean()
{
    FreshTestMatch();
    Notices().clear();
}

int LoadBytes(const std::vector<uint8_t>& bytes)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name() + ".pdb";
    for (char& c : name)
        if (c == '/') c = '_';
    std::string path = testing::TempDir() + name;
    EXPECT_TRUE(SaveHandheldFile(path, bytes));
    TestNotices().clear();
    const bool opened = OpenTestMatch(path).Opened();
    for (const Notice& notice : TestNotices()) Notices().push_back(notice.Caption + "|" + notice.Text);
    return opened ? 1 : 0;
}

int LoadMatch(const HandheldMatch& match)
{
    return LoadBytes(WriteHandheldFile(match));
}
