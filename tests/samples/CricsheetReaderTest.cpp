// The ball-by-ball reader on what only its data tells (header details, the result, super overs,
// sets of five balls) and on files it must refuse.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattingFigures.h"
#include "BowlingFigures.h"
#include "ChaseFigures.h"
#include "CricsheetDetails.h"
#include "CricsheetReader.h"
#include "DeriveMatch.h"
#include <stumpline/MatchData.h>
#include <stumpline/MatchFileKind.h>
#include <stumpline/Notice.h>
#include "TestMatch.h"
#include <stumpline/PagePlan.h>

using namespace stumpline;

namespace {

// The range from begin() to end() takes in zero bytes too, so texts built with an explicit length
// keep their NULs on the way to the reader. A char such as \xFF becomes the byte 255 whether or
// not the platform's char is signed.
std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Loads a hand-made match as an open does: read into a fresh model and derive every innings; a
// match that loads becomes the test's match.
int32_t LoadText(const std::string& text, std::string& problem)
{
    // The read goes into a model of its own, not into TestMatch(). A refused text may leave it
    // half filled, and it is then dropped with the unique_ptr, so the test's match keeps its
    // earlier contents.
    const std::unique_ptr<MatchData> m = NewMatch();
    const int32_t loaded = LoadCricsheetBytes(Bytes(text), *m, problem, TestNotices());
    // Only a return of 1 counts as loaded. The figures are derived before the model is moved into
    // TestMatch(), so a test that reads it afterwards finds the innings worked out as well as
    // read.
    if (loaded == 1) {
        DeriveMatch(*m);
        TestMatch() = std::move(*m);
    }
    // The reader's own return value is passed on, so a caller can tell 1 for a match taken from 0
    // for one refused. The words for a refusal come back through `problem`.
    return loaded;
}

class CricsheetReader : public testing::Test {
protected:
    // Runs before each test by gtest's rule. Tests that loop over cases also call it by hand, so
    // that a later case doesn't start from the match an earlier one loaded.
    void SetUp() override { FreshTestMatch(); }

    void Open(const std::string& name)
    {
        // The name is a bare stem such as "odi-1239534"; the directory and ".json" are added here,
        // so only ball-by-ball files can be opened this way. Handheld files go through
        // OpenTestMatch with their full path.
        const OpenResult result = OpenTestMatch(std::string(STUMPLINE_MATCHES_DIR) + "/" + name + ".json");
        // An ASSERT in a helper ends the helper alone, and needs it to return void. The calling
        // test is marked as failed but runs on, so its later expectations may fail as well; the
        // first message, with the reason for the refusal, is the one to read.
        ASSERT_TRUE(result.Opened()) << result.Problem;
    }

    // The notices of the opens so far, as "caption: text".
    static std::vector<std::string> Notices()
    {
        std::vector<std::string> texts;
        for (const Notice& notice : TestNotices()) texts.push_back(notice.Caption + ": " + notice.Text);
        return texts;
    }
};

// Match is the stem that Open takes; Result and PlayerOfMatch are compared whole with the model's
// texts. An empty PlayerOfMatch is an expectation too: the match without a result must leave the
// field empty.
struct Outcome {
    const char* Match;
    const char* Result;
    const char* PlayerOfMatch;
};

// gtest finds this overload by the type of its argument and uses it to name the value in its
// reports. Without it a struct with no stream operator is printed as raw bytes. It must stay in
// the namespace of the struct to be found.
void PrintTo(const Outcome& o, std::ostream* out)
{
    *out << o.Match;
}

// The tests need both bases: the fixture for SetUp and Open, and the interface for GetParam. The
// same pairing is used for the other tables of cases below.
class MatchOutcome : public CricsheetReader, public testing::WithParamInterface<Outcome> {};

TEST_P(MatchOutcome, IsWordedAsAScorerWritesIt)
{
    Open(GetParam().Match);
    EXPECT_EQ(TestMatch().MatchResult, GetParam().Result);
    EXPECT_EQ(TestMatch().PlayerOfMatch, GetParam().PlayerOfMatch);
}

// Each Outcome becomes a test of its own with a fresh SetUp. No naming function is given, so gtest
// numbers them from 0 in the order of this list; inserting a case in the middle renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(RealMatches, MatchOutcome,
                         testing::Values(Outcome{"t20-1239540", "Pakistan won by 31 runs", "Shaheen Shah Afridi"},
                                         Outcome{"odi-1239534", "England won by 5 wickets", "CR Woakes"},
                                         Outcome{"dl-1144489", "Sri Lanka won by 34 runs (D/L method)", "N Pradeep"},
                                         Outcome{"superover-1144530",
                                                 "Match tied; super over tied; England won on boundary count",
                                                 "BA Stokes"},
                                         Outcome{"no-result-1144497", "No result", ""},
                                         Outcome{"womens-test-1086066", "Match drawn", "EA Perry"},
                                         Outcome{"penalty-innings-1268191", "Malta won by 2 runs", "Bilal Muhammad"},
                                         Outcome{"test-1249875", "New Zealand won by 8 wickets", "KA Jamieson"}));

// One over of `team`, a ball for each of `runs` off the bat.
std::string OneOver(const std::string& team, const std::vector<int>& runs, bool superOver)
{
    // The sides are "H" and "A", and the bowler comes from the other one. OneOver("H", {4, 1},
    // false) gives two balls from A1 to H1 with H2 at the other end. The striker stays the same
    // after a single, as the text only has to add up, not to follow the running.
    const std::string other = team == "H" ? "A" : "H";
    std::string text = R"({"team":")" + team + R"(","overs":[{"over":0,"deliveries":[)";
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const std::string r = std::to_string(runs[k]);
        // The comma goes before each ball but the first, since JSON allows none after the last.
        // The explicit std::string is needed because two character pointers can't be added. With
        // no extras the total repeats the runs off the bat, which keeps the ball consistent.
        text += (k > 0 ? "," : "") + std::string(R"({"batter":")") + team + R"(1","non_striker":")" + team +
                R"(2","bowler":")" + other + R"(1","runs":{"batter":)" + r + R"(,"extras":0,"total":)" + r + "}}";
    }
    // The brackets close the deliveries, the over and the list of overs in turn; the last brace
    // closes the innings. The super_over key is written only when it is true, so an ordinary
    // innings is tested without the key rather than with a false one.
    return text + "]}]" + (superOver ? R"(,"super_over":true})" : "}");
}

// Outcome is a piece of JSON put into the match as it stands, so it must be a whole object.
// SuperOvers is empty for the cases settled without one, and the match then has its two main
// innings only.
struct Tie {
    const char* What;
    const char* Outcome;
    std::vector<std::vector<int>> SuperOvers;  // H's and A's in turn
    const char* Result;
};

void PrintTo(const Tie& t, std::ostream* out)
{
    *out << t.What;
}

class TiedMatch : public CricsheetReader, public testing::WithParamInterface<Tie> {};

// What no match at hand has: ties settled every other way the data can say.
TEST_P(TiedMatch, SaysHowTheTieWasSettled)
{
    // Both sides make 5 with one four each, 4+1 against 1+4. The match itself is thus level in
    // runs and in boundaries, and only the outcome or the super overs can tell the sides apart.
    std::string innings = OneOver("H", {4, 1}, false) + "," + OneOver("A", {1, 4}, false);
    // Even places are H's and odd ones A's. {{1}, {1}, {6}, {2}} is a first super over of 1 each,
    // then a second that H wins by 6 to 2. With the two main innings that makes six in all, more
    // than the four the model keeps, and the result must still speak of the second super over.
    for (std::size_t k = 0; k < GetParam().SuperOvers.size(); ++k)
        innings += "," + OneOver(k % 2 == 0 ? "H" : "A", GetParam().SuperOvers[k], true);
    const std::string text = std::string(R"({"info":{"teams":["H","A"],"outcome":)") + GetParam().Outcome +
                             R"(},"innings":[)" + innings + "]}";
    std::string problem;
    // The load has to succeed before the result is looked at: a refused match would leave the one
    // from SetUp in place, and the comparison would say nothing of the tie.
    ASSERT_EQ(LoadText(text, problem), 1) << problem;
    EXPECT_EQ(TestMatch().MatchResult, GetParam().Result);
}

