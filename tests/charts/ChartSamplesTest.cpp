// The chart figures of the bundled real matches, held against what the score-sheet shows of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "BattingFigures.h"
#include "ChartFigures.h"
#include <stumpline/MatchData.h>
#include "Numbers.h"
#include "TestMatch.h"

using namespace stumpline;

namespace {

// The handheld files, every bundled ball-by-ball match and, where it is unpacked, the corpus of
// real matches.
std::vector<std::string> Samples()
{
    const std::string dir = STUMPLINE_SAMPLES_DIR;
    std::vector<std::string> files;
    for (const char* name : {"t20-1239540.pdb", "odi-1239534.pdb", "test-1249875.pdb", "retired-hurt-1250290.pdb",
                             "penalty-1384410.pdb", "penalty-innings-1268191.pdb"})
        files.push_back(dir + "/" + name);
    std::vector<std::string> matches;
    for (const std::string& folder : {dir + "/matches", std::string(STUMPLINE_CORPUS_DIR)}) {
        if (folder.empty()) continue;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".json") matches.push_back(entry.path().string());
    }
    std::sort(matches.begin(), matches.end());
    files.insert(files.end(), matches.begin(), matches.end());
    return files;
}

class ChartSamplesTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FreshTestMatch();
        ASSERT_TRUE(OpenTestMatch(GetParam()).Opened());
    }
};

int Value(std::string_view text)
{
    return RoundHalfEven(NumericValue(text));
}

// The last row of a batter: a batter back from a retirement carries his whole innings there.
int LastPositionOf(int i, int position)
{
    const MatchData& m = TestMatch();
    int last = position;
    for (int p = position + 1; p <= MaxPositions; ++p)
        if (m.BatPlayerNo[i][p] == m.BatPlayerNo[i][position] && m.BatTimeIn[i][p] != NoTime) last = p;
    return last;
}

TEST_P(ChartSamplesTest, TheWormPassesThroughEveryOversScore)
{
    const MatchData& m = TestMatch();
    for (int i = 1; i <= m.InningsCount; ++i) {
        const InningsChart chart = ChartInnings(TestMatch(), i);
        ASSERT_FALSE(chart.Overs.empty());
        // Penalty runs awarded after the last over are in neither the sheet's last over nor the worm's.
        for (const OverFigure& over : chart.Overs)
            EXPECT_EQ(over.Score, Value(m.OverScore[i][over.Over])) << "innings " << i << " over " << over.Over;
    }
}

// Each partner's runs and balls in all his partnerships are his runs and balls on the card.
TEST_P(ChartSamplesTest, PartnershipsAddUpToTheInningsAndEachBattersRunsAndBalls)
{
    const MatchData& m = TestMatch();
    for (int i = 1; i <= m.InningsCount; ++i) {
        SCOPED_TRACE("innings " + std::to_string(i));
        const InningsChart chart = ChartInnings(TestMatch(), i);
        int runs = 0, extras = 0;
        int batterRuns[MaxPositions + 1] = {};
        int batterBalls[MaxPositions + 1] = {};
        for (const Partnership& p : chart.Partnerships) {
            runs += p.Runs;
            extras += p.Extras;
            batterRuns[p.First] += p.FirstRuns;
            batterRuns[p.Second] += p.SecondRuns;
            batterBalls[p.First] += p.FirstBalls;
            batterBalls[p.Second] += p.SecondBalls;
            EXPECT_EQ(p.Balls, p.FirstBalls + p.SecondBalls) << "wicket " << p.Wicket;
        }
        // Penalty runs awarded before the first ball or after the last are no pair's.
        const int outside = chart.PenaltyBefore + chart.PenaltyAfter;
        EXPECT_EQ(runs + outside, chart.Score);
        EXPECT_EQ(extras + outside, m.InnExtras[i]);
        if (!m.TimesKnown) {
            EXPECT_EQ(chart.PenaltyBefore, m.InnPenaltiesBefore[i]);
            EXPECT_EQ(chart.PenaltyAfter, m.InnPenaltiesAfter[i]);
        }
        int retirements = 0;
        for (int p = 1; p <= MaxPositions; ++p) {
            if (m.BatTimeIn[i][p] == NoTime) continue;
            if (IsRetirement(Value(m.BatHowOut[i][p]))) {
                ++retirements;
                continue;
            }
            // A batter back from a retirement has his whole innings on his later row.
            int wholeRuns = batterRuns[p], wholeBalls = batterBalls[p];
            for (int q = 1; q < p; ++q)
                if (m.BatName[i][q] == m.BatName[i][p] && IsRetirement(Value(m.BatHowOut[i][q]))) {
                    wholeRuns += batterRuns[q];
                    wholeBalls += batterBalls[q];
                }
            EXPECT_EQ(wholeRuns, Value(m.BatRuns[i][p])) << "position " << p;
            EXPECT_EQ(wholeBalls, Value(m.BatBalls[i][p])) << "position " << p;
        }
        // The sheet leaves retirements out of the wickets it shows; so do the charts.
        EXPECT_EQ(chart.Wickets, m.InnWickets[i] - retirements);
    }
}

// The rates tables' figures are the cards': runs, balls and not out; runs conceded, maidens, wickets.
TEST_P(ChartSamplesTest, TheRatesTablesShowTheCardsFigures)
{
    const MatchData& m = TestMatch();
    for (int i = 1; i <= m.InningsCount; ++i) {
        SCOPED_TRACE("innings " + std::to_string(i));
        const InningsChart chart = ChartInnings(TestMatch(), i);
        const BattingFacts card = WorkOutBatting(TestMatch(), i);
        for (const BatterFigure& batter : chart.Batters) {
            const int row = LastPositionOf(i, batter.Position);
            EXPECT_EQ(batter.Runs, Value(m.BatRuns[i][row])) << "position " << batter.Position;
            EXPECT_EQ(batter.Balls, Value(m.BatBalls[i][row])) << "position " << batter.Position;
            EXPECT_EQ(batter.NotOut, card.rows[row].notOut || card.rows[row].retired) << "position " << batter.Position;
        }
        for (const BowlerFigure& bowler : chart.Bowlers) {
            EXPECT_EQ(bowler.Conceded, Value(m.BowlRuns[i][bowler.Position])) << "bowler " << bowler.Position;
            EXPECT_EQ(bowler.Maidens, Value(m.BowlMaidens[i][bowler.Position])) << "bowler " << bowler.Position;
            EXPECT_EQ(bowler.Wickets, Value(m.BowlWickets[i][bowler.Position])) << "bowler " << bowler.Position;
        }
    }
}

// The Hundred's sets of five balls are its overs.
TEST(ChartOvers, CountInTheMatchsBallsPerOver)
{
    FreshTestMatch();
    ASSERT_TRUE(OpenTestMatch(std::string(STUMPLINE_SAMPLES_DIR) + "/matches/hundred-1252666.json").Opened());
    const InningsChart chart = ChartInnings(TestMatch(), 1);
    EXPECT_EQ(chart.BallsPerOver, 5);
    ASSERT_EQ(chart.Overs.size(), 20u);
    for (const OverFigure& over : chart.Overs) EXPECT_LE(over.LegalBalls, 5) << "over " << over.Over;
    for (const BowlerFigure& bowler : chart.Bowlers) EXPECT_LE(bowler.Balls, 20) << "bowler " << bowler.Position;
}

INSTANTIATE_TEST_SUITE_P(Real, ChartSamplesTest, testing::ValuesIn(Samples()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = std::filesystem::path(info.param).filename().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
