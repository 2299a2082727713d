// The real matches, opened directly from their ball-by-ball data and, for the bundled samples,
// from the handheld files made of them, held against the Cricsheet scorecards.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <stumpline/CodePage.h>
#include <stumpline/MatchData.h>
#include <stumpline/Notice.h>
#include "Numbers.h"
#include "TestMatch.h"
#include <stumpline/PagePlan.h>
#include "ScorecardFacts.h"

using namespace stumpline;

namespace {

enum class Source { Handheld, BallByBall };

struct Sample {
    const char* Name;
    int Innings;
    Source From;
};

void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.Name;
}

const Sample Samples[] = {
    {"t20-1239540", 2, Source::Handheld},         {"odi-1239534", 2, Source::Handheld},
    {"test-1249875", 4, Source::Handheld},        {"retired-hurt-1250290", 2, Source::Handheld},
    {"penalty-1384410", 2, Source::Handheld},     {"penalty-innings-1268191", 2, Source::Handheld},
    {"t20-1239540", 2, Source::BallByBall},       {"odi-1239534", 2, Source::BallByBall},
    {"test-1249875", 4, Source::BallByBall},      {"retired-hurt-1250290", 2, Source::BallByBall},
    {"penalty-1384410", 2, Source::BallByBall},   {"penalty-innings-1268191", 2, Source::BallByBall},
    {"superover-1144530", 4, Source::BallByBall}, {"hundred-1252666", 2, Source::BallByBall},
    {"timed-out-1384429", 2, Source::BallByBall}, {"dl-1144489", 2, Source::BallByBall},
    {"no-result-1144497", 1, Source::BallByBall}, {"womens-test-1086066", 3, Source::BallByBall},
    {"shield-1391777", 4, Source::BallByBall},
};

std::string MatchPath(const std::string& name)
{
    return std::string(STUMPLINE_MATCHES_DIR) + "/" + name + ".json";
}

// As the handheld's 25-byte name fields keep it: 24 characters of Windows-1252.
std::string Stored(const std::string& utf8)
{
    return Cp1252ToUtf8(Utf8ToCp1252(utf8).substr(0, 24));
}

int HowOutCodeOf(const std::string& kind)
{
    static const std::map<std::string, int> Codes = {
        {"", 0},           {"bowled", 0},       {"lbw", 1},
        {"hit wicket", 2}, {"caught", 3},       {"caught and bowled", 3},
        {"stumped", 4},    {"run out", 5},      {"retired hurt", 11},
        {"timed out", 9},  {"retired out", 12}, {"retired not out", 13},
    };
    return Codes.at(kind);
}

bool BatsmanWentIn(int i, int p)
{
    return TestMatch().BatWentIn[i][p];
}

bool RetiredRow(int i, int p)
{
    const MatchData& m = TestMatch();
    return m.BatHowOut[i][p] == "10" || m.BatHowOut[i][p] == "11" || m.BatHowOut[i][p] == "13";
}

// A retired row whose batsman came back later: the sheet brackets its runs.
bool Resumed(int i, int p)
{
    if (!RetiredRow(i, p)) return false;
    for (int j = p + 1; j <= MaxPositions; ++j)
        if (TestMatch().BatName[i][j] == TestMatch().BatName[i][p]) return true;
    return false;
}

// The innings' score as the batting card adds it up: the batsmen's runs and the extras.
int CardTotal(int i)
{
    int total = TestMatch().InnExtras[i];
    for (int p = 1; p <= MaxPositions; ++p)
        if (BatsmanWentIn(i, p) && !Resumed(i, p)) total += RoundHalfEven(NumericValue(TestMatch().BatRuns[i][p]));
    return total;
}