// In "BoundaryCount" the outcome names no winner, so the balls have to: the super over is 6 all,
// 4+2 against 3+3, and H has the extra four. "Awarded" has the same level scores as the others,
// yet the winner and method given by the data decide the wording and no tie is mentioned.
INSTANTIATE_TEST_SUITE_P(
    HandMade, TiedMatch,
    testing::Values(
        Tie{"DL", R"({"result":"tie","method":"D/L"})", {}, "Match tied (D/L method)"},
        Tie{"BowlOut", R"({"result":"tie","bowl_out":"A"})", {}, "Match tied; A won the bowl-out"},
        Tie{"SuperOver", R"({"result":"tie","eliminator":"A"})", {{1, 1}, {4}}, "Match tied; A won the super over"},
        Tie{"BoundaryCount",
            R"({"result":"tie"})",
            {{4, 2}, {3, 3}},
            "Match tied; super over tied; H won on boundary count"},
        Tie{"SecondSuperOver",
            R"({"result":"tie","eliminator":"H"})",
            {{1}, {1}, {6}, {2}},
            "Match tied; super over tied; H won the second super over"},
        Tie{"Awarded", R"({"winner":"H","method":"Awarded"})", {}, "H won (match awarded)"}));

// Taking the array by reference keeps its length in the type, so only a list of exactly
// MaxPositions + 1 names is accepted. Slot 0 is passed over because positions count from 1.
int RowOf(const std::string& name, const std::string (&names)[MaxPositions + 1])
{
    // The first match wins. A batter who retires and comes back stands in two rows, and this finds
    // the earlier one, which holds only his first spell.
    for (int k = 1; k <= MaxPositions; ++k)
        if (names[k] == name) return k;
    // Zero can mean "not found" because it is no real position. The callers use the answer as an
    // index straight away, so the tables they index must have a slot 0.
    return 0;
}

// The World Cup final of 2019: two of Stokes's three sixes off the bat were all run or
// overthrows. The women's Test: over 33 of the second innings had five balls, one over all the same.
TEST_F(CricsheetReader, CountsBoundariesAndMiscountedOversAsScorersDo)
{
    // The second open replaces the match of the first, so the batting has to be checked before it.
    // The row is a copy and the figures are worked out anew from the match that is open at the
    // time.
    Open("superover-1144530");
    const BattingRow stokes = WorkOutBatting(TestMatch(), 2).rows[RowOf("BA Stokes", TestMatch().BatName[2])];
    EXPECT_EQ(stokes.runsOnCards, "84");
    EXPECT_EQ(stokes.fours, "5");
    EXPECT_EQ(stokes.sixes, "2");

    Open("womens-test-1086066");
    // The figure is text in overs and balls. Six-ball counting of 36 full overs and one of five
    // balls would give 36.5, so the "37.0" shows the short over taken as a whole one.
    EXPECT_EQ(WorkOutBowling(TestMatch(), 2).bowlers[RowOf("S Ecclestone", TestMatch().BowlName[2])].overs.onCards,
              "37.0");
}

// The event as a scorer heads the sheet: its group and match number named, a stage once.
TEST(EventTitle, NamesTheGroupAndTheMatchNumberAndAStageOnce)
{
    // The arguments are the event, the stage, the group and the match number. A bare "B" gains the
    // word Group while "Group 2" is left as it is, and a number of 0 or an empty text adds
    // nothing, not even a comma.
    EXPECT_EQ(EventTitle("ICC World Cup", "", "B", 40), "ICC World Cup, Group B, match 40");
    EXPECT_EQ(EventTitle("ICC World Cup", "", "Group 2", 0), "ICC World Cup, Group 2");
    EXPECT_EQ(EventTitle("World Cup", "Final", "", 0), "World Cup, Final");
    // The event's name already ends in "Final", so the stage is not added again; the group and the
    // number still are. Compare "World Cup" above, where the same stage is new and does appear.
    EXPECT_EQ(EventTitle("ICC Men's T20 World Cup Asia Qualifier Final", "Final", "A", 2),
              "ICC Men's T20 World Cup Asia Qualifier Final, Group A, match 2");
    EXPECT_EQ(EventTitle("Test", "", "", 0), "Test");
}

TEST_F(CricsheetReader, KeepsTheHeaderDetailsInFull)
{
    Open("penalty-1384410");
    // The reference is taken once and read again after the second open below. The test thus relies
    // on TestMatch() giving the same object across opens, with only its contents replaced.
    const MatchData& m = TestMatch();
    EXPECT_EQ(m.MatchInfo[1], "ICC Cricket World Cup, match 19");
    EXPECT_EQ(m.MatchInfo[4], "Bharat Ratna Shri Atal Bihari Vajpayee Ekana Cricket Stadium, Lucknow");
    EXPECT_EQ(m.MatchInfo[5], "21 Oct 2023");
    EXPECT_EQ(m.MatchInfo[9], "");  // the data names no scorer
    // Here the winner and the choice are joined in one text for the sheet. TossWinner and
    // TossDecision keep them apart, in the data's own words, as the second match shows with
    // "field".
    EXPECT_EQ(m.MatchInfo[12], "Netherlands, to bat");
    EXPECT_EQ(m.EventMatchNumber, 19);

    Open("test-1249875");
    EXPECT_EQ(m.MatchInfo[1], "ICC World Test Championship, Final");
    // Days within one month share the month and the year, 18-23 Jun 2021, where a match of a
    // single day has just the one date, as above.
    EXPECT_EQ(m.MatchDates, "18-23 Jun 2021");
    EXPECT_EQ(m.TossWinner, "New Zealand");
    EXPECT_EQ(m.TossDecision, "field");
    EXPECT_EQ(m.MatchInfo[6], "MA Gough");
    EXPECT_EQ(m.MatchInfo[7], "RK Illingworth");
    EXPECT_EQ(m.MatchInfo[8], "RA Kettleborough");  // the third umpire
    EXPECT_EQ(m.Replacements[1], "JJ Bumrah for I Sharma as bowler (injury)");
}

TEST_F(CricsheetReader, MarksDeclarationsAndTheRevisedTarget)
{
    // Innings are numbered from 1 in these arrays. The first and third are checked as well as the
    // second, so that a flag set for all innings alike would be caught.
    Open("womens-test-1086066");
    EXPECT_FALSE(TestMatch().InnDeclared[1]);
    EXPECT_TRUE(TestMatch().InnDeclared[2]);
    EXPECT_FALSE(TestMatch().InnFollowOn[3]);
    Open("dl-1144489");
    // The revised target belongs to the side batting second and is kept with that innings, as runs
    // and overs apart: 187 in 41.
    EXPECT_EQ(TestMatch().InnTargetRuns[2], 187);
    EXPECT_EQ(TestMatch().InnTargetOvers[2], 41);
}

TEST_F(CricsheetReader, PutsTheSuperOversAfterTheMatchInnings)
{
    Open("superover-1144530");
    const MatchData& m = TestMatch();
    // The count is asserted first, because the loop below reads all four innings and would only
    // repeat the same failure for each of them.
    ASSERT_EQ(m.InningsCount, 4);
    // These two lists count from 0 and the model from 1, hence the i - 1. The batting order turns
    // round after the match: England, who batted second, begin the super over.
    const bool super[] = {false, false, true, true};
    const char* batting[] = {"New Zealand", "England", "England", "New Zealand"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(m.InnSuperOver[i], super[i - 1]) << "innings " << i;
        EXPECT_EQ(m.BattingTeam[i], batting[i - 1]) << "innings " << i;
    }
    // Each super over: one over of six balls, 15 runs.
    EXPECT_FLOAT_EQ(m.InnOvers[3], 1.0f);
    // OverScore is indexed by innings and then by over, both from 1, and holds runs/wickets. The
    // two sides make 15 each, but the second loses a wicket on the way.
    EXPECT_EQ(m.OverScore[3][1], "15/0");
    EXPECT_EQ(m.OverScore[4][1], "15/1");
    // Two match innings and one super over fill the four places exactly, so nothing is left out
    // and no notice is due. The next test goes past that limit.
    EXPECT_TRUE(Notices().empty());
}

// Two more super overs than the sheet has room for: the fifth and sixth innings are left out,
// and the user is told.
TEST_F(CricsheetReader, LeavesOutSuperOversBeyondFourInningsWithANotice)
{
    const std::string ball =
        R"({"batter":"A","non_striker":"B","bowler":"C","runs":{"batter":1,"extras":0,"total":1}})";
    // The innings is left without its closing brace on purpose, so that the text below can end it
    // either with a plain brace or with the super_over key first.
    const std::string home = R"({"team":"Home","overs":[{"over":0,"deliveries":[)" + ball + "]}]";
    const std::string away =
        std::string(R"({"team":"Away","overs":[{"over":0,"deliveries":[)") +
        R"({"batter":"C","non_striker":"D","bowler":"A","runs":{"batter":1,"extras":0,"total":1}})" + "]}]";
    // Home and Away bat once in the match and then twice each in super overs, six innings in all.
    // Four are kept, so the two left out are the ones the notice has to count.
    const std::string text = R"({"info":{"teams":["Home","Away"]},"innings":[)" + home + "}," + away + "}," + home +
                             R"(,"super_over":true},)" + away + R"(,"super_over":true},)" + home +
                             R"(,"super_over":true},)" + away + R"(,"super_over":true}]})";
    std::string problem;
    ASSERT_EQ(LoadText(text, problem), 1) << problem;
    EXPECT_EQ(TestMatch().InningsCount, 4);
    EXPECT_TRUE(TestMatch().InnSuperOver[3]);
    // Asserting the size guards the reads of the first notice below. It also shows that the two
    // innings share one notice instead of getting one each.
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_NE(Notices()[0].find("2 further super-over innings of Home v Away left out"), std::string::npos)
        << Notices()[0];
}

