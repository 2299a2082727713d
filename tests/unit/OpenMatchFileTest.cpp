#include <gtest/gtest.h>

#include <stumpline/MatchData.h>
#include "MatchFixture.h"
#include "OpenMatchFile.h"
#include <stumpline/PagePlan.h>
#include "TestMatch.h"

using namespace stumpline;

namespace {

class OpenMatchFileTest : public testing::Test {
protected:
    void SetUp() override { StartClean(); }
    // A file of the test's own holding these bytes.
    std::string FileOf(const std::vector<uint8_t>& bytes, const std::string& name)
    {
        std::string path = testing::TempDir() + "OpenMatchFileTest-" + name + ".pdb";
        EXPECT_TRUE(SaveHandheldFile(path, bytes));
        return path;
    }
    MatchData& m = TestMatch();
};

// Innings 1 on two detail pages (11 batsmen and 11 bowlers), innings 2 on one.
HandheldMatch ThreeDetailPages()
{
    HandheldMatch match = SmallMatch();
    match.Innings[1] = InningsWith(11, 11, "1");
    match.InningsPresent[2] = "1";
    match.Innings[2] = InningsWith(2, 1, "1");
    match.Innings[2].Header[1] = "2";
    return match;
}

TEST_F(OpenMatchFileTest, ARefusalSaysWhyAndLeavesTheOpenMatchAndItsPlan)
{
    HandheldMatch foreign = SmallMatch();
    foreign.Creator = "Memo";
    HandheldMatch tooLong = SmallMatch();
    tooLong.Innings[1].Header[18] = "3001";  // more balls than the viewer holds
    struct Case {
        std::string path;
        OpenOutcome outcome;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"", OpenOutcome::NotFound, NotFoundText},
        {testing::TempDir() + "no-such-match.pdb", OpenOutcome::NotFound, NotFoundText},
        {".", OpenOutcome::NotFound, NotFoundText},
        {FileOf(WriteHandheldFile(foreign), "foreign"), OpenOutcome::NotAMatch, NotAMatchText},
        {FileOf(WriteHandheldFile(tooLong), "too-long"), OpenOutcome::NotAMatch, NotAMatchText},
        {FileOf({}, "empty"), OpenOutcome::NotAMatch, NotAMatchText},
    };
    const std::string open = FileOf(WriteHandheldFile(ThreeDetailPages()), "open");
    for (const Case& c : cases) {
        StartClean();
        ASSERT_TRUE(OpenTestMatch(open).Opened());
        ASSERT_EQ(BuildPagePlan(m, ViewKind::Detail).PageCount, 3);

        OpenResult result = OpenTestMatch(c.path);
        EXPECT_EQ(result.Outcome, c.outcome) << c.path;
        EXPECT_STREQ(RefusalText(result.Outcome), c.text) << c.path;
        EXPECT_FALSE(result.LengthWarned()) << c.path;
        EXPECT_EQ(m.DatabasePath, open) << c.path;  // the file asked for is the caller's to keep
        EXPECT_EQ(m.InningsCount, 2) << c.path;
        EXPECT_EQ(m.InnBatsmen[1], 11) << c.path;
        const ViewPlan after = BuildPagePlan(m, ViewKind::Detail);
        EXPECT_EQ(after.PageCount, 3) << c.path;
        EXPECT_EQ(after.PagePlan[2], 9) << c.path;
        EXPECT_TRUE(TestNotices().empty()) << c.path;
    }
}

TEST_F(OpenMatchFileTest, AnOpenedFileIsDerivedAndPlannedWithItsLengthChecked)
{
    std::vector<uint8_t> bytes = WriteHandheldFile(ThreeDetailPages());
    OpenResult whole = OpenTestMatch(FileOf(bytes, "whole"));
    EXPECT_EQ(whole.Outcome, OpenOutcome::Opened);
    EXPECT_STREQ(RefusalText(whole.Outcome), "");
    EXPECT_FALSE(whole.LengthWarned());
    EXPECT_EQ(whole.Length.FileLength, static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(m.BattingTeam[2], "Away");
    EXPECT_EQ(m.InnBatsmen[2], 2);
    EXPECT_EQ(BuildPagePlan(m, ViewKind::Detail).PageCount, 3);
    EXPECT_TRUE(TestNotices().empty());

    bytes.resize(bytes.size() + 16, 0);
    OpenResult padded = OpenTestMatch(FileOf(bytes, "padded"));
    EXPECT_TRUE(padded.Opened());
    EXPECT_TRUE(padded.LengthWarned());
    EXPECT_EQ(padded.Length.BytesRead + 16, padded.Length.FileLength);
    EXPECT_EQ(TestNotices().size(), 1u);
    EXPECT_EQ(BuildPagePlan(m, ViewKind::Detail).PageCount, 3);
}

// Each open is a value of its own: the length warning of one is not the next one's, and the
// match of the first is untouched by the second.
TEST_F(OpenMatchFileTest, AnOpenTellsOnlyOfItsOwnFile)
{
    std::vector<uint8_t> bytes = WriteHandheldFile(ThreeDetailPages());
    const std::string whole = FileOf(bytes, "alone-whole");
    bytes.resize(bytes.size() + 16, 0);
    const std::string padded = FileOf(bytes, "alone-padded");
    const OpenedMatch first = OpenMatchFile(padded);
    ASSERT_TRUE(first.Result.LengthWarned());
    ASSERT_EQ(first.Notices.size(), 1u);
    EXPECT_EQ(first.Notices[0].Caption, "File Status uncertain.");
    const OpenedMatch second = OpenMatchFile(whole);
    ASSERT_TRUE(second.Opened());
    EXPECT_FALSE(second.Result.LengthWarned());
    EXPECT_TRUE(second.Notices.empty());
    EXPECT_EQ(first.Match->DatabasePath, padded);
    EXPECT_EQ(second.Match->DatabasePath, whole);
    const OpenedMatch refused = OpenMatchFile(FileOf({}, "alone-empty"));
    EXPECT_FALSE(refused.Opened());
    EXPECT_EQ(refused.Match, nullptr);
    EXPECT_TRUE(refused.Notices.empty());
}

// The workbook and the summary view read the innings rows without planning a view of their own.
TEST_F(OpenMatchFileTest, InningsTheNewFileLacksCountNothingOfTheMatchBefore)
{
    HandheldMatch four = SmallMatch();
    for (int i = 1; i <= 4; ++i) {
        four.InningsPresent[i] = "1";
        four.Innings[i] = InningsWith(11, 5, "10");
    }
    ASSERT_TRUE(OpenTestMatch(FileOf(WriteHandheldFile(four), "four")).Opened());
    ASSERT_EQ(m.InnBatsmen[4], 11);

    HandheldMatch gap = SmallMatch();
    gap.InningsPresent[3] = "1";
    gap.Innings[3] = InningsWith(3, 2, "4");
    ASSERT_TRUE(OpenTestMatch(FileOf(WriteHandheldFile(gap), "gap")).Opened());
    const int batsmen[] = {0, 2, 0, 3, 0};
    const int bowlerRows[] = {0, 0, 0, 2, 0};
    for (int i = 1; i <= MaxInnings; ++i) {
        EXPECT_EQ(m.InnBatsmen[i], batsmen[i]) << i;
        EXPECT_EQ(m.InnBowlerRows[i], bowlerRows[i]) << i;
    }
}

}  // namespace
