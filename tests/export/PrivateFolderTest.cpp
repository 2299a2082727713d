#include <gtest/gtest.h>

#include <filesystem>

#include "PrivateFolder.h"

using namespace stumpline;

namespace fs = std::filesystem;

// The scratch folder of a workbook: new each time, empty, and closed to other users, so nothing
// planted under a guessed name can take the workbook's bytes.
TEST(PrivateFolder, IsNewEmptyAndTheUsersOwn)
{
    std::string reason;
    const fs::path one = MakePrivateFolder(reason);
    const fs::path two = MakePrivateFolder(reason);
    ASSERT_FALSE(one.empty()) << reason;
    ASSERT_FALSE(two.empty()) << reason;
    EXPECT_NE(one, two);
    EXPECT_TRUE(fs::is_empty(one));
#ifndef _WIN32
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    EXPECT_EQ(fs::status(one).permissions() & others, fs::perms::none);
#endif
    RemovePrivateFolder(one);
    RemovePrivateFolder(two);
    EXPECT_FALSE(fs::exists(one));
}