TEST_F(CricsheetReader, CountsSetsOfFiveBallsInFives)
{
    Open("hundred-1252666");
    const MatchData& m = TestMatch();
    EXPECT_EQ(m.BallsPerOver, 5);
    // 100 balls are 20.0 sets, never 19.5.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(m.InnOvers[i], 20.0f) << "innings " << i;
        EXPECT_EQ(m.InnOversBegun[i], 20) << "innings " << i;
    }
    // Every bowler's sets and balls add up to the innings' 100 balls.
    for (int i = 1; i <= 2; ++i) {
        // The sum is made in balls, because figures such as 3.2 and 1.4 can't be added as
        // decimals: with five balls to a set they are 17 and 9 balls, 26 together, not 4.6 sets.
        int balls = 0;
        for (int b = 1; b <= MaxPositions; ++b) {
            // The balls of an unfinished set are kept apart from the sets and put back here as
            // tenths. The loop runs over all slots, so those without a bowler must contribute
            // nothing for the total to come to 100.
            const float overs = m.BowlOversNum[i][b] + m.BowlPart[i][b].OpenBalls / 10.0f;
            // A float may lie just under the figure it stands for, and the cast cuts off. Adding
            // 0.01 keeps 4.0 from turning into 3, and is too small to lift a part set such as 3.4
            // to the next whole one.
            const int whole = static_cast<int>(overs + 0.01f);
            // For 3.2 the whole part gives 3 * 5 = 15 balls. The rest, about 0.2 times 10, may
            // come out as 1.9999, so 0.5 is added before the cast to reach 2, and the bowler has
            // 17 balls.
            balls += whole * 5 + static_cast<int>((overs - static_cast<float>(whole)) * 10 + 0.5f);
        }
        EXPECT_EQ(balls, 100) << "innings " << i;
    }
}

TEST_F(CricsheetReader, AHandheldFileAfterwardsForgetsWhatOnlyTheDataTold)
{
    // A match with five balls to the over is opened first so that a leftover would show: the
    // handheld file must bring the count back to 6. The result and the player of the match must be
    // emptied too, as text from the earlier match would be wrong on the new one's sheet.
    Open("hundred-1252666");
    ASSERT_TRUE(OpenTestMatch(std::string(STUMPLINE_SAMPLES_DIR) + "/t20-1239540.pdb").Opened());
    const MatchData& m = TestMatch();
    EXPECT_TRUE(m.TimesKnown);
    EXPECT_EQ(m.BallsPerOver, 6);
    EXPECT_EQ(m.MatchResult, "");
    EXPECT_EQ(m.PlayerOfMatch, "");
}

// What serves as the test's name through the function at the end of the table, so it must be
// unique and made of letters and digits only. Text is a std::string because several cases are put
// together at run time. Problem need only be a part of the message.
struct Refusal {
    const char* What;
    std::string Text;
    const char* Problem;
};

void PrintTo(const Refusal& r, std::ostream* out)
{
    *out << r.What;
}

// Players("H", 2) gives "H":["H1","H2"], a member of the players object without braces round it.
// Asked for 16, it goes one beyond the 15 a side may have.
std::string Players(const char* team, int count)
{
    std::string list = std::string("\"") + team + "\":[";
    for (int n = 1; n <= count; ++n) list += (n > 1 ? ",\"" : "\"") + std::string(team) + std::to_string(n) + "\"";
    return list + "]";
}

// The names go into the JSON unescaped, and some cases depend on it. A batter of H1","batter":"H3
// closes the text early and adds a second batter key, and one with a backslash and a t becomes a
// JSON escape for a tab. Escaping here would turn those cases into plain odd names.
std::string Delivery(const std::string& batter, const std::string& nonStriker, const std::string& bowler)
{
    return R"({"batter":")" + batter + R"(","non_striker":")" + nonStriker + R"(","bowler":")" + bowler +
           R"(","runs":{"batter":0,"extras":0,"total":0}})";
}

// A match whose registry lists `count` people P1, P2, ..., then those of `again` once more.
std::string RegistryGivingNamesTwice(int count, const std::vector<int>& again)
{
    // The first listing has the value "x" and the second "y", so the repeated names carry
    // different values. With 20 people and {3, 17} both P3 and P17 come twice; P17 is the one
    // reported because names compare as text, where '1' comes before '3'.
    std::string people;
    for (int n = 1; n <= count; ++n) people += (n > 1 ? ",\"P" : "\"P") + std::to_string(n) + "\":\"x\"";
    for (int n : again) people += ",\"P" + std::to_string(n) + "\":\"y\"";
    return R"({"info":{"teams":["H","A"],"registry":{"people":{)" + people + "}}},\"innings\":[]}";
}

// An innings of `overs` overs with `balls` deliveries in each.
std::string LongInnings(int overs, int balls)
{
    // Overs are numbered from 0 as in the data, and the same three players take part in all of
    // them. Every ball is a dot ball, so the length of the innings is the only thing out of the
    // ordinary.
    std::string text = R"({"info":{"teams":["H","A"]},"innings":[{"team":"H","overs":[)";
    for (int o = 0; o < overs; ++o) {
        text += (o > 0 ? "," : "") + std::string(R"({"over":)") + std::to_string(o) + R"(,"deliveries":[)";
        for (int k = 0; k < balls; ++k) text += (k > 0 ? "," : "") + Delivery("H1", "H2", "A1");
        text += "]}";
    }
    return text + "]}]}";
}

// Two helpers let the table reach one limit without the other: 501 overs of one ball are far below
// 3000 balls, and 301 overs of ten make 3010 balls in fewer than 500 overs.
class Refusals : public CricsheetReader, public testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, NameTheProblemAndLeaveTheOpenMatchAsItWas)
{
    // A real match is opened first so that there is something to lose. The checks after the
    // refusal cover its team, its number of innings and its result, and would show it if the
    // reader had touched the open match.
    Open("t20-1239540");
    std::string problem;
    EXPECT_EQ(LoadText(GetParam().Text, problem), 0);
    // The expected words are looked for anywhere in the message, so a case can give only the
    // telling part. The whole message is printed when they are missing.
    EXPECT_NE(problem.find(GetParam().Problem), std::string::npos) << problem;
    EXPECT_EQ(TestMatch().MatchInfo[2], "Pakistan");
    EXPECT_EQ(TestMatch().InningsCount, 2);
    EXPECT_EQ(TestMatch().MatchResult, "Pakistan won by 31 runs");
}

