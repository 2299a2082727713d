// What a batting line, a dismissal and a bowling line show, for the cards and the workbook alike.
#include "TestMatch.h"
#include "BattingFigures.h"
#include "BowlingFigures.h"
#include "SheetFixture.h"

using namespace stumpline;

namespace {

// Each test starts with innings 1 held and Home batting. Bowling position 1 is player 3 and
// position 2 is player 5, so bowler code 1 reads "Away 3" and code 2 reads "Away 5".
class FiguresTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        HoldInningsOfTwoBowlers();
    }
};

TEST_F(FiguresTest, DismissalWording)
{
    struct Case {
        const char* howOut;
        const char* fielder;  // code f names "Away f+1"
        const char* bowler;
        DismissalLines detailCard;
        DismissalWords summary;  // the summary card's and the workbook's
        bool retired = false;    // marked "*", not a wicket
        bool ballByBall = false;
        const char* substitute = "";  // the substitute the data names
        int32_t nextFielder = -100;    // a run out's second fielder, by code
    } cases[] = {
        {"0", "0", "2", {"", "b Away 5"}, {"bowled", "Away 5"}},
        {"1", "-2", "2", {"lbw Unknown", "b Away 5"}, {"lbw Unknown", "Away 5"}},
        {"2", "0", "1", {"hw Away 1", "b Away 3"}, {"hw Away 1", "Away 3"}},
        {"3", "-1", "1", {"c Sub", "b Away 3"}, {"c Sub", "Away 3"}},
        {"3", "4", "1", {"c Away 5", "b Away 3"}, {"c Away 5", "Away 3"}},
        {"3", "2", "1", {"", "c&b Away 3"}, {"caught & bowled", "Away 3"}},  // fielder 2 is the bowler
        {"4", "0", "2", {"s Away 1", "b Away 5"}, {"s Away 1", "Away 5"}},
        {"5", "-1", "0", {"r/o Sub", ""}, {"r/o Sub", ""}},
        {"5", "5", "1", {"r/o Away 6", ""}, {"r/o Away 6", ""}},
        {"6", "0", "1", {"obstructing field", ""}, {"obstructing field", ""}},
        {"7", "0", "0", {"handled ball", ""}, {"handled ball", ""}},
        {"8", "0", "0", {"hit ball twice", ""}, {"hit ball twice", ""}},
        {"9", "0", "1", {"timed out", ""}, {"timed out", ""}},
        {"10", "0", "0", {"retired", ""}, {"retired", ""}, true},
        {"11", "0", "0", {"retired injured", ""}, {"retired injured", ""}, true},
        {"0", "0", "0", {"not out", "*"}, {"not out", "*"}},
        // Damaged codes and positions past the tables name nothing.
        {"-1", "0", "1", {"", ""}, {"", ""}},
        {"40", "0", "40", {"", ""}, {"", ""}},
        {"99", "0", "1", {"", ""}, {"", ""}},
        {"3", "30", "1", {"c ", "b Away 3"}, {"c ", "Away 3"}},
        {"3", "-7", "2", {"c ", "b Away 5"}, {"c ", "Away 5"}},
        {"1", "50", "77", {"lbw ", "b "}, {"lbw ", ""}},
        // Ball-by-ball data, worded as scorers write it; fielder -3 names nobody.
        {"0", "-3", "2", {"", "b Away 5"}, {"bowled", "Away 5"}, false, true},
        {"1", "-3", "2", {"lbw", "b Away 5"}, {"lbw", "Away 5"}, false, true},
        {"2", "-3", "1", {"hw", "b Away 3"}, {"hw", "Away 3"}, false, true},
        {"3", "-1", "1", {"c sub (J Smith)", "b Away 3"}, {"c sub (J Smith)", "Away 3"}, false, true, "J Smith"},
        {"3", "-1", "1", {"c sub", "b Away 3"}, {"c sub", "Away 3"}, false, true},
        {"3", "4", "1", {"c Away 5", "b Away 3"}, {"c Away 5", "Away 3"}, false, true},
        {"3", "2", "1", {"", "c&b Away 3"}, {"caught & bowled", "Away 3"}, false, true},
        {"4", "-1", "2", {"s sub (J Smith)", "b Away 5"}, {"s sub (J Smith)", "Away 5"}, false, true, "J Smith"},
        {"5", "-3", "0", {"run out", ""}, {"run out", ""}, false, true},
        {"5", "5", "0", {"r/o Away 6", ""}, {"r/o Away 6", ""}, false, true},
        {"5", "-1", "0", {"r/o sub (J Smith)", ""}, {"r/o sub (J Smith)", ""}, false, true, "J Smith"},
        {"5", "-1", "0", {"run out (sub)", ""}, {"run out (sub)", ""}, false, true},
        // A run out's second fielder takes the detail card's free second line.
        {"5", "5", "0", {"r/o Away 6/", "Away 8"}, {"r/o Away 6/Away 8", ""}, false, true, "", 7},
        {"5", "5", "0", {"r/o Away 6/", "sub (J Smith)"}, {"r/o Away 6/sub (J Smith)", ""}, false, true, "", -1},
        {"6", "-3", "0", {"obstructing the field", ""}, {"obstructing the field", ""}, false, true},
        {"7", "-3", "0", {"handled the ball", ""}, {"handled the ball", ""}, false, true},
        {"8", "-3", "0", {"hit the ball twice", ""}, {"hit the ball twice", ""}, false, true},
        {"9", "-3", "0", {"timed out", ""}, {"timed out", ""}, false, true},
        {"11", "-3", "0", {"retired hurt", ""}, {"retired hurt", ""}, true, true},
        {"12", "-3", "0", {"retired out", ""}, {"retired out", ""}, false, true},
        {"13", "-3", "0", {"retired not out", ""}, {"retired not out", ""}, true, true},
        {"14", "-3", "0", {"absent hurt", ""}, {"absent hurt", ""}, false, true},
        {"0", "-3", "0", {"not out", "*"}, {"not out", "*"}, false, true},
    };
    for (const Case& c : cases) {
        SetUp();
        TestMatch().TimesKnown = !c.ballByBall;
        Bat(1, 1, 1);
        Out(1, c.howOut, c.fielder, c.bowler);
        TestMatch().BatSubstitute[1][1] = c.substitute;
        if (c.nextFielder != -100) TestMatch().BatMoreFielders[1][1] = {{c.nextFielder, "J Smith"}};
        Derive(1);
        const BattingRow row = WorkOutBatting(TestMatch(), 1).rows[1];
        const DismissalLines card = DetailCardDismissal(row);
        const DismissalWords words = SummaryDismissal(row);
        const std::string what = std::string(c.howOut) + " " + c.fielder + " " + c.bowler;
        EXPECT_EQ(card.first, c.detailCard.first) << what;
        EXPECT_EQ(card.second, c.detailCard.second) << what;
        EXPECT_EQ(words.howOut, c.summary.howOut) << what;
        EXPECT_EQ(words.bowler, c.summary.bowler) << what;
        EXPECT_EQ(row.retired, c.retired) << what;
    }
}

