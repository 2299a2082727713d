#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PrivateFolder.h"

using namespace stumpline;

namespace fs = std::filesystem;

// The scratch folder of a workbook: new each time, empty, and closed to other users, so nothing
// planted under a guessed name can take the workbook's bytes.
TEST(PrivateFolder, IsNewEmptyAndTheUsersOwn)
{
    std::string reason;
    fs::path one;
    {
        PrivateFolder first, second;
        ASSERT_TRUE(first.Make(reason)) << reason;
        ASSERT_TRUE(second.Make(reason)) << reason;
        one = first.Path();
        EXPECT_NE(one, second.Path());
        EXPECT_TRUE(fs::is_empty(one));
#ifndef _WIN32
        const fs::perms others = fs::perms::group_all | fs::perms::others_all;
        EXPECT_EQ(fs::status(one).permissions() & others, fs::perms::none);
#endif
        std::ofstream(one / "workbook.xlsx") << "PK";
    }
    EXPECT_FALSE(fs::exists(one));
}