// Wickets as the sheet shows them: retirements in the fall of wickets are left out.
int ShownWickets(int i)
{
    const MatchData& m = TestMatch();
    int retirements = 0;
    for (int w = 1; w <= MaxPositions; ++w)
        if (!m.FowBatName[i][w].empty() && m.FowBatPos[i][w] <= MaxPositions && RetiredRow(i, m.FowBatPos[i][w]))
            ++retirements;
    return m.InnWickets[i] - retirements;
}

int LastRowOf(int i, const std::string& name)
{
    int row = 0;
    for (int p = 1; p <= MaxPositions; ++p)
        if (BatsmanWentIn(i, p) && TestMatch().BatName[i][p] == Stored(name)) row = p;
    return row;
}

int BowlerRowOf(int i, const std::string& name)
{
    for (int b = 1; b <= MaxPositions; ++b)
        if (TestMatch().BowlName[i][b] == Stored(name)) return b;
    return 0;
}

const Name& FieldingSheet(int i, int fielderCode)
{
    const MatchData& m = TestMatch();
    return m.InningsHeader[i][1] == "1" ? m.TeamSheet2[fielderCode + 1] : m.TeamSheet1[fielderCode + 1];
}

float OversFigure(int overs, int balls)
{
    return static_cast<float>(overs) + static_cast<float>(balls) / 10.0f;
}

// Overs and balls of a count of legal balls, in the match's balls per over.
float OversOfBalls(int balls, int ballsPerOver)
{
    return OversFigure(balls / ballsPerOver, balls % ballsPerOver);
}

class SampleMatch : public testing::TestWithParam<Sample> {
protected:
    void SetUp() override
    {
        FreshTestMatch();
        notices_.clear();
        const std::string handheld = std::string(STUMPLINE_SAMPLES_DIR) + "/" + GetParam().Name + ".pdb";
        opened_ = OpenTestMatch(Direct() ? MatchPath(GetParam().Name) : handheld);
        for (const Notice& notice : TestNotices()) notices_.push_back(notice.Caption + "|" + notice.Text);
        loaded_ = opened_.Opened();
        facts_ = ReadScorecard(MatchPath(GetParam().Name));
        ASSERT_TRUE(loaded_);
        ASSERT_EQ(static_cast<int>(facts_.size()), GetParam().Innings);
        ASSERT_EQ(TestMatch().InningsCount, GetParam().Innings);
    }

    static bool Direct() { return GetParam().From == Source::BallByBall; }

    OpenResult opened_;
    bool loaded_ = false;
    std::vector<std::string> notices_;
    std::vector<InningsFacts> facts_;
};

TEST_P(SampleMatch, LoadsWholeAndPlansAPagePerInnings)
{
    if (!Direct()) {
        const LengthCheck& length = opened_.Length;
        EXPECT_EQ(length.BytesRead, length.FileLength);
    }
    EXPECT_TRUE(notices_.empty()) << notices_.front();
    std::vector<int> innings;
    const ViewPlan plan = BuildPagePlan(TestMatch(), ViewKind::Detail);
    for (int k = 1; k <= plan.PageCount; ++k) innings.push_back((plan.PagePlan[k] - 1) % 4 + 1);
    for (int i = 1; i <= TestMatch().InningsCount; ++i)
        EXPECT_NE(std::find(innings.begin(), innings.end(), i), innings.end()) << "innings " << i;
}

