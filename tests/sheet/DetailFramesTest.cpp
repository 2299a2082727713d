/*
 * Draws the frames of the batting card and the bowling block onto a recording device and checks
 * the rules that come out. Each test builds an innings by hand, derives its figures, draws one
 * frame, then turns the recorded lines into short strings and looks for exact matches among them.
 */
#include <algorithm>
#include <cstdio>

#include "TestMatch.h"
#include "DetailSections.h"
#include "PageCanvas.h"
#include "SheetFixture.h"

using namespace stumpline;

namespace {

// Every rule drawn, as "H x,y length width" in millimetres back from device units (10 per mm).
std::vector<std::string> Rules(const RecordingDevice& device)
{
    std::vector<std::string> rules;
    for (const DeviceCall& line : device.Lines()) {
        const bool vertical = line.x == line.fromX;
        const int32_t length = vertical ? line.y - line.fromY : line.x - line.fromX;
        char text[64];
        // The page's origin is at (3,5) mm, so a line from unit 100 starts at x = 100 / 10 + 3 =
        // 13. %g drops trailing zeros, and pen size 0 counts as thin.
        std::snprintf(text, sizeof text, "%s %g,%g %g %s", vertical ? "V" : "H", line.fromX / 10.0 + 3,
                      line.fromY / 10.0 + 5, length / 10.0, line.size == 0 ? "thin" : "heavy");
        rules.push_back(text);
    }
    return rules;
}

bool Has(const std::vector<std::string>& rules, const std::string& rule)
{
    return std::find(rules.begin(), rules.end(), rule) != rules.end();
}

class DetailFramesTest : public SheetTest {};

TEST_F(DetailFramesTest, OneBatsmanNoWicketsRulesOnlyTheCard)
{
    HoldInnings(1);
    Bat(1, 1, 1);
    Derive(1);
    DrawBattingFrame(*canvas, 1);
    const std::vector<std::string> rules = Rules(*device);
    int across = 0;
    // With a space on both sides, 180 can match only the length, never a coordinate.
    for (const std::string& rule : rules)
        if (rule.find(" 180 ") != std::string::npos) ++across;
    EXPECT_EQ(across, 2);
    EXPECT_TRUE(Has(rules, "H 13,35 180 thin"));
    EXPECT_TRUE(Has(rules, "H 13,45 180 heavy"));
    EXPECT_TRUE(Has(rules, "V 193,25 35 heavy"));
    // No wickets: the grid's lines have no length; its two edges stand together at x = 13.
    EXPECT_FALSE(Has(rules, "H 13,50 0 thin"));
    int edges = 0;
    for (const std::string& rule : rules) edges += rule == "V 13,45 15 heavy";
    EXPECT_EQ(edges, 2);
}

TEST_F(DetailFramesTest, OneWicketIsOneColumnWithoutInnerLine)
{
    HoldInnings(1);
    Bat(1, 1, 1);
    Bat(1, 2, 2);
    TestMatch().InningsHeader[1][HeaderWickets] = "1";
    Derive(1);
    DrawBattingFrame(*canvas, 1);
    const std::vector<std::string> rules = Rules(*device);
    // One wicket makes a column 9 mm wide, from x = 13 to 22. The second batsman's row puts the
    // grid 10 mm lower than with one, at 55 to 70.
    EXPECT_TRUE(Has(rules, "H 13,70 9 heavy"));
    EXPECT_TRUE(Has(rules, "V 22,55 15 heavy"));
    EXPECT_FALSE(Has(rules, "V 22,55 15 thin"));
}

TEST_F(DetailFramesTest, ABowlingOnlyPageStartsTheBlockUnderTheHeader)
{
    HoldInnings(1);
    Bat(1, 1, 1);
    Bowl(1, 1, 1, "4");
    Bowl(1, 2, 2, "4");
    Derive(1);
    canvas->BowlRowBase = -2;
    DrawBowlingFrame(*canvas, 1);
    const std::vector<std::string> rules = Rules(*device);
    // The first rule drawn must be the block's top one.
    EXPECT_EQ(rules.front(), "H 13,30 180 heavy");
    EXPECT_TRUE(Has(rules, "H 13,35 180 thin"));
    // Two rows of 10 mm below the heading's rule: 35 + 2 x 10 = 55.
    EXPECT_TRUE(Has(rules, "H 13,55 180 heavy"));  // under the last of two bowler rows
    EXPECT_TRUE(Has(rules, "H 143,60 50 heavy"));
    EXPECT_TRUE(Has(rules, "V 143,30 30 heavy"));
    EXPECT_TRUE(Has(rules, "V 138,30 25 thin"));
}

}  // namespace