// Retired hurt and retired not out are not out: "*" in the fall of wickets and no wicket; retired
// out is out. The handheld's workbook keeps the innings' own count, retirements and all.
TEST_F(FiguresTest, RetirementsAndWickets)
{
    struct Case {
        bool ballByBall;
        const char* howOut[4];
        const char* labels[4];
        // The number of falls labelled with a number: two of the four are starred in both cases,
        // which leaves 2.
        const char* wicketsOnCards;
        const char* wicketsInWorkbook;
    } cases[] = {
        {true, {"12", "13", "11", "3"}, {"1", "*", "*", "2"}, "2", "2"},
        {false, {"3", "10", "11", "3"}, {"1", "*", "*", "2"}, "2", "4"},
    };
    for (const Case& c : cases) {
        SetUp();
        MatchData& m = TestMatch();
        m.TimesKnown = !c.ballByBall;
        // Both cases store 4 as the innings' own count. The handheld's workbook shows this value,
        // while the 2 of the ball-by-ball workbook has to come from the dismissals.
        m.InningsHeader[1][HeaderWickets] = "4";
        for (int k = 1; k <= 4; ++k) {
            Bat(1, k, k);
            // The std::string makes this compare characters; two plain pointers would compare
            // addresses. The catch gets bowler 1 and the retirements none.
            Out(k, c.howOut[k - 1], "0", c.howOut[k - 1] == std::string("3") ? "1" : "0");
            // Wicket k is the batsman at position k, so each label answers to the how-out code in
            // the same column. Codes 12, 13, 11, 3 give 1, star, star, 2: the number moves on only
            // when a wicket counts.
            m.FowBatPos[1][k] = static_cast<uint8_t>(k);
        }
        Derive(1);
        const BattingFacts facts = WorkOutBatting(TestMatch(), 1);
        for (int w = 1; w <= 4; ++w) EXPECT_EQ(facts.wickets[w].label, c.labels[w - 1]) << "wicket " << w;
        EXPECT_EQ(facts.totals.wicketsOnCards, c.wicketsOnCards);
        EXPECT_EQ(facts.totals.wicketsInWorkbook, c.wicketsInWorkbook);
    }
}