TEST_P(SampleMatch, InningsTotalsAndExtrasAreTheScorecards)
{
    for (int i = 1; i <= TestMatch().InningsCount; ++i) {
        const InningsFacts& f = facts_[i - 1];
        const MatchData& m = TestMatch();
        SCOPED_TRACE("innings " + std::to_string(i));
        EXPECT_EQ(m.BattingTeam[i], Stored(f.Team));
        EXPECT_EQ(CardTotal(i), f.Total);
        EXPECT_EQ(ShownWickets(i), f.Wickets);
        EXPECT_EQ(m.InnWickets[i], f.Wickets + f.Retirements);
        EXPECT_EQ(m.InnWides[i], f.Wides);
        EXPECT_EQ(m.InnNoBalls[i], f.NoBalls);
        EXPECT_EQ(m.InnByes[i], f.Byes);
        EXPECT_EQ(m.InnLegByes[i], f.LegByes);
        EXPECT_EQ(m.InnPenalties[i], f.Penalties);
        EXPECT_EQ(m.InnExtras[i], f.Wides + f.NoBalls + f.Byes + f.LegByes + f.Penalties);
        const float overs =
            f.LastOverBalls >= f.BallsPerOver ? static_cast<float>(f.Overs) : OversFigure(f.Overs - 1, f.LastOverBalls);
        EXPECT_FLOAT_EQ(m.InnOvers[i], overs);
        EXPECT_EQ(m.InnOversBegun[i], f.Overs);
    }
}

TEST_P(SampleMatch, EveryBatsmanHasHisRunsBallsAndDismissal)
{
    for (int i = 1; i <= TestMatch().InningsCount; ++i) {
        const InningsFacts& f = facts_[i - 1];
        const MatchData& m = TestMatch();
        EXPECT_EQ(m.InnBatsmen[i], static_cast<int>(f.BattingOrder.size()));
        for (const auto& [name, bat] : f.Batters) {
            SCOPED_TRACE("innings " + std::to_string(i) + ", " + name);
            const int p = LastRowOf(i, name);
            ASSERT_GT(p, 0);
            EXPECT_EQ(m.BatRuns[i][p], std::to_string(bat.Runs));
            EXPECT_EQ(m.BatBalls[i][p], std::to_string(bat.Balls));
            EXPECT_EQ(m.BatHowOut[i][p], std::to_string(HowOutCodeOf(bat.HowOut)));
            const int bowler = RoundHalfEven(NumericValue(m.BatBowler[i][p]));
            const int fielder = RoundHalfEven(NumericValue(m.BatFielder[i][p]));
            if (HowOutCodeOf(bat.HowOut) > HowOutStumped || bat.HowOut.empty()) {
                EXPECT_EQ(bowler, 0);
            } else {
                ASSERT_GT(bowler, 0);
                EXPECT_EQ(m.BowlName[i][bowler], Stored(bat.Bowler));
            }
            if (bat.HowOut == "caught and bowled") {
                EXPECT_EQ(FieldingSheet(i, fielder), Stored(bat.Bowler));
            }
            if (bat.HowOut == "caught" || bat.HowOut == "stumped" || bat.HowOut == "run out") {
                if (bat.Fielder.empty()) {
                    // Only the handheld has no way to say that a run-out names nobody.
                    EXPECT_EQ(fielder, bat.HowOut == "run out" && Direct() ? FielderNone : FielderUnknown);
                } else if (bat.FielderSubstitute) {
                    EXPECT_EQ(fielder, FielderSubstitute);
                    if (Direct()) {
                        EXPECT_EQ(m.BatSubstitute[i][p], Stored(bat.Fielder));
                    }
                } else {
                    ASSERT_GE(fielder, 0);
                    EXPECT_EQ(FieldingSheet(i, fielder), Stored(bat.Fielder));
                }
            }
        }
    }
}

