// The chart figures of the bundled real matches, held against what the score-sheet shows of them.
#include <gtest/gtest.h>

#include <string>

#include "ChartFigures.h"
#include "MatchData.h"
#include "Numbers.h"
#include "OpenMatchFile.h"
#include "ViewState.h"

namespace {

// The handheld files, and the ball-by-ball matches they and others were made from.
const char* const Samples[] = {"t20-1239540.pdb",
                               "odi-1239534.pdb",
                               "test-1249875.pdb",
                               "retired-hurt-1250290.pdb",
                               "penalty-1384410.pdb",
                               "penalty-innings-1268191.pdb",
                               "matches/hundred-1252666.json",
                               "matches/superover-1144530.json",
                               "matches/dl-1144489.json",
                               "matches/womens-test-1086066.json",
                               "matches/timed-out-1384429.json",
                               "matches/shield-1391777.json"};

class ChartSamplesTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ResetMatch();
        ResetView();
        ASSERT_TRUE(OpenMatchFile(std::string(STUMPLINE_SAMPLES_DIR) + "/" + GetParam()).Opened());
    }
};

int Value(std::string_view text)
{
    return RoundHalfEven(NumericValue(text));
}

// The last row of a batter: a batter back from a retirement carries his whole innings there.
int LastPositionOf(int i, int position)
{
    const MatchData& m = Match();
    int last = position;
    for (int p = position + 1; p <= MaxPositions; ++p)
        if (m.BatPlayerNo[i][p] == m.BatPlayerNo[i][position] && m.BatTimeIn[i][p] != NoTime) last = p;
    return last;
}

TEST_P(ChartSamplesTest, TheWormPassesThroughEveryOversScore)
{
    const MatchData& m = Match();
    for (int i = 1; i <= m.InningsCount; ++i) {
        const InningsChart chart = ChartInnings(i);
        ASSERT_FALSE(chart.Overs.empty());
        for (const OverFigure& over : chart.Overs) {
            const std::string& stored = m.OverScore[i][over.Over];
            EXPECT_EQ(over.Score, Value(stored)) << "innings " << i << " over " << over.Over;
        }
    }
}

TEST_P(ChartSamplesTest, PartnershipsAddUpToTheInningsAndEachBattersRuns)
{
    const MatchData& m = Match();
    for (int i = 1; i <= m.InningsCount; ++i) {
        SCOPED_TRACE("innings " + std::to_string(i));
        const InningsChart chart = ChartInnings(i);
        int runs = 0, extras = 0;
        int batterRuns[MaxPositions + 1] = {};
        for (const Partnership& p : chart.Partnerships) {
            runs += p.Runs;
            extras += p.Extras;
            batterRuns[p.First] += p.FirstRuns;
            batterRuns[p.Second] += p.SecondRuns;
        }
        EXPECT_EQ(runs, chart.Score);
        EXPECT_EQ(extras, m.InnExtras[i]);
        int retirements = 0;
        for (int p = 1; p <= MaxPositions; ++p) {
            if (m.BatTimeIn[i][p] == NoTime) continue;
            if (IsRetirement(Value(m.BatHowOut[i][p])))
                ++retirements;
            else
                EXPECT_EQ(batterRuns[p], Value(m.BatRuns[i][p])) << "position " << p;
        }
        // The sheet leaves retirements out of the wickets it shows; so do the charts.
        EXPECT_EQ(chart.Wickets, m.InnWickets[i] - retirements);
    }
}

TEST_P(ChartSamplesTest, StrikeRatesAndEconomiesUseTheCardsCounts)
{
    const MatchData& m = Match();
    for (int i = 1; i <= m.InningsCount; ++i) {
        SCOPED_TRACE("innings " + std::to_string(i));
        const InningsChart chart = ChartInnings(i);
        for (const BatterFigure& batter : chart.Batters) {
            const int row = LastPositionOf(i, batter.Position);
            EXPECT_EQ(batter.Runs, Value(m.BatRuns[i][row])) << "position " << batter.Position;
            EXPECT_EQ(batter.Balls, Value(m.BatBalls[i][row])) << "position " << batter.Position;
        }
        for (const BowlerFigure& bowler : chart.Bowlers) {
            EXPECT_EQ(bowler.Conceded, Value(m.BowlRuns[i][bowler.Position])) << "bowler " << bowler.Position;
            EXPECT_EQ(bowler.Maidens, Value(m.BowlMaidens[i][bowler.Position])) << "bowler " << bowler.Position;
        }
    }
}

// The Hundred's sets of five balls are its overs.
TEST(ChartOvers, CountInTheMatchsBallsPerOver)
{
    ResetMatch();
    ResetView();
    ASSERT_TRUE(OpenMatchFile(std::string(STUMPLINE_SAMPLES_DIR) + "/matches/hundred-1252666.json").Opened());
    const InningsChart chart = ChartInnings(1);
    EXPECT_EQ(chart.BallsPerOver, 5);
    ASSERT_EQ(chart.Overs.size(), 20u);
    for (const OverFigure& over : chart.Overs) EXPECT_LE(over.LegalBalls, 5) << "over " << over.Over;
    for (const BowlerFigure& bowler : chart.Bowlers) EXPECT_LE(bowler.Balls, 20) << "bowler " << bowler.Position;
}

INSTANTIATE_TEST_SUITE_P(Bundled, ChartSamplesTest, testing::ValuesIn(Samples),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '-' || c == '/' || c == '.') c = '_';
                             return name;
                         });

}  // namespace