INSTANTIATE_TEST_SUITE_P(
    HandMade, Refusals,
    testing::Values(
        Refusal{"EmptyFile", "", "malformed JSON at line 1, column 1"},
        Refusal{"CutShort", "{\n  \"info\": {\"teams\": [\"H\",\n", "malformed JSON at line 3, column 1"},
        Refusal{"BadLiteral", "{\"info\":\n {\"teams\": nope}}", "malformed JSON at line 2, column 13"},
        Refusal{"AfterAnAccent",
                "{\"info\":{\"venue\":\"Montr\xC3\xA9"
                "al\" \"x\"}}",
                "malformed JSON at line 1, column 29"},  // columns count characters, not bytes
        Refusal{"BeyondADouble", "{\"info\":{\"teams\":[\"H\",\"A\"]},\n \"x\": 1e400, \"innings\":[]}",
                "a number out of range at line 2, column 7"},
        Refusal{"AHundredThousandNines", "{\"x\":" + std::string(100000, '9') + "}",
                "a number out of range at line 1, column 6"},
        Refusal{"InvalidUtf8", "{\"info\":\n{\"venue\":\"Lo\xFFrd's\"}}", "invalid UTF-8 at line 2, column 13"},
        Refusal{"ASurrogateInUtf8", "{\"info\":{\"venue\":\"\xED\xA0\x80\"}}", "invalid UTF-8 at line 1, column 19"},
        Refusal{"NestedTooDeep", std::string(33, '[') + std::string(33, ']'), "JSON nested more than 32 levels deep"},
        Refusal{"BadEscape", "{\"info\":\"a\\qb\"}", "malformed JSON at line 1, column 12"},
        Refusal{"ShortUnicodeEscape", "{\"info\":\"\\u12G4\"}", "malformed JSON at line 1, column 14"},
        Refusal{"TabInAText", "{\"info\":\"a\tb\"}", "malformed JSON at line 1, column 11"},
        Refusal{"NoColon", "{\"info\" {}}", "malformed JSON at line 1, column 9"},
        Refusal{"WrongBracket", "{\"info\":[1, 2}}", "malformed JSON at line 1, column 14"},
        Refusal{"AfterTheMatch", "{\"info\":{}} x", "malformed JSON at line 1, column 13"},
        Refusal{"NoDigitsAfterThePoint", "{\"info\":1.}", "malformed JSON at line 1, column 11"},
        Refusal{"NoExponent", "{\"info\":-2e+}", "malformed JSON at line 1, column 13"},
        Refusal{"AloneMinus", "{\"info\":-}", "malformed JSON at line 1, column 10"},
        Refusal{"AList", "[1, 2, 3]", "a JSON array, not a match"},
        Refusal{"AText", "\"match\"", "not a Cricsheet match: the file is no JSON object"},
        Refusal{"NoInfo", R"({"innings":[]})", "not a Cricsheet match: \"info\" is missing"},
        Refusal{"NoInnings", R"({"info":{"teams":["H","A"]}})", "\"innings\" is missing"},
        Refusal{"OneTeam", R"({"info":{"teams":["H"]},"innings":[]})", "a match needs two teams"},
        Refusal{"TeamsAreNumbers", R"({"info":{"teams":[1,2]},"innings":[]})", "teams is not a text"},
        Refusal{"InningsOfAStranger", R"({"info":{"teams":["H","A"]},"innings":[{"team":"X"}]})",
                "X is not in this match"},
        Refusal{
            "RunsAreText",
            R"({"info":{"teams":["H","A"]},"innings":[{"team":"H","overs":[{"over":0,"deliveries":[{"batter":"a","non_striker":"b","bowler":"c","runs":{"batter":"4","total":4}}]}]}]})",
            "runs off the bat is not a count"},
        Refusal{
            "TotalDisagrees",
            R"({"info":{"teams":["H","A"]},"innings":[{"team":"H","overs":[{"over":0,"deliveries":[{"batter":"a","non_striker":"b","bowler":"c","runs":{"batter":4,"total":5}}]}]}]})",
            "do not add up"},
        Refusal{
            "UnknownDismissal",
            R"({"info":{"teams":["H","A"]},"innings":[{"team":"H","overs":[{"over":0,"deliveries":[{"batter":"a","non_striker":"b","bowler":"c","runs":{"batter":0,"total":0},"wickets":[{"player_out":"a","kind":"abducted"}]}]}]}]})",
            "unknown dismissal \"abducted\""},
        Refusal{"LaterDataVersion", R"({"meta":{"data_version":"2.0.0"},"info":{"teams":["H","A"]},"innings":[]})",
                "data version 2.0.0"},
        Refusal{"SixteenPlayers",
                "{\"info\":{\"teams\":[\"H\",\"A\"],\"players\":{" + Players("H", 16) + "}},\"innings\":[]}",
                "H has more than 15 players"},
        Refusal{
            "FiveInnings",
            R"({"info":{"teams":["H","A"]},"innings":[{"team":"H"},{"team":"A"},{"team":"H"},{"team":"A"},{"team":"H"}]})",
            "more than four innings"},
        Refusal{"KeyGivenTwice", R"({"info":{"teams":["H","A"]},"innings":[],"info":{}})",
                "the key \"info\" is given twice in one object"},
        Refusal{"KeyGivenTwiceInADelivery",
                "{\"info\":{\"teams\":[\"H\",\"A\"]},\"innings\":[{\"team\":\"H\",\"overs\":[{\"over\":0,"
                "\"deliveries\":[" +
                    Delivery("H1\",\"batter\":\"H3", "H2", "A1") + "]}]}]}",
                "the key \"batter\" is given twice in one object"},
        // The least of the keys given twice is named, in an object of a few keys as of many.
        Refusal{"TwoKeysGivenTwice", R"({"info":{"teams":["H","A"],"z":1,"b":1,"z":2,"b":2},"innings":[]})",
                "the key \"b\" is given twice in one object"},
        Refusal{"KeysGivenTwiceInTheRegistry", RegistryGivingNamesTwice(20, {3, 17}),
                "the key \"P17\" is given twice in one object"},
        Refusal{"AfterAByteOrderMark", "\xEF\xBB\xBF{\"info\" {}}", "malformed JSON at line 1, column 9"},
        Refusal{"NulInAPlayer", R"({"info":{"teams":["H","A"],"players":{"H":["HG Mun\u0000sey"]}},"innings":[]})",
                "not a Cricsheet match: a player holds a control character (U+0000)"},
        Refusal{"EscapeInTheEvent", R"({"info":{"teams":["H","A"],"event":{"name":"\u001b]0;x\u0007"}},"innings":[]})",
                "not a Cricsheet match: name holds a control character (U+001B)"},
        Refusal{"TabInABatter",
                "{\"info\":{\"teams\":[\"H\",\"A\"]},\"innings\":[{\"team\":\"H\",\"overs\":[{\"over\":0,"
                "\"deliveries\":[" +
                    Delivery("H\\t1", "H2", "A1") + "]}]}]}",
                "not a Cricsheet match: batter holds a control character (U+0009)"},
        Refusal{"DeleteInATeam", R"({"info":{"teams":["H\u007f","A"]},"innings":[]})",
                "not a Cricsheet match: teams holds a control character (U+007F)"},
        Refusal{"C1ControlInTheVenue", R"({"info":{"teams":["H","A"],"venue":"Lord\u009bs"},"innings":[]})",
                "not a Cricsheet match: venue holds a control character (U+009B)"},
        Refusal{"BellInATeamsKey", R"({"info":{"teams":["H","A"],"players":{"H\u0007":[]}},"innings":[]})",
                "not a Cricsheet match: a team holds a control character (U+0007)"},
        Refusal{"NulInTheRegistry",
                R"({"info":{"teams":["H","A"],"registry":{"people":{"H\u00001":"4d2a"}}},"innings":[]})",
                "not a Cricsheet match: a name in the registry holds a control character (U+0000)"},
        // Refused before its innings are read: the fifth is never looked at.
        Refusal{"FiveInningsTheLastUnread",
                R"({"info":{"teams":["H","A"]},"innings":[{"team":"H"},{"team":"A"},{"team":"H"},{"team":"A"},)"
                R"({"team":"H","overs":[{"over":"x"}]}]})",
                "a match of more than four innings is too large for the sheet"},
        Refusal{"Over501", LongInnings(501, 1), "more than 500 overs"},
        Refusal{"Balls3010", LongInnings(301, 10), "more than 3000 balls"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.What); });

