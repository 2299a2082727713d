// The worksheet of a loaded match, cell by cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TestMatch.h"
#include "ExportFixture.h"
#include "ExportMatches.h"
#include "OpenBuiltMatch.h"
#include <stumpline/MatchData.h>
#include "SheetCells.h"
#include <stumpline/WorkbookBytes.h>
#include "WriteWorkbook.h"
#include <stumpline/XlsxWorkbook.h>
#include "XlsRecords.h"

using namespace stumpline;

namespace {

constexpr int L = 1;    // left
constexpr int R = 3;    // right
constexpr int RA = 35;  // right, rule above
constexpr int RB = 67;  // right, rule below

class WorkbookTest : public testing::Test {
protected:
    void SetUp() override { folder = ScratchFolder(); }

    void Load(const HandheldMatch& match) { ASSERT_TRUE(OpenBuiltMatch(match, folder + "/match.pdb")); }

    // Exports the loaded model and reads the cells back.
    std::map<std::string, SheetCell> Export()
    {
        const std::string path = folder + "/match.xls";
        EXPECT_TRUE(WriteWorkbook(TestMatch(), path).Written);
        // The file holds the very bytes the workbook gives in memory.
        EXPECT_EQ(FileText(path), WorkbookBytes(TestMatch()));
        return SheetCellsOf(FileText(path));
    }