// Fills positions 1 to 7, one for each case, and checks them in both forms. Halves go to the even
// number: 2.5 balls become 2 and 3.5 become 4, just as 150 seconds are 2 minutes and 210 are 4.
TEST_F(FiguresTest, BattingFigures)
{
    struct Case {
        int playerNo;
        const char* runs;
        const char* balls;
        // One digit per stroke, of which the fours and the sixes are counted: "4414" gives three
        // fours and no six.
        const char* strokes;
        // Carried on when a batsman resumes: 600 at position 4 and 300 at position 5 make 15
        // minutes. Balls are not, so position 5 shows its own 9.
        int32_t seconds;
        const char* howOut;
        // Expected.
        const char* runsOnCards;
        // A whole number, where zero runs still show "0". Balls differ: 0.4 rounds to zero and
        // leaves the workbook's cell blank.
        const char* runsInWorkbook;
        const char* fours;
        const char* sixes;
        const char* minutes;
        const char* ballsOnCards;
        const char* ballsInWorkbook;
    } cases[] = {
        {1, "37", "12", "4414", 90, "0", "37", "37", "3", "", "2", "12", "12"},  // 1.5 minutes round to 2
        // Runs and balls as stored on the cards, whole in the workbook; any seconds show minutes.
        {2, "2.5", "0.4", "", 29, "0", "2.5", "2", "", "", "0", "0.4", ""},
        {3, "0", "", "5566", 0, "0", "0", "0", "", "2", "", "", ""},  // a five is no boundary
        // Retired at 4 and back at 5: the runs in brackets, the counts carried on.
        {4, "12", "20", "4416", 600, "11", "(12)", "(12)", "2", "1", "10", "20", "20"},
        {4, "20", "9", "14", 300, "0", "20", "20", "3", "", "15", "9", "9"},
        {6, "7", "2.5", "6", 150, "0", "7", "7", "", "1", "2", "2.5", "2"},
        {7, "3", "3.5", "", 210, "0", "3", "3", "", "", "4", "3.5", "4"},
    };
    int k = 0;
    for (const Case& c : cases) {
        ++k;
        // Position and player number are separate. Player 4 stands at both 4 and 5, and this
        // repeat ties the two rows together as one interrupted innings.
        Bat(1, k, c.playerNo, c.runs);
        TestMatch().BatBalls[1][k] = c.balls;
        TestMatch().BatStrokes[1][k] = c.strokes;
        // Code 0 needs a bowler to read as bowled; the retirement gets none.
        Out(k, c.howOut, "0", c.howOut == std::string("0") ? "1" : "0");
    }
    Derive(1);
    k = 0;
    // Written after Derive, so that nothing it does to the seconds can replace the values under
    // test. The index grows before use because positions start at 1.
    for (const Case& c : cases) TestMatch().BatSeconds[1][++k] = c.seconds;
    const BattingFacts facts = WorkOutBatting(TestMatch(), 1);
    k = 0;
    for (const Case& c : cases) {
        const BattingRow& row = facts.rows[++k];
        EXPECT_EQ(row.position, std::to_string(k) + ".");
        EXPECT_EQ(row.runsOnCards, c.runsOnCards) << "position " << k;
        EXPECT_EQ(row.runsInWorkbook, c.runsInWorkbook) << "position " << k;
        EXPECT_EQ(row.fours, c.fours) << "position " << k;
        EXPECT_EQ(row.sixes, c.sixes) << "position " << k;
        EXPECT_EQ(row.minutes, c.minutes) << "position " << k;
        EXPECT_EQ(row.ballsOnCards, c.ballsOnCards) << "position " << k;
        EXPECT_EQ(row.ballsInWorkbook, c.ballsInWorkbook) << "position " << k;
    }
    // The earlier row holds the position where the batsman came back, and the later row is flagged
    // as a return. No case fills position 8, so it stays as HoldInnings left it, not gone in.
    EXPECT_EQ(facts.rows[4].resumption, 5);
    EXPECT_TRUE(facts.rows[5].resumed);
    EXPECT_FALSE(facts.rows[8].wentIn);
    // 37 + 2.5 rounds to 40 (halves to even), then 0, 20, 7 and 3; the bracketed 12 is left out.
    EXPECT_EQ(facts.cardTotal, 70);
}