// The real T20 with one of its wickets changed so that the data contradicts itself: refused with
// the ball named, and the open match stays.
TEST_F(CricsheetReader, DataThatContradictsItselfIsRefusedNamingTheBall)
{
    // The file is parsed by a separate JSON library, altered in memory and written back as text
    // for the reader. Each case then differs from a real match in one respect only, which a match
    // made by hand could not promise.
    std::ifstream file(std::string(STUMPLINE_MATCHES_DIR) + "/t20-1239540.json");
    const nlohmann::json real = nlohmann::json::parse(file);
    // Pakistan's first three wickets: Rizwan caught at 14.4 (Babar Azam the non-striker),
    // Maqsood at 15.5, Babar at 16.2.
    auto ballOf = [](nlohmann::json& match, int over, const char* batter) -> nlohmann::json& {
        // Only the first innings is searched, and only the first wicket of a ball is compared.
        // What comes back is a reference into the match passed in, so a change made through it
        // lands in that copy.
        for (nlohmann::json& o : match["innings"][0]["overs"])
            if (o["over"] == over)
                for (nlohmann::json& d : o["deliveries"])
                    if (d.contains("wickets") && d["wickets"][0]["player_out"] == batter) return d;
        // Reached when the wicket is not there under that name, for instance after a change has
        // already put another player in player_out. gtest reports the exception as a failure of
        // the test, so a mistaken lookup can't pass unnoticed.
        throw std::runtime_error("no such wicket");
    };
    // Gives the whole list of the ball's wickets, not one of them, so that a case can add a second
    // wicket; the others take element 0.
    auto wicketOf = [&](nlohmann::json& match, int over, const char* batter) -> nlohmann::json& {
        return ballOf(match, over, batter)["wickets"];
    };
    // Rizwan's ball called a wide or a no-ball, and he out as `kind` on it.
    auto rizwanOutOff = [&](const char* extra, const char* kind) {
        // The two texts are copied into the returned function, as the parameters are gone by the
        // time it runs. ballOf is held by reference, which works because it lives until the end of
        // this test and the functions are used only here.
        return [=, &ballOf](nlohmann::json& m) {
            nlohmann::json& d = ballOf(m, 14, "Mohammad Rizwan");
            // The extra run is entered in three places, since the reader refuses runs that don't
            // add up and would otherwise stop at that instead of at the dismissal. The assignment
            // creates the extras object if the ball has none.
            d["extras"][extra] = 1;
            d["runs"]["extras"] = 1;
            d["runs"]["total"] = d["runs"]["total"].get<int>() + 1;
            d["wickets"][0]["kind"] = kind;
            // The fielders belonged to the catch. They are dropped so that a kind such as bowled
            // or lbw doesn't bring a fielder along, and only the pairing of kind and extra is put
            // to the test.
            d["wickets"][0].erase("fielders");
        };
    };
    // Each change works in place on the match it is handed. The problem is compared as a whole
    // message, ball and name included, unlike in the table of refusals, where a part is enough.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* problem;
    } cases[] = {
        {"out twice on one ball",
         [&](nlohmann::json& m) {
             nlohmann::json& w = wicketOf(m, 14, "Mohammad Rizwan");
             w.push_back(w[0]);
         },
         "the data contradicts itself at innings 1, ball 14.4: Mohammad Rizwan is out twice on one ball"},
        {"out again later",
         [&](nlohmann::json& m) { wicketOf(m, 16, "Babar Azam")[0]["player_out"] = "Mohammad Rizwan"; },
         "the data contradicts itself at innings 1, ball 16.2: Mohammad Rizwan is out twice"},
        {"a fielder out", [&](nlohmann::json& m) { wicketOf(m, 15, "Sohaib Maqsood")[0]["player_out"] = "JJ Roy"; },
         "the data contradicts itself at innings 1, ball 15.5: JJ Roy is out but not in the innings"},
        {"a batter catches",
         [&](nlohmann::json& m) { wicketOf(m, 14, "Mohammad Rizwan")[0]["fielders"][0]["name"] = "Babar Azam"; },
         "the data contradicts itself at innings 1, ball 14.4: the fielder Babar Azam is of the batting side"},
        {"caught off a wide", rizwanOutOff("wides", "caught"),
         "the data contradicts itself at innings 1, ball 14.4: Mohammad Rizwan cannot be out caught off a wide"},
        {"bowled off a wide", rizwanOutOff("wides", "bowled"),
         "the data contradicts itself at innings 1, ball 14.4: Mohammad Rizwan cannot be out bowled off a wide"},
        {"lbw off a no-ball", rizwanOutOff("noballs", "lbw"),
         "the data contradicts itself at innings 1, ball 14.4: Mohammad Rizwan cannot be out lbw off a no-ball"},
        {"stumped off a no-ball", rizwanOutOff("noballs", "stumped"),
         "the data contradicts itself at innings 1, ball 14.4: Mohammad Rizwan cannot be out stumped off a no-ball"},
        {"hit the ball twice off a wide", rizwanOutOff("wides", "hit the ball twice"),
         "the data contradicts itself at innings 1, ball 14.4: Mohammad Rizwan cannot be out hit the ball twice off a "
         "wide"},
        {"the non-striker caught",
         [&](nlohmann::json& m) { wicketOf(m, 14, "Mohammad Rizwan")[0]["player_out"] = "Babar Azam"; },
         "the data contradicts itself at innings 1, ball 14.4: the non-striker Babar Azam cannot be out caught"},
        {"the non-striker lbw off a wide",
         [&](nlohmann::json& m) {
             // The order matters: the ball is looked up by the name of the batter out, so the name
             // is changed last. The other way round the lookup would find no such wicket and
             // throw. The message wanted names the wide, not the non-striker's end, though both
             // rules are broken.
             rizwanOutOff("wides", "lbw")(m);
             wicketOf(m, 14, "Mohammad Rizwan")[0]["player_out"] = "Babar Azam";
         },
         "the data contradicts itself at innings 1, ball 14.4: Babar Azam cannot be out lbw off a wide"},
    };
    for (const Case& c : cases) {
        // A different match is opened before each case, so the team checked below can tell it from
        // the changed one. Had the T20 itself been open, a partly loaded copy would look the same.
        Open("odi-1239534");
        // Each case starts from a fresh copy, so the changes don't pile up and a message can be
        // put down to its own case.
        nlohmann::json changed = real;
        c.change(changed);
        std::string problem;
        EXPECT_EQ(LoadText(changed.dump(), problem), 0) << c.what;
        EXPECT_EQ(problem, c.problem) << c.what;
        EXPECT_EQ(TestMatch().MatchInfo[MatchTeam1], "Sri Lanka") << c.what;  // the open match stays
        EXPECT_EQ(TestMatch().InningsCount, 2) << c.what;
    }
    std::string problem;
    // The unchanged match goes through the same parsing and writing as the cases above. That it
    // loads shows the refusals come from the changes and not from the way the text was written out
    // again.
    EXPECT_EQ(LoadText(real.dump(), problem), 1) << problem;  // the match as it was played holds together
    // What the Laws allow off a wide or a no-ball, and of the non-striker, opens.
    const std::function<void(nlohmann::json&)> lawful[] = {
        rizwanOutOff("wides", "stumped"),
        rizwanOutOff("wides", "hit wicket"),
        rizwanOutOff("wides", "run out"),
        rizwanOutOff("noballs", "run out"),
        rizwanOutOff("noballs", "hit the ball twice"),
        rizwanOutOff("noballs", "obstructing the field"),
        rizwanOutOff("noballs", "retired hurt"),
        [&](nlohmann::json& m) {
            // Again the name is changed after the lookup. The same player is out later in the
            // innings, at 16.2, and that wicket is kept: a batter who retired hurt may come back
            // and be out, so this must open.
            rizwanOutOff("noballs", "retired hurt")(m);
            wicketOf(m, 14, "Mohammad Rizwan")[0]["player_out"] = "Babar Azam";
        },
        [&](nlohmann::json& m) {
            rizwanOutOff("wides", "run out")(m);
            wicketOf(m, 14, "Mohammad Rizwan")[0]["player_out"] = "Babar Azam";
            // A run out ends the innings for good, unlike retiring hurt above. The player's later
            // wicket at 16.2 has to go, or the match would be refused for having him out twice.
            ballOf(m, 16, "Babar Azam").erase("wickets");
        },
    };
    for (const auto& change : lawful) {
        // The copy keeps `real` as it was for the next change. No match is opened in between here,
        // since each of these is expected to load and take its place.
        nlohmann::json changed = real;
        change(changed);
        EXPECT_EQ(LoadText(changed.dump(), problem), 1) << problem;
    }
}

// Every real match of the corpus holds together and opens.
TEST_F(CricsheetReader, EveryRealMatchOfTheCorpusOpens)
{
    const std::string corpus = STUMPLINE_CORPUS_DIR;
    // GTEST_SKIP leaves the test at once and has it reported as skipped rather than passed, so a
    // run without the corpus can be told from one that opened it.
    if (corpus.empty()) GTEST_SKIP() << "no corpus of real matches";
    int opened = 0;
    // Each entry directly in the directory is opened, whatever its name or kind, so anything there
    // that is not a match fails the test. Subdirectories are not descended into; they count as
    // entries themselves.
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const OpenResult result = OpenTestMatch(entry.path().string());
        EXPECT_TRUE(result.Opened()) << entry.path() << ": " << RefusalMessage(result);
        opened += result.Opened() ? 1 : 0;
    }
    // The loop alone would pass on an empty directory. The fixed number makes sure the corpus was
    // really read, and has to be changed along with the files in it.
    EXPECT_EQ(opened, 240);
}

// A byte-order mark before the JSON, as some editors save UTF-8, changes nothing of the match.
TEST_F(CricsheetReader, TakesAByteOrderMarkAsUtf8)
{
    // Binary mode hands over the bytes as they are, without the translation of line ends that text
    // mode does on Windows.
    std::ifstream file(std::string(STUMPLINE_MATCHES_DIR) + "/t20-1239540.json", std::ios::binary);
    // The extra parentheses round the first argument are needed: without them the line could be
    // read as the declaration of a function named text.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The three bytes of the mark are put before a match known to open, so any difference comes
    // from them. The match is returned with the result here, and the checks read it from there
    // instead of from TestMatch().
    const OpenedMatch opened = OpenMatchBytes("bom.json", Bytes("\xEF\xBB\xBF" + text));
    ASSERT_TRUE(opened.Opened()) << RefusalMessage(opened.Result);
    EXPECT_EQ(opened.Match->MatchResult, "Pakistan won by 31 runs");
    EXPECT_EQ(opened.Match->InningsCount, 2);
}