TEST_P(SampleMatch, EveryBowlerHasHisFigures)
{
    for (int i = 1; i <= TestMatch().InningsCount; ++i) {
        const MatchData& m = TestMatch();
        int shown = 0;
        for (int b = 1; b <= MaxPositions; ++b) shown += m.BowlPart[i][b].OpenOvers + m.BowlOversNum[i][b] > 0 ? 1 : 0;
        EXPECT_EQ(shown, static_cast<int>(facts_[i - 1].Bowlers.size()));
        for (const auto& [name, bowl] : facts_[i - 1].Bowlers) {
            SCOPED_TRACE("innings " + std::to_string(i) + ", " + name);
            const int b = BowlerRowOf(i, name);
            ASSERT_GT(b, 0);
            EXPECT_FLOAT_EQ(m.BowlOversNum[i][b] + m.BowlPart[i][b].OpenBalls / 10.0f,
                            OversOfBalls(bowl.Balls, facts_[i - 1].BallsPerOver));
            EXPECT_EQ(m.BowlMaidens[i][b], std::to_string(bowl.Maidens));
            EXPECT_EQ(m.BowlRuns[i][b], std::to_string(bowl.Runs));
            EXPECT_EQ(m.BowlWickets[i][b], std::to_string(bowl.Wickets));
            EXPECT_EQ(m.BowlWides[i][b], std::to_string(bowl.Wides));
            EXPECT_EQ(m.BowlNoBalls[i][b], std::to_string(bowl.NoBalls));
            EXPECT_EQ(m.BowlByes[i][b], bowl.Byes);
            EXPECT_EQ(m.BowlLegByes[i][b], bowl.LegByes);
        }
    }
}

TEST_P(SampleMatch, FallOfWicketsAndScoreAfterEveryOver)
{
    for (int i = 1; i <= TestMatch().InningsCount; ++i) {
        const InningsFacts& f = facts_[i - 1];
        const MatchData& m = TestMatch();
        SCOPED_TRACE("innings " + std::to_string(i));
        ASSERT_LE(f.Fall.size(), static_cast<std::size_t>(MaxPositions));
        for (std::size_t k = 0; k < f.Fall.size(); ++k) {
            const int w = static_cast<int>(k + 1);
            EXPECT_EQ(m.FowScore[i][w], f.Fall[k].Score) << "wicket " << w;
            EXPECT_EQ(m.FowBatName[i][w], Stored(f.Fall[k].PlayerOut)) << "wicket " << w;
            EXPECT_EQ(m.FowOver[i][w].substr(0, m.FowOver[i][w].find('.')), std::to_string(f.Fall[k].Over))
                << "wicket " << w;
            // The handheld counts ball records within the over; the data counts legal balls.
            if (Direct()) {
                EXPECT_EQ(m.FowOver[i][w], std::to_string(f.Fall[k].Over) + "." + std::to_string(f.Fall[k].Ball))
                    << "wicket " << w;
            }
        }
        EXPECT_TRUE(m.FowBatName[i][f.Fall.size() + 1].empty());
        for (int o = 1; o <= f.Overs; ++o) EXPECT_EQ(m.OverScore[i][o], f.ScoreAfterOver[o - 1]) << "over " << o;
        // Penalty runs awarded after the last ball are in the total, not in the last over.
        EXPECT_EQ(m.OverScore[i][m.InnOversBegun[i]],
                  std::to_string(f.Total - f.PenaltiesAfter) + "/" + std::to_string(f.Wickets));
    }
}

// Ball-by-ball data holds no times of play, and the reader invents none.
void ExpectNoTimes()
{
    const MatchData& m = TestMatch();
    EXPECT_FALSE(m.TimesKnown);
    EXPECT_EQ(m.MatchInfo[9], "");  // no scorer named either
    for (int i = 1; i <= m.InningsCount; ++i) {
        for (int p = 1; p <= MaxPositions; ++p) {
            SCOPED_TRACE("innings " + std::to_string(i) + ", position " + std::to_string(p));
            EXPECT_EQ(m.BatTimeIn[i][p], "");
            EXPECT_EQ(m.BatTimeOut[i][p], "");
            EXPECT_EQ(m.BatSeconds[i][p], 0);
        }
        for (int k = 1; k <= BallCount(TestMatch(), i); ++k) EXPECT_EQ(m.BallEvent[i][k].PlayStamp, 0);
    }
}