// Checks each figure as the cards and the workbook show it, then the totals. Wides, maidens,
// wickets and byes of zero are left blank.
TEST_F(FiguresTest, BowlingFigures)
{
    struct Case {
        const char* overs;
        // The unfinished over: 4 complete overs with 1 open over and 3 balls show as 4.3. An open
        // over is enough to count as having bowled, even with no ball in it.
        uint8_t openOvers;
        uint8_t openBalls;
        const char* wides;
        const char* maidens;
        const char* runs;
        const char* wickets;
        int16_t byes;
        // Expected, as the cards and as the workbook show them.
        FigureTexts oversShown;
        FigureTexts widesShown;
        FigureTexts maidensShown;
        FigureTexts runsShown;
        FigureTexts wicketsShown;
        FigureTexts byesShown;
    } cases[] = {
        {"4", 0, 0, "1", "1", "23", "2", 0, {"4.0", "4.0"}, {"1", "1"}, {"1", "1"}, {"23", "23"}, {"2", "2"}, {"", ""}},
        {"4", 1, 3, "0", "0", "17", "0", 2, {"4.3", "4.3"}, {"", ""}, {"", ""}, {"17", "17"}, {"", ""}, {"2", "2"}},
        // An over begun with no ball bowled yet: the workbook shows 0.0, the cards nothing.
        {"0", 1, 0, "", "", "", "", 0, {"", "0.0"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}},
        // Figures below a whole number: as stored on the cards, rounded in the workbook (wides and
        // wickets hold two characters).
        {"1",
         0,
         0,
         ".4",
         "0.6",
         "2.5",
         ".5",
         0,
         {"1.0", "1.0"},
         {"0.4", ""},
         {"0.6", "1"},
         {"2.5", "2"},
         {"0.5", ""},
         {"", ""}},
    };
    MatchData& m = TestMatch();
    int k = 0;
    for (const Case& c : cases) {
        ++k;
        // Overwrites the two bowlers held by SetUp, so bowler k is now player k.
        Bowl(1, k, k, c.overs);
        m.BowlPart[1][k].OpenOvers = c.openOvers;
        m.BowlPart[1][k].OpenBalls = c.openBalls;
        m.BowlPart[1][k].PartCounted = 1;
        m.BowlWides[1][k] = c.wides;
        m.BowlMaidens[1][k] = c.maidens;
        m.BowlRuns[1][k] = c.runs;
        m.BowlWickets[1][k] = c.wickets;
        m.BowlByes[1][k] = c.byes;
    }
    Bowl(1, 5, 5, "0");  // bowled nothing: not shown
    // Runs without a complete or an open over, there to prove that the totals pass over a bowler
    // who is not shown.
    m.BowlRuns[1][5] = "9";
    // Kept apart from the bowlers' own byes, which add up to 2; the total of 3 expected below
    // comes from here.
    m.InnByes[1] = 3;  // counted from the balls when the file is read
    Derive(1);
    const BowlingFacts facts = WorkOutBowling(TestMatch(), 1);
    // EXPECT does not stop the test, so one wrong figure is reported with its bowler and column
    // and the others are still checked.
    const auto expect = [](const FigureTexts& shown, const FigureTexts& expected, int k, const char* what) {
        EXPECT_EQ(shown.onCards, expected.onCards) << what << " of bowler " << k;
        EXPECT_EQ(shown.inWorkbook, expected.inWorkbook) << what << " of bowler " << k;
    };
    k = 0;
    for (const Case& c : cases) {
        const BowlerFigures& bowler = facts.bowlers[++k];
        EXPECT_TRUE(bowler.bowled) << k;
        EXPECT_EQ(bowler.position, std::to_string(k) + ".");
        expect(bowler.overs, c.oversShown, k, "overs");
        expect(bowler.wides, c.widesShown, k, "wides");
        expect(bowler.maidens, c.maidensShown, k, "maidens");
        expect(bowler.runs, c.runsShown, k, "runs");
        expect(bowler.wickets, c.wicketsShown, k, "wickets");
        expect(bowler.byes, c.byesShown, k, "byes");
    }
    EXPECT_FALSE(facts.bowlers[5].bowled);
    // The sums of what is shown, each step rounded: 23 + 17 + 2.5 gives 42, the 9 not bowled left out.
    EXPECT_EQ(facts.totals.maidens, "2");
    EXPECT_EQ(facts.totals.runs, "42");
    // Wickets 2 and 0.5 make 2.5, which goes to the even 2; maidens 1 and 0.6 make 1.6, which also
    // gives 2.
    EXPECT_EQ(facts.totals.wickets, "2");
    EXPECT_EQ(facts.totals.byes, "3");
    EXPECT_EQ(facts.totals.legByes, "");
    // The 42 runs and the innings' 3 byes; no leg byes are set, so they add nothing.
    EXPECT_EQ(facts.totals.runsWithByes, "45");
}

}  // namespace