    std::string folder;
};

struct ExpectedCell {
    int row;
    int column;
    const char* text;
    int alignment;
};

std::string Settings()
{
    std::string bytes;
    for (int margin : {40, 38, 39, 41}) bytes += MarginRecord(margin, 0.5);
    bytes += FontRecord("Arial", 9, 0);
    bytes += ColWidthRecord(1, 1, 8) + ColWidthRecord(2, 2, 18) + ColWidthRecord(3, 8, 5) + ColWidthRecord(9, 10, 18) +
             ColWidthRecord(11, 11, 5);
    return bytes + DefaultRowHeightRecord(12);
}

// clang-format off
// The small match, in the order the cells are written.
const ExpectedCell SmallWorkbook[] = {
    {1, 1, "Match:", L}, {1, 2, "Friendly", L}, {2, 1, "Team 1:", L}, {2, 2, "Home", L},
    {3, 1, "Team 2:", L}, {3, 2, "Away", L}, {4, 1, "Venue:", L}, {4, 2, "The Park", L},
    {5, 1, "Date:", L}, {5, 2, "8-1-02", L},
    {1, 9, "Umpire 1:", R}, {1, 10, "Ump One", L}, {2, 9, "Umpire 2:", R}, {2, 10, "Ump Two", L},
    {3, 9, "Umpire 3:", R}, {3, 10, "", L}, {4, 9, "Toss:", R}, {4, 10, "Home won the toss", L},
    {5, 9, "Scorer:", R}, {5, 10, "Scorer", L},
    // Innings 1: the rule above it, then the side and the innings over it.
    {6, 1, "", RA}, {6, 2, "", RA}, {6, 3, "", RA}, {6, 4, "", RA}, {6, 5, "", RA}, {6, 6, "", RA},
    {6, 7, "", RA}, {6, 8, "", RA}, {6, 9, "", RA}, {6, 10, "", RA}, {6, 11, "", RA},
    {6, 2, "Home", RA}, {6, 9, "1st Innings", RA},
    {7, 1, "No.", R}, {7, 2, "Batsman", L}, {7, 3, "In", L}, {7, 4, "Out", L}, {7, 5, "Min", R},
    {7, 6, "Balls", R}, {7, 7, "x4", R}, {7, 8, "x6", R}, {7, 9, "How Out", L}, {7, 10, "Bowler", L},
    {7, 11, "Runs", R},
    {8, 1, "1.", R}, {8, 2, "Home 1", L}, {8, 9, "c Away 2", L}, {8, 10, "Away 3", L}, {8, 11, "7", R},
    {8, 3, "11:00", L}, {8, 4, "11:20", L}, {8, 5, "14", R}, {8, 6, "8", R},
    {9, 1, "2.", R}, {9, 2, "Home 2", L}, {9, 9, "not out", L}, {9, 10, "*", L}, {9, 11, "4", R},
    {9, 3, "11:00", L}, {9, 4, "11:22", L}, {9, 7, "2", R}, {9, 5, "22", R}, {9, 6, "3", R},
    {10, 1, "3.", R}, {10, 2, "Home 3", L}, {10, 9, "not out", L}, {10, 10, "*", L}, {10, 11, "0", R},
    {10, 3, "11:21", L}, {10, 4, "11:22", L}, {10, 5, "6", R}, {10, 6, "1", R},
    {11, 10, "Extras", L}, {11, 11, "1", R},
    {12, 10, "Total", L}, {12, 11, "12", R}, {12, 2, "Overs", L}, {13, 2, "Rate", L}, {12, 3, "2.0", R},
    {13, 3, "6.0", R},
    {13, 10, "Wickets", L}, {13, 11, "1", R},
    {15, 1, "FoW", R}, {15, 2, "Batsman", L}, {15, 3, "Tot", R}, {15, 4, "Ovr", R},
    {16, 1, "1", R}, {16, 2, "Home 1", L}, {16, 3, "7", R}, {16, 4, "1.2", R},
    {18, 1, "Bowler", R}, {18, 2, "Away", L}, {18, 3, "Wd", R}, {18, 4, "NB", R}, {18, 5, "Ov", R},
    {18, 6, "Md", R}, {18, 7, "Ru", R}, {18, 8, "Wi", R},
    {19, 1, "1.", R}, {19, 2, "Away 1", L}, {19, 5, "1.0", R}, {19, 7, "9", R},
    {20, 1, "2.", R}, {20, 2, "Away 3", L}, {20, 5, "1.0", R}, {20, 7, "2", R}, {20, 8, "1", R},
    {21, 5, "2.0", R}, {21, 7, "11", R}, {21, 8, "1", R},
    {22, 2, "Byes", L}, {22, 7, "1", R},
    {23, 2, "Total", L}, {23, 7, "12", R},
    // The rule under the last innings, two rows below it.
    {25, 1, "", RB}, {25, 2, "", RB}, {25, 3, "", RB}, {25, 4, "", RB}, {25, 5, "", RB}, {25, 6, "", RB},
    {25, 7, "", RB}, {25, 8, "", RB}, {25, 9, "", RB}, {25, 10, "", RB}, {25, 11, "", RB},
};
// clang-format on

TEST_F(WorkbookTest, ASmallMatchGivesExactlyTheseBytes)
{
    Load(SmallExportMatch());
    const std::string path = folder + "/small.xls";
    // The workbook reads the model and leaves it as it was.
    TestMatch().CurInnings = 4;
    ASSERT_TRUE(WriteWorkbook(TestMatch(), path).Written);
    std::string expected = BofRecord() + CodePageRecord(1252) + FormatCountRecord(23);
    for (const std::string& text : FormatTable) expected += FormatRecord(text);
    expected += Settings();
    for (const ExpectedCell& cell : SmallWorkbook)
        expected += LabelRecord(cell.text, cell.row, cell.column, {0, cell.alignment, 0, 0});
    expected += EofRecord();
    EXPECT_EQ(Hex(FileText(path)), Hex(expected));
    EXPECT_EQ(TestMatch().CurInnings, 4);
    EXPECT_EQ(FolderListing(folder), "match.pdb small.xls");
}

// The workbooks in memory are the very bytes their files get, for real matches of both kinds.
TEST_F(WorkbookTest, EitherWorkbookAsBytesIsWhatItsFileHolds)
{
    const std::string samples = STUMPLINE_MATCHES_DIR;
    for (const std::string& match :
         {samples + "/dl-1144489.json", samples + "/test-1249875.json", samples + "/../test-1249875.pdb"}) {
        ASSERT_TRUE(OpenTestMatch(match).Opened()) << match;
        const std::time_t created = MatchSavedTime(TestMatch());
        const XlsxBytes xlsx = XlsxWorkbookBytes(TestMatch(), created);
        ASSERT_EQ(xlsx.Failure, "") << match;
        EXPECT_EQ(xlsx.Bytes.substr(0, 2), "PK") << match;
        ASSERT_TRUE(WriteXlsxWorkbook(TestMatch(), folder + "/match.xlsx", created).Written) << match;
        EXPECT_EQ(FileText(folder + "/match.xlsx"), xlsx.Bytes) << match;
        const std::string xls = WorkbookBytes(TestMatch());
        ASSERT_TRUE(WriteWorkbook(TestMatch(), folder + "/match.xls").Written) << match;
        EXPECT_EQ(FileText(folder + "/match.xls"), xls) << match;
    }
    EXPECT_EQ(FolderListing(folder), "match.xls match.xlsx");
}

// Ball-by-ball data gives the result and the player of the match: a row of their own under the
// details, the innings blocks one row lower. A handheld file has neither (the small match above).
TEST_F(WorkbookTest, AnImportedMatchHasItsResultPlayerOfTheMatchAndOfficialsUnderTheDetails)
{
    ASSERT_TRUE(OpenTestMatch(STUMPLINE_MATCHES_DIR "/dl-1144489.json").Opened());
    std::map<std::string, SheetCell> cells = Export();
    const ExpectedCell expected[] = {
        {6, 1, "Result:", L},
        {6, 2, "Sri Lanka won by 34 runs (D/L method)", L},
        {6, 9, "Player of the match:", R},
        {6, 10, "N Pradeep", L},
        {7, 1, "Referee:", L},
        {7, 2, "AJ Pycroft", L},
        {7, 9, "Reserve umpire:", R},
        {7, 10, "IJ Gould", L},
        {8, 2, "Sri Lanka", RA},
    };
    for (const ExpectedCell& cell : expected) {
        const std::string at = CellAddress(cell.row, cell.column);
        EXPECT_EQ(cells[at].Text, cell.text) << at;
        EXPECT_EQ(cells[at].Alignment, cell.alignment) << at;
    }
}

TEST_F(WorkbookTest, AnInningsWithoutBatsmenStillHasItsTotals)
{
    HandheldMatch match = SmallExportMatch();
    for (HandheldTime& in : match.Innings[1].BatTimeIn) in = {0, 0};
    Load(match);
    auto cells = Export();
    EXPECT_EQ(cells.at("A7").Text, "No.");
    EXPECT_EQ(cells.count("A8"), 0u);
    EXPECT_EQ(cells.at("J8").Text, "Extras");
    EXPECT_EQ(cells.at("J9").Text, "Total");
    EXPECT_EQ(cells.at("K9").Text, "1");  // extras alone
    EXPECT_EQ(cells.at("J10").Text, "Wickets");
}

TEST_F(WorkbookTest, ARetiredBatsmanWhoCameBackIsCountedOnce)
{
    Load(VariedExportMatch());
    auto cells = Export();
    // Position 2 retired and came back at 4.
    EXPECT_EQ(cells.at("B9").Text, "Andr\xe9 Gar\xe7on");
    EXPECT_EQ(cells.at("I9").Text, "retired");
    EXPECT_EQ(cells.at("J9").Text, "*");
    EXPECT_EQ(cells.at("K9").Text, "(9)");
    EXPECT_EQ(cells.at("G9").Text, "1");
    EXPECT_EQ(cells.at("H9").Text, "1");
    EXPECT_EQ(cells.at("B11").Text, "Andr\xe9 Gar\xe7on");
    EXPECT_EQ(cells.at("K11").Text, "6");
    EXPECT_EQ(cells.at("H11").Text, "2");   // his six before and his six after
    EXPECT_EQ(cells.count("G11"), 0u);      // no four of his own after coming back
    EXPECT_EQ(cells.at("K14").Text, "26");  // 12 + 3 + 6 + 1 and 4 extras; the bracketed 9 left out
}

TEST_F(WorkbookTest, DismissalsInTheirWords)
{
    Load(VariedExportMatch());
    auto cells = Export();
    EXPECT_EQ(cells.at("I8").Text, "caught & bowled");
    EXPECT_EQ(cells.at("J8").Text, "Bj\xf6rn \xc5str\xf6m");
    EXPECT_EQ(cells.at("I10").Text, "r/o Sub");
    EXPECT_EQ(cells.at("J10").Text, "");
    EXPECT_EQ(cells.at("I11").Text, "not out");
    EXPECT_EQ(cells.at("J11").Text, "*");
}

TEST_F(WorkbookTest, OversRateAndPenalties)
{
    struct Case {
        float overs;
        const char* oversText;
        const char* rateText;
    };
    // 125 runs: 12.3 overs are 12 overs and 3 balls.
    const Case cases[] = {{20.0f, "20.0", "6.2"}, {12.3f, "12.3", "10.0"}, {0.0f, nullptr, nullptr}};
    for (const Case& c : cases) {
        Load(SmallExportMatch());
        TestMatch().InnOvers[1] = c.overs;
        TestMatch().InnExtras[1] = 125 - 11;
        TestMatch().InnPenalties[1] = 7;
        auto cells = Export();
        EXPECT_EQ(cells.at("K12").Text, "125");
        EXPECT_EQ(cells.at("B11").Text, "Penalty runs");
        EXPECT_EQ(cells.at("C11").Text, "7");
        if (c.oversText) {
            EXPECT_EQ(cells.at("B12").Text, "Overs");
            EXPECT_EQ(cells.at("C12").Text, c.oversText);
            EXPECT_EQ(cells.at("B13").Text, "Rate");
            EXPECT_EQ(cells.at("C13").Text, c.rateText);
        } else {
            EXPECT_EQ(cells.count("B12") + cells.count("C12") + cells.count("B13") + cells.count("C13"), 0u);
            EXPECT_EQ(cells.count("E21"), 0u);  // nor in the bowling totals
        }
    }
}

TEST_F(WorkbookTest, MinutesAtTheCrease)
{
    struct Case {
        int seconds;
        const char* minutes;
    };
    const Case cases[] = {{150, "2"}, {210, "4"}, {29, "0"}, {90, "2"}, {0, nullptr}};
    for (const Case& c : cases) {
        Load(SmallExportMatch());
        TestMatch().BatSeconds[1][1] = c.seconds;
        auto cells = Export();
        if (c.minutes) {
            EXPECT_EQ(cells.at("E8").Text, c.minutes) << c.seconds;
        } else {
            EXPECT_EQ(cells.count("E8"), 0u);
        }
    }
}

TEST_F(WorkbookTest, OnlyBowlersWhoBowledAreListed)
{
    Load(VariedExportMatch());
    auto cells = Export();
    EXPECT_EQ(cells.at("A22").Text, "1.");
    EXPECT_EQ(cells.at("C22").Text, "1");  // his wide
    EXPECT_EQ(cells.at("A23").Text, "2.");
    EXPECT_EQ(cells.at("E23").Text, "1.2");  // with the unfinished over
    // Bowler 3 has wides charged but bowled nothing: the totals row follows.
    EXPECT_EQ(cells.count("A24"), 0u);
    EXPECT_EQ(cells.at("E24").Text, "3.2");
    EXPECT_EQ(cells.at("G24").Text, "25");
    EXPECT_EQ(cells.at("B27").Text, "Penalty runs");
    EXPECT_EQ(cells.at("G27").Text, "5");
    EXPECT_EQ(cells.at("G28").Text, "33");  // with byes, leg-byes and penalty runs: the innings' total
}

TEST_F(WorkbookTest, AnInningsTheFileDoesNotHoldGetsNoBlocks)
{
    Load(VariedExportMatch());
    // Another match's figures left in the tables of innings 2.
    TestMatch().BatTimeIn[2][1] = "09:00";
    TestMatch().BatWentIn[2][1] = true;
    TestMatch().BowlOversNum[2][1] = 4;
    TestMatch().BattingTeam[2] = "Stale side";
    auto cells = Export();
    EXPECT_EQ(cells.at("B30").Text, "Sp\xe4tlese XI");
    EXPECT_EQ(cells.at("I30").Text, "2nd Innings");
    for (const auto& [address, cell] : cells) EXPECT_NE(cell.Text, "Stale side") << address;
    EXPECT_EQ(cells.at("A42").Alignment, RB);  // the closing rule
}

TEST_F(WorkbookTest, NoWicketsLeavesOutTheFallOfWicketsButKeepsItsRow)
{
    Load(VariedExportMatch());
    auto cells = Export();
    EXPECT_EQ(cells.at("J36").Text, "Wickets");
    EXPECT_EQ(cells.at("K36").Text, "0");
    for (int row : {37, 38})
        for (int column = 1; column <= 11; ++column) EXPECT_EQ(cells.count(CellAddress(row, column)), 0u) << row;
    EXPECT_EQ(cells.at("A39").Text, "Bowler");
    EXPECT_EQ(cells.at("A42").Alignment, RB);
}

TEST_F(WorkbookTest, RetirementsInTheFallOfWicketsAreStarred)
{
    Load(VariedExportMatch());
    TestMatch().FowBatPos[1][1] = 2;    // the retired batsman
    TestMatch().FowBatPos[1][2] = 200;  // damaged: no batsman of the card
    auto cells = Export();
    EXPECT_EQ(cells.at("A18").Text, "*");
    EXPECT_EQ(cells.at("A19").Text, "1");
}

TEST_F(WorkbookTest, OverlongTextsAreCut)
{
    Load(SmallExportMatch());
    TestMatch().BattingTeam[1] = std::string(300, 'T');
    auto cells = Export();
    EXPECT_EQ(cells.at("B6").Text, std::string(255, 'T'));
}

TEST_F(WorkbookTest, AFailedExportSaysSoAndKeepsTheOldFile)
{
    Load(SmallExportMatch());
    const std::string path = folder + "/taken";
    std::filesystem::create_directory(path);
    WriteFileText(path + "/inside", "x");
    const WriteResult result = WriteWorkbook(TestMatch(), path);
    EXPECT_FALSE(result.Written);
    EXPECT_EQ(result.Failure, "Could not replace " + path + " with the new workbook.");
    EXPECT_EQ(FolderListing(folder), "match.pdb taken");
}

}  // namespace