// The handheld's times: playing time counts breaks of five minutes or more as 40 seconds, so
// the minutes at the crease must come out near the balls faced at about 40 seconds a ball.
TEST_P(SampleMatch, TimesAreThoseTheFileGives)
{
    if (Direct()) {
        ExpectNoTimes();
        return;
    }
    const MatchData& m = TestMatch();
    long previous = 0;
    int longBreaks = 0;
    for (int i = 1; i <= m.InningsCount; ++i) {
        for (int k = 1; k <= BallCount(TestMatch(), i); ++k) {
            const BallRecord& b = m.BallEvent[i][k];
            const long at = b.Day * 86400L + b.Hour * 3600L + b.Minute * 60L + b.Second;
            ASSERT_GE(at, previous) << "innings " << i << ", ball " << k;
            if (previous > 0 && at - previous >= 20 * 60) ++longBreaks;
            previous = at;
        }
        const int records = BallCount(TestMatch(), i);
        const int seconds = m.BallEvent[i][records].PlayStamp;
        EXPECT_GT(seconds, 30 * records) << "innings " << i;
        EXPECT_LT(seconds, 60 * records) << "innings " << i;
    }
    EXPECT_GE(longBreaks, m.InningsCount - 1);  // an interval between innings at least
}

INSTANTIATE_TEST_SUITE_P(Bundled, SampleMatch, testing::ValuesIn(Samples),
                         [](const testing::TestParamInfo<Sample>& info) {
                             std::string name = info.param.Name;
                             name += info.param.From == Source::Handheld ? "_handheld" : "_json";
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST(RetiredHurtSample, CockbainRetiresInjuredAndCountsNoWicket)
{
    FreshTestMatch();
    ASSERT_TRUE(OpenTestMatch(std::string(STUMPLINE_SAMPLES_DIR) + "/retired-hurt-1250290.pdb").Opened());
    const MatchData& m = TestMatch();
    const int p = LastRowOf(2, "IA Cockbain");
    ASSERT_GT(p, 0);
    EXPECT_EQ(m.BatHowOut[2][p], "11");
    EXPECT_EQ(m.BatBowler[2][p], "0");
    EXPECT_EQ(m.HowOutText[11], "retired injured");
    EXPECT_NE(m.BatTimeOutFile[2][p], "00:00");
    // His retirement is the third entry of the fall of wickets, shown as "*"; two wickets fell.
    EXPECT_EQ(m.FowBatPos[2][3], p);
    EXPECT_EQ(m.FowScore[2][3], 117);
    EXPECT_EQ(m.InnWickets[2], 3);
    EXPECT_EQ(ShownWickets(2), 2);
    EXPECT_EQ(CardTotal(2), 149);
}

TEST(MultiDaySample, PlaysOverSeveralDaysWithLunchAndTea)
{
    FreshTestMatch();
    ASSERT_TRUE(OpenTestMatch(std::string(STUMPLINE_SAMPLES_DIR) + "/test-1249875.pdb").Opened());
    const MatchData& m = TestMatch();
    const BallRecord& first = m.BallEvent[1][1];
    const BallRecord& last = m.BallEvent[4][BallCount(TestMatch(), 4)];
    EXPECT_EQ(first.Day, 1);
    EXPECT_GE(last.Day, 4);
    EXPECT_LE(last.Day, 6);  // the match had six days
    int lunches = 0, teas = 0;
    for (int i = 1; i <= 4; ++i)
        for (int k = 2; k <= BallCount(TestMatch(), i); ++k) {
            const BallRecord& a = m.BallEvent[i][k - 1];
            const BallRecord& b = m.BallEvent[i][k];
            if (a.Day != b.Day) continue;
            const int gap = (b.Hour - a.Hour) * 3600 + (b.Minute - a.Minute) * 60 + (b.Second - a.Second);
            lunches += gap >= 35 * 60 && gap <= 45 * 60;
            teas += gap >= 18 * 60 && gap <= 25 * 60;
        }
    EXPECT_GE(lunches, 3);
    EXPECT_GE(teas, 3);
}

}  // namespace