// A match abandoned before a ball opens with one notice and a page of its header and result; one
// ball is enough to show its innings.
TEST_F(CricsheetReader, AMatchWithNoBallBowledOpensAndSaysSo)
{
    // The text stops right after the innings key, so that each case supplies the list and the
    // closing brace ends the match.
    const std::string head = R"({"info":{"teams":["H","A"],"venue":"Lord's","toss":{"winner":"H","decision":"bat"},)"
                             R"("outcome":{"result":"no result"},)"
                             R"("players":{"H":["H1","H2"],"A":["A1"]}},"innings":)";
    // The number of innings and whether there is anything to show are separate expectations. Two
    // innings without overs still count as two, yet the page and the notice are those of a match
    // with no ball bowled.
    struct Case {
        const char* what;
        std::string innings;
        int inningsCount;
        bool nothingToShow;
    } cases[] = {
        {"no innings", "[]", 0, true},
        {"innings without overs", R"([{"team":"H","overs":[]},{"team":"A"}])", 2, true},
        {"one ball", "[{\"team\":\"H\",\"overs\":[{\"over\":0,\"deliveries\":[" + Delivery("H1", "H2", "A1") + "]}]}]",
         1, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // The notices are cleared by hand so that each case is compared with its own only. The
        // last case expects none at all and would fail on one left by the case before.
        TestNotices().clear();
        const std::string path = testing::TempDir() + "no-ball-bowled.json";
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before the next line opens it. Each case writes over the file of the one before, as
        // opening for output empties it.
        std::ofstream(path, std::ios::binary) << head << c.innings << "}";
        const OpenResult result = OpenTestMatch(path);
        ASSERT_TRUE(result.Opened()) << c.what << ": " << result.Problem;
        EXPECT_EQ(TestMatch().MatchInfo[MatchTeam1], "H") << c.what;
        EXPECT_EQ(TestMatch().MatchInfo[MatchVenue], "Lord's") << c.what;
        EXPECT_EQ(TestMatch().InningsCount, c.inningsCount) << c.what;
        const std::vector<std::string> expected = {
            "Nothing to show: No ball was bowled in this match: there is nothing to show."};
        // Comparing the whole list checks the number of notices as well as the words, so the same
        // notice given twice would fail.
        EXPECT_EQ(Notices(), c.nothingToShow ? expected : std::vector<std::string>()) << c.what;
        for (ViewKind view : {ViewKind::Detail, ViewKind::Summary}) {
            const ViewPlan plan = BuildPagePlan(TestMatch(), view);
            // The plan counts its pages from 1. The first is looked at only once there is known to
            // be one, and it must have the code for a page without innings exactly when no ball
            // was bowled.
            ASSERT_GE(plan.PageCount, 1) << c.what;
            EXPECT_EQ(plan.PagePlan[1] == MatchOnlyPageCode, c.nothingToShow) << c.what;
        }
    }
}

// What no match at hand has: an innings forfeited and one following on, each noted on its card,
// and the forfeited one given its page in both views.
TEST_F(CricsheetReader, NotesAForfeitAndAFollowOn)
{
    const std::string head = R"({"info":{"teams":["H","A"],"match_type":"Test"},"innings":[)";
    const std::string forfeited = R"({"team":"A","forfeited":true})";
    std::string problem;
    // H bats, A forfeits, H bats again and A bats last. The forfeited innings has no overs but
    // keeps its place, so the sides still take turns and the third innings is no follow-on, as the
    // empty note below confirms.
    ASSERT_EQ(LoadText(head + OneOver("H", {4}, false) + "," + forfeited + "," + OneOver("H", {1}, false) + "," +
                           OneOver("A", {6}, false) + "]}",
                       problem),
              1)
        << problem;
    EXPECT_EQ(InningsNote(TestMatch(), 2), "forfeited");
    EXPECT_EQ(InningsNote(TestMatch(), 3), "");
    const ViewPlan plan = BuildPagePlan(TestMatch(), ViewKind::Detail);
    // Slot 0 of the plan is unused, so the copy starts one further on and takes PageCount entries.
    // In this view each innings has a page of its own, the forfeited one included.
    EXPECT_EQ(std::vector<int>(plan.PagePlan + 1, plan.PagePlan + 1 + plan.PageCount), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(BuildPagePlan(TestMatch(), ViewKind::Summary).PageCount, 2);

    // A bats in the second innings and straight away again in the third. That order is all the
    // data says of a follow-on here; no key marks it, so it has to be worked out from the teams.
    ASSERT_EQ(LoadText(head + OneOver("H", {4}, false) + "," + OneOver("A", {1}, false) + "," +
                           OneOver("A", {2}, false) + "]}",
                       problem),
              1)
        << problem;
    EXPECT_EQ(InningsNote(TestMatch(), 2), "");
    EXPECT_EQ(InningsNote(TestMatch(), 3), "following on");
}

// Where each side bats twice, the lead at each innings' end and the fourth innings' target from
// the runs before it; scores level and a side trailing after following on are in no match at hand.
TEST_F(CricsheetReader, NotesTheLeadAtEachInningsEndAndTheFourthInningsTarget)
{
    const std::string head = R"({"info":{"teams":["H","A"],"match_type":"Test"},"innings":[)";
    // The notes are for innings 2 to 4, as there is nothing to compare with at the end of the
    // first. First case: 4 and 4 are level, H's 1 makes a lead of 1, and A needs one more, 2.
    // Second case: A is 5 behind after 1 against 6, and 3 behind after 2 more; there is no fourth
    // innings, so its note is empty.
    struct Case {
        std::vector<std::pair<const char*, std::vector<int>>> innings;
        std::vector<std::string> notes;  // lead or target of innings 2, 3 and 4
    } cases[] = {
        {{{"H", {4}}, {"A", {4}}, {"H", {1}}, {"A", {2}}}, {"scores level", "lead by 1", "Target 2"}},
        {{{"H", {6}}, {"A", {1}}, {"A", {2}}}, {"trail by 5", "trail by 3", ""}},
    };
    for (const Case& c : cases) {
        std::string text = head;
        for (std::size_t k = 0; k < c.innings.size(); ++k)
            text += (k > 0 ? "," : "") + OneOver(c.innings[k].first, c.innings[k].second, false);
        std::string problem;
        ASSERT_EQ(LoadText(text + "]}", problem), 1) << problem;
        // The lead and the target are joined and compared as one text. This checks that an innings
        // has at most one of them, since a lead shown beside the target would spoil the match. The
        // list counts from 0 and begins with innings 2, hence the i - 2.
        for (int i = 2; i <= 4; ++i)
            EXPECT_EQ(LeadText(TestMatch(), i) + TargetText(TestMatch(), i), c.notes[static_cast<std::size_t>(i - 2)])
                << "innings " << i;
    }
}

// Cricsheet writes a revised target's part overs as overs.balls; anything else is no overs figure.
TEST_F(CricsheetReader, ReadsATargetInPartOvers)
{
    // The overs are put into the JSON as written, so the last case, with its own quotes, is a text
    // and not a number. 41 must come out without a ".0", and 1 with "over" in the singular.
    struct Case {
        const char* overs;
        const char* target;  // empty: refused
    } cases[] = {
        {"8.4", "Target 73 in 8.4 overs"},
        {"41", "Target 73 in 41 overs"},
        {"1", "Target 73 in 1 over"},
        {"8.45", ""},
        {"-2", ""},
        {"\"8\"", ""},
    };
    for (const Case& c : cases) {
        // A refused case leaves the open match alone, so each case starts afresh. Otherwise the
        // target of the case before would still be there.
        SetUp();
        const std::string text = std::string(R"({"info":{"teams":["H","A"]},"innings":[)") + OneOver("H", {4}, false) +
                                 R"(,{"team":"A","target":{"runs":73,"overs":)" + c.overs +
                                 R"(},"overs":[{"over":0,"deliveries":[{"batter":"A1","non_striker":"A2",)" +
                                 R"("bowler":"H1","runs":{"batter":1,"total":1}}]}]}]})";
        std::string problem;
        const bool read = LoadText(text, problem) == 1;
        // An empty target stands for a refusal, so the expected outcome is read from its first
        // character. The problem is printed along with the overs, which tells the cases apart.
        EXPECT_EQ(read, *c.target != '\0') << c.overs << ": " << problem;
        if (read) {
            EXPECT_EQ(TargetText(TestMatch(), 2), c.target) << c.overs;
        } else {
            // It is not enough that the text is refused: the message has to speak of the overs, or
            // the refusal might be for something else in the match.
            EXPECT_NE(problem.find("overs"), std::string::npos) << problem;
        }
    }
}

// The limits themselves fit: 500 overs of 3000 balls.
TEST_F(CricsheetReader, TakesAnInningsAtTheLimits)
{
    std::string problem;
    // 500 overs of 6 are exactly 3000 balls, so both limits are met at once. The refusals above
    // hold the other side of each, with 501 overs and with 3010 balls.
    ASSERT_EQ(LoadText(LongInnings(500, 6), problem), 1) << problem;
    EXPECT_EQ(BallCount(TestMatch(), 1), 3000);
    // The last over is looked up by its own number, since the scores count from 1. The table must
    // therefore have room for index 500.
    EXPECT_EQ(TestMatch().OverScore[1][500], "0/0");
}

}  // namespace

namespace {

// Fielder is the place in the fielding side's list counted from 0, so A1 is 0 and A2 is 1, or one
// of the named codes where no listed player fits. More has a default, so only the run outs with
// later fielders need to give it.
struct Dismissal {
    const char* Wicket;  // the wicket of the data, as JSON
    int HowOut;
    int Fielder;
    const char* Substitute;
    bool BowlersWicket;
    const char* More = "";  // the run out's later fielders: codes, a substitute's name in brackets
};

// Puts the later fielders of the first batter in the first innings on one line, to be compared
// with More in a single step. A code -1 with the substitute S reads "-1 (S)"; several are parted
// by spaces and none gives an empty text.
std::string MoreFielders(const MatchData& m)
{
    std::string codes;
    for (const FielderRef& f : m.BatMoreFielders[1][1])
        codes += (codes.empty() ? "" : " ") + std::to_string(f.Code) +
                 (f.Substitute.empty() ? "" : " (" + f.Substitute + ")");
    return codes;
}

void PrintTo(const Dismissal& d, std::ostream* out)
{
    *out << d.Wicket;
}

class Dismissals : public CricsheetReader, public testing::WithParamInterface<Dismissal> {};

// One ball on which H1 is out as the case says; A2 is the fielding side's second player.
TEST_P(Dismissals, AreKeptAsTheDataGivesThem)
{
    // Both sides are listed so that the places are known beforehand: a fielder's code comes from
    // his place in the list. The bowler is A1, which makes him 0 as a fielder.
    const std::string text =
        std::string(R"({"info":{"teams":["H","A"],"players":{"H":["H1","H2"],"A":["A1","A2"]}},)") +
        R"("innings":[{"team":"H","overs":[{"over":0,"deliveries":[{"batter":"H1","non_striker":"H2",)" +
        R"("bowler":"A1","runs":{"batter":0,"total":0},"wickets":[)" + GetParam().Wicket + "]}]}]}]}";
    std::string problem;
    ASSERT_EQ(LoadText(text, problem), 1) << problem;
    const MatchData& m = TestMatch();
    // The model keeps these codes as text, so the numbers of the case are turned into text for the
    // comparison.
    EXPECT_EQ(m.BatHowOut[1][1], std::to_string(GetParam().HowOut));
    EXPECT_EQ(m.BatFielder[1][1], std::to_string(GetParam().Fielder));
    EXPECT_EQ(m.BatSubstitute[1][1], GetParam().Substitute);
    EXPECT_EQ(MoreFielders(m), GetParam().More);
    // The credit is checked on both cards. For a run out, say, the batter's row must name no
    // bowler and the bowler's wickets must stay at 0, so that the two agree.
    EXPECT_EQ(m.BatBowler[1][1], GetParam().BowlersWicket ? "1" : "0");
    EXPECT_EQ(m.BowlWickets[1][1], GetParam().BowlersWicket ? "1" : "0");
    // The first entry in the fall of wickets is the first batter whatever the kind, even for the
    // retirements, which have their place there without being the bowler's.
    EXPECT_EQ(m.FowBatPos[1][1], 1);
}

// With no fielder named, a catch gets FielderUnknown, since someone must have held it, while a run
// out gets FielderNone. "Caught and bowled" has no list either, and its 0 is the bowler A1
// himself. Later fielders are kept for run outs only: the same two names on a catch leave More
// empty. An empty entry in the list adds nothing.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, Dismissals,
    testing::Values(
        Dismissal{R"({"player_out":"H1","kind":"caught","fielders":[{"name":"A2"}]})", HowOutCaught, 1, "", true},
        Dismissal{R"({"player_out":"H1","kind":"caught","fielders":[{"name":"S Sub","substitute":true}]})",
                  HowOutCaught, FielderSubstitute, "S Sub", true},
        Dismissal{R"({"player_out":"H1","kind":"caught","fielders":[{"substitute":true}]})", HowOutCaught,
                  FielderSubstitute, "", true},
        Dismissal{R"({"player_out":"H1","kind":"run out","fielders":[{"substitute":true}]})", HowOutRunOut,
                  FielderSubstitute, "", false},
        Dismissal{R"({"player_out":"H1","kind":"caught"})", HowOutCaught, FielderUnknown, "", true},
        Dismissal{R"({"player_out":"H1","kind":"caught and bowled"})", HowOutCaught, 0, "", true},
        Dismissal{R"({"player_out":"H1","kind":"run out","fielders":[{"name":"A2"}]})", HowOutRunOut, 1, "", false},
        Dismissal{R"({"player_out":"H1","kind":"run out","fielders":[{"name":"A2"},{"name":"A1"}]})", HowOutRunOut, 1,
                  "", false, "0"},
        Dismissal{
            R"({"player_out":"H1","kind":"run out","fielders":[{"name":"A2"},{"name":"S","substitute":true},{}]})",
            HowOutRunOut, 1, "", false, "-1 (S)"},
        Dismissal{R"({"player_out":"H1","kind":"caught","fielders":[{"name":"A2"},{"name":"A1"}]})", HowOutCaught, 1,
                  "", true},
        Dismissal{R"({"player_out":"H1","kind":"run out"})", HowOutRunOut, FielderNone, "", false},
        Dismissal{R"({"player_out":"H1","kind":"run out","fielders":[{}]})", HowOutRunOut, FielderNone, "", false},
        Dismissal{R"({"player_out":"H1","kind":"stumped","fielders":[{"name":"A2"}]})", HowOutStumped, 1, "", true},
        Dismissal{R"({"player_out":"H1","kind":"hit wicket"})", HowOutHitWicket, FielderNone, "", true},
        Dismissal{R"({"player_out":"H1","kind":"obstructing the field"})", 6, FielderNone, "", false},
        Dismissal{R"({"player_out":"H1","kind":"handled the ball"})", 7, FielderNone, "", false},
        Dismissal{R"({"player_out":"H1","kind":"hit the ball twice"})", 8, FielderNone, "", false},
        Dismissal{R"({"player_out":"H1","kind":"timed out"})", 9, FielderNone, "", false},
        Dismissal{R"({"player_out":"H1","kind":"retired hurt"})", HowOutRetiredInjured, FielderNone, "", false},
        Dismissal{R"({"player_out":"H1","kind":"retired out"})", HowOutRetiredOut, FielderNone, "", false},
        Dismissal{R"({"player_out":"H1","kind":"retired not out"})", HowOutRetiredNotOut, FielderNone, "", false}));

// A batter replaced at the crease in the batter's role, with no wicket, retired hurt there and
// then; back later, he bats on at a new position with his whole innings.
TEST_F(CricsheetReader, ABatterWhoLeavesWithNoWicketRetiresAndComesBack)
{
    // The last argument is further JSON for the ball and goes in after the runs, so it must start
    // with its own comma or be empty.
    auto ball = [](const char* batter, const char* nonStriker, int runs, const std::string& more) {
        return std::string(R"({"batter":")") + batter + R"(","non_striker":")" + nonStriker +
               R"(","bowler":"A1","runs":{"batter":)" + std::to_string(runs) + R"(,"total":)" + std::to_string(runs) +
               "}" + more + "}";
    };
    // Four balls: H1 hits 4; H3 replaces him, hurt, and takes 1; H3 is bowled; H1 is back and
    // makes 2. H2 stays at the other end throughout, so only H1 and H3 come and go.
    const std::string text =
        std::string(
            R"({"info":{"teams":["H","A"],"players":{"H":["H1","H2","H3"],"A":["A1"]}},"innings":[{"team":"H",)") +
        R"("overs":[{"over":0,"deliveries":[)" + ball("H1", "H2", 4, "") + "," +
        ball("H3", "H2", 1, R"(,"replacements":{"role":[{"in":"H3","out":"H1","reason":"injury","role":"batter"}]})") +
        "," + ball("H3", "H2", 0, R"(,"wickets":[{"player_out":"H3","kind":"bowled"}])") + "," +
        ball("H1", "H2", 2, "") + "]}]}]}";
    std::string problem;
    ASSERT_EQ(LoadText(text, problem), 1) << problem;
    const MatchData& m = TestMatch();
    // H1, H2 and H3 take the first three positions, and H1's return opens a fourth. His first row
    // stays at the 4 he retired on, while the new one carries the whole innings, 4 + 2 = 6 from 2
    // balls.
    EXPECT_EQ(m.BatName[1][1], "H1");
    EXPECT_EQ(m.BatHowOut[1][1], std::to_string(HowOutRetiredInjured));
    EXPECT_EQ(m.BatRuns[1][1], "4");
    EXPECT_EQ(m.BatName[1][4], "H1");
    EXPECT_EQ(m.BatRuns[1][4], "6");
    EXPECT_EQ(m.BatBalls[1][4], "2");
    EXPECT_EQ(m.FowBatPos[1][1], 1);  // the retirement, "*" on the card
    // The retirement is noted at the 4 runs on the board before the ball on which the new batter
    // appears, not at the 5 after it.
    EXPECT_EQ(m.FowScore[1][1], 4);
    EXPECT_EQ(m.FowBatPos[1][2], 3);
    // The runs are 4 + 1 + 0 + 2 = 7. Two entries stand in the fall of wickets, but only H3's
    // counts as one, since retiring hurt is no wicket in the score.
    EXPECT_EQ(m.OverScore[1][1], "7/1");
}

// Penalty runs before the first ball, on a ball and after the last all count in the total and
// the extras, and in no bowler's figures; an absent batter is listed below those who batted.
// A batter out on a ball he is not at the crease for (timed out, or retired while his partner
// faced) is of the innings when his side lists him or he bats at another ball; otherwise not.
TEST_F(CricsheetReader, TakesAWicketOfABatterAwayFromTheCreaseOnlyWhenHeIsOfTheInnings)
{
    // The first ball has H1 and H2 at the crease and gives `out` as timed out; the second has
    // `later` at the non-striker's end. `listed` is the team list as JSON, quotes included.
    const auto match = [](const char* listed, const char* out, const char* later) {
        return std::string(R"({"info":{"teams":["H","A"],"players":{"H":[)") + listed +
               R"(]}},"innings":[{"team":"H","overs":[{"over":0,"deliveries":[)" +
               R"({"batter":"H1","non_striker":"H2","bowler":"A1","runs":{"batter":0,"total":0},)" +
               R"("wickets":[{"player_out":")" + out + R"(","kind":"timed out"}]},)" + Delivery("H1", later, "A1") +
               "]}]}]}";
    };
    // H3 never bats but is in the list, and H4 is not listed but appears at the next ball, so both
    // are taken. H5 is in neither place, with H4 at the crease instead, and is refused.
    const struct {
        std::string text;
        int32_t opened;
    } cases[] = {
        {match(R"("H1","H2","H3")", "H3", "H2"), 1},
        {match(R"("H1","H2")", "H4", "H4"), 1},
        {match(R"("H1","H2")", "H5", "H4"), 0},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_EQ(LoadText(c.text, problem), c.opened) << c.text << ": " << problem;
        if (c.opened == 0) {
            EXPECT_NE(problem.find("H5 is out but not in the innings"), std::string::npos) << problem;
        }
    }
}

TEST_F(CricsheetReader, KeepsPenaltiesAndAbsentHurt)
{
    // Five runs are awarded before the first ball, five on it and five after it. The ball's own
    // total is 6, the single off the bat and the award, so it adds up although the extras are
    // given only as a penalty.
    const std::string text =
        std::string(
            R"({"info":{"teams":["H","A"],"players":{"H":["H1","H2","H3"],"A":["A1"]}},"innings":[{"team":"H",)") +
        R"("penalty_runs":{"pre":5,"post":5},"absent_hurt":["H3"],"overs":[{"over":0,"deliveries":[)" +
        R"({"batter":"H1","non_striker":"H2","bowler":"A1","runs":{"batter":1,"total":6},"extras":{"penalty":5}}]}]}]})";
    std::string problem;
    ASSERT_EQ(LoadText(text, problem), 1) << problem;
    const MatchData& m = TestMatch();
    EXPECT_EQ(m.InnPenalties[1], 15);
    EXPECT_EQ(m.InnPenaltiesBefore[1], 5);
    EXPECT_EQ(m.InnPenaltiesAfter[1], 5);
    EXPECT_EQ(m.InnExtras[1], 15);
    // The score at the end of the over is 5 + 1 + 5 = 11.
    EXPECT_EQ(m.OverScore[1][1], "11/0");  // those after the last ball are in no over
    // The first ball, after the award before it, is a ball of the over all the same.
    EXPECT_EQ(m.Charts.Innings[1].Overs.at(0).LegalBalls, 1);
    // The awards before and after the play must not be drawn as balls: the innings has three of
    // them but a single delivery.
    EXPECT_EQ(m.Charts.Innings[1].Deliveries.size(), 1u);
    // Of the 6 runs on the ball the bowler is charged with the 1 off the bat.
    EXPECT_EQ(m.BowlRuns[1][1], "1");
    // H1 and H2 were at the crease and H3 comes after them as the absent one, so three rows are
    // filled though only two batted.
    EXPECT_EQ(m.InnBatsmen[1], 3);
    EXPECT_EQ(m.BatName[1][3], "H3");
    EXPECT_EQ(m.BatHowOut[1][3], std::to_string(HowOutAbsentHurt));
    EXPECT_TRUE(m.FowBatName[1][1].empty());  // absent hurt is no wicket
}

}  // namespace

namespace {

// The check works on bytes alone; no name is passed to it, so a misnamed file can't mislead it.
TEST(MatchFileKind, IsToldByTheContentNotTheName)
{
    struct Case {
        std::string Bytes;
        FileKind Kind;
        const char* Problem;
    };
    // Texts with zero bytes give their length, since a std::string made from a plain literal ends
    // at the first NUL. The length must be changed with the text: "Stumpline match", three NULs
    // and a brace make 19. Some beginnings contain others: the UTF-32 mark starts with the two
    // bytes of the UTF-16 one, and an XLSX workbook starts as a zip archive does, so the more
    // particular kind has to win.
    const Case cases[] = {
        {"{\"info\":{}}", FileKind::BallByBall, ""},
        {" \r\n\t{}", FileKind::BallByBall, ""},
        {"\xEF\xBB\xBF{}", FileKind::BallByBall, ""},  // after a byte-order mark
        {"[{}]", FileKind::BallByBall, ""},            // the reader says what is wrong with it
        {"", FileKind::NoMatch, "an empty file"},
        {"   \r\n", FileKind::NoMatch, "nothing but white space"},
        {std::string("PK\x03\x04\x14\0\0\0", 8), FileKind::NoMatch, "a zip archive"},
        {std::string("PK\x05\x06\0\0", 6), FileKind::NoMatch, "a zip archive"},  // an empty zip
        {std::string("\xFF\xFE{\0", 4), FileKind::NoMatch, "UTF-16 text: save it as UTF-8"},
        {std::string("\xFE\xFF\0{", 4), FileKind::NoMatch, "UTF-16 text: save it as UTF-8"},
        {std::string("\xFF\xFE\0\0{\0\0\0", 8), FileKind::NoMatch, "UTF-32 text: save it as UTF-8"},
        {std::string("\0\0\xFE\xFF\0\0\0{", 8), FileKind::NoMatch, "UTF-32 text: save it as UTF-8"},
        {std::string("Stumpline match\0\0\0{", 19), FileKind::Handheld, ""},  // a handheld name, whatever follows
        {"%PDF-1.5\n%\xE2\xE3", FileKind::NoMatch, "a PDF file"},
        {std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), FileKind::NoMatch, "a PNG image"},
        {"\xFF\xD8\xFF\xE0", FileKind::NoMatch, "a JPEG image"},
        {std::string("\x09\0\x04\0\x02\0\x10\0", 8), FileKind::NoMatch, "an Excel 2.x workbook"},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", FileKind::NoMatch, "an Office document (such as an Excel 97 workbook)"},
        {std::string("PK\x03\x04\x14\0\0\0xl/workbook.xml", 23), FileKind::NoMatch, "an XLSX workbook"},
        {"match_id,date,event\r\n1,2021-07-16,", FileKind::NoMatch, "text that is not JSON"},
        {"\xEF\xBB\xBFinnings: 1\n", FileKind::NoMatch, "text that is not JSON"},
    };
    for (const Case& c : cases) {
        const FileKindCheck check = TellFileKind(Bytes(c.Bytes));
        EXPECT_EQ(check.Kind, c.Kind) << c.Bytes;
        // A kind that can be read has an empty problem, even a JSON list, which is left for the
        // reader to refuse. A text is thus expected only beside NoMatch.
        EXPECT_EQ(check.Problem, c.Problem) << c.Bytes;
    }
}

TEST(MatchFileKind, AFileOverTheLimitIsTooLargeRoundedUp)
{
    // The limit itself still passes. One byte more is reported as 65 MB, because rounding down
    // would say 64 MB is over a limit of 64 MB; an exact 200 MB stays 200. A megabyte is 1024 *
    // 1024 bytes here.
    EXPECT_EQ(TooLargeProblem(MaxMatchFileBytes), "");
    EXPECT_EQ(TooLargeProblem(MaxMatchFileBytes + 1), "too large (65 MB; the limit is 64 MB)");
    EXPECT_EQ(TooLargeProblem(200LL * 1024 * 1024), "too large (200 MB; the limit is 64 MB)");
}

}  // namespace
