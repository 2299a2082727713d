// Made matches for what no real match holds: each Law the engine warns about, the wickets the
// Laws allow on each kind of ball and those they rule out, the odd overs and innings.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include <stumpline/OpenMatchBytes.h>
#include <stumpline/Scoring.h>

using namespace stumpline;
using Json = nlohmann::json;

namespace {

// Reds bat first against Blues, 2 overs a side unless the case says otherwise.
std::string SetupLine(const std::string& more)
{
    // Both sides get eleven made names, R1 to R11 and B1 to B11, so the first letter tells a
    // reader of a case which side a player is on.
    std::string reds, blues;
    for (int k = 1; k <= 11; ++k) {
        // The std::string in the middle is needed: the separator is a plain char pointer, and two
        // pointers cannot be added. No comma goes before the first name.
        reds += (k > 1 ? "," : "") + std::string("\"R") + std::to_string(k) + "\"";
        blues += (k > 1 ? "," : "") + std::string("\"B") + std::to_string(k) + "\"";
    }
    // The text in more lands inside the setup object, after the defaults, so it must begin with a
    // comma or be empty. Cases that change the overs or the match type name the key a second time,
    // as in "overs":2 followed by "overs":4, and count on the later value winning. The line ends
    // in a newline because the events follow it directly, one to a line.
    return "{\"setup\":{\"teams\":[{\"name\":\"Reds\",\"players\":[" + reds + "]},{\"name\":\"Blues\",\"players\":[" +
           blues + "]}],\"toss_winner\":\"Reds\",\"toss_decision\":\"bat\",\"match_type\":\"T20\",\"overs\":2," +
           "\"dates\":[\"2023-05-01\"]" + more + "}}\n";
}

// The start of every case: the first innings, its openers and bowler.
const std::string Start =
    "{\"event\":\"innings\"}\n{\"event\":\"new_batter\",\"player\":\"R1\"}\n"
    "{\"event\":\"new_batter\",\"player\":\"R2\"}\n{\"event\":\"bowler\",\"player\":\"B1\"}\n";

// The openers and bowler of a later innings.
const std::string BluesIn =
    "{\"event\":\"new_batter\",\"player\":\"B1\"}\n{\"event\":\"new_batter\",\"player\":\"B2\"}\n"
    "{\"event\":\"bowler\",\"player\":\"R11\"}\n";
// Neither this nor BluesIn opens an innings. The case puts the opening event before it, which lets
// the same lines follow a plain innings, as in the Test case, or a super over, as in the tie.
const std::string RedsIn =
    "{\"event\":\"new_batter\",\"player\":\"R1\"}\n{\"event\":\"new_batter\",\"player\":\"R2\"}\n"
    "{\"event\":\"bowler\",\"player\":\"B1\"}\n";

// Repeats one event, a ball with no runs or extras by default. The event is given without its
// newline, which is added here; a count of 0 gives empty text.
std::string Balls(int count, const std::string& ball = "{\"event\":\"ball\"}")
{
    std::string lines;
    for (int k = 0; k < count; ++k) lines += ball + "\n";
    return lines;
}

// What one replay leaves behind: the engine's own result, the match file it wrote parsed back to
// JSON, and its warnings joined into one text. Comparing that text whole checks the wording, the
// number and the order of the warnings at once, and an empty text means there were none.
struct Scored {
    ScoredMatch Match;
    Json File;
    std::string Warnings;  // one a line
};

// Takes a case through the whole path: setup and events are read as one scoring file, replayed,
// and the JSON that comes out is parsed and opened again as a match. The checks here are EXPECTs
// because gtest's ASSERTs cannot be used in a function that returns a value, so a failed read is
// reported and the replay still goes on.
Scored Score(const std::string& setupMore, const std::string& events)
{
    const ScoringFileRead read = ReadScoringFile(SetupLine(setupMore) + events);
    EXPECT_TRUE(read.Read) << read.Problem;
    // File and Warnings start empty since both are filled from Match, which has to exist first.
    Scored scored{ReplayScoring(read.File.Setup, read.File.Events), {}, {}};
    scored.File = Json::parse(scored.Match.Json);
    for (const ScoringWarning& w : scored.Match.Warnings) scored.Warnings += w.Text + "\n";
    // The written match must also open through the library's own reader, so each case tests this
    // as well, even one whose Check looks at nothing but a warning.
    const OpenedMatch opened = OpenMatchBytes("made.json", {scored.Match.Json.begin(), scored.Match.Json.end()});
    EXPECT_TRUE(opened.Opened()) << RefusalMessage(opened.Result);
    return scored;
}

// All three indices are 0-based, and ball counts deliveries as the file lists them, wides and
// no-balls included. The delivery must exist: the const operator[] of nlohmann::json neither adds
// a missing element nor checks for one. The reference points into s.File, so it must not outlive
// s.
const Json& Ball(const Scored& s, int innings, int over, int ball)
{
    return s.File["innings"][innings]["overs"][over]["deliveries"][ball];
}

// One row of the table. SetupMore follows the rule of SetupLine, a leading comma or nothing;
// Events holds complete lines, each with its newline; Check is given the finished replay.
struct MadeCase {
    const char* Name;
    std::string SetupMore, Events;
    std::function<void(const Scored&)> Check;
};

}  // namespace

// A table of cases, each replayed from its own setup line, so no case depends on another and their
// order is free. To add one, give its events and a Check on the result.
TEST(ScoringCases, WhatNoRealMatchHolds)
{
    const MadeCase cases[] = {
        {"a bowler bowling two overs running", "",
         Start + Balls(6) + "{\"event\":\"bowler\",\"player\":\"B1\"}\n" + Balls(1),
         [](const Scored& s) {
             // This warning does not end in "the event is left out": the scorer is told, but the
             // over stands, and the next line finds B1 as its bowler.
             EXPECT_EQ(s.Warnings, "B1 bowls two overs running\n");
             EXPECT_EQ(Ball(s, 0, 1, 0)["bowler"], "B1");
         }},
        {"more overs than a bowler's limit", ",\"bowler_over_limit\":1,\"overs\":4",
         Start + Balls(6) + "{\"event\":\"bowler\",\"player\":\"B2\"}\n" + Balls(6) +
             "{\"event\":\"bowler\",\"player\":\"B1\"}\n" + Balls(1),
         [](const Scored& s) { EXPECT_EQ(s.Warnings, "B1 has bowled the most overs a bowler may (1)\n"); }},
        {"stumped off a no-ball", "",
         Start + "{\"event\":\"ball\",\"noballs\":1,\"wickets\":[{\"kind\":\"stumped\",\"player_out\":\"R1\"}]}\n",
         [](const Scored& s) {
             // Here the event is refused as a whole, the run for the no-ball with it. As it was
             // the first ball, no over is begun and the list stays empty.
             EXPECT_EQ(s.Warnings, "R1 cannot be out stumped off a no-ball: the event is left out\n");
             EXPECT_TRUE(s.File["innings"][0]["overs"].empty());
         }},
        {"a ball before a bowler", "",
         "{\"event\":\"innings\"}\n{\"event\":\"new_batter\",\"player\":\"R1\"}\n"
         "{\"event\":\"new_batter\",\"player\":\"R2\"}\n{\"event\":\"ball\"}\n",
         [](const Scored& s) {
             // With two batters in and no bowler named, the ball is dropped and the engine goes on
             // asking for the bowler.
             EXPECT_EQ(s.Warnings, "no bowler is named for the over: the event is left out\n");
             EXPECT_EQ(s.Match.State.Ask, ScoringAsk::Bowler);
         }},
        {"a wicket of no kind", "",
         Start + "{\"event\":\"ball\",\"wickets\":[{\"kind\":\"bored out\",\"player_out\":\"R1\"}]}\n",
         [](const Scored& s) { EXPECT_EQ(s.Warnings, "\"bored out\" is no kind of wicket: the event is left out\n"); }},
        {"byes off a no-ball", "", Start + "{\"event\":\"ball\",\"noballs\":1,\"byes\":1}\n",
         [](const Scored& s) {
             // The total is 2: one for the no-ball, one bye and nothing off the bat.
             EXPECT_EQ(Ball(s, 0, 0, 0)["extras"], Json({{"byes", 1}, {"noballs", 1}}));
             EXPECT_EQ(Ball(s, 0, 0, 0)["runs"]["total"], 2);
             EXPECT_EQ(s.Match.State.Striker, "R2");  // they ran one
             EXPECT_EQ(s.Match.State.Balls, 0);       // and the ball is bowled again
         }},
        {"a short over", "", Start + Balls(5) + "{\"event\":\"end_over\",\"umpire\":\"U1\"}\n",
         [](const Scored& s) {
             // The key is the over's 0-based index written as text, so the first over is "0",
             // while State.Overs counts the overs finished and is 1.
             EXPECT_EQ(s.File["innings"][0]["miscounted_overs"], Json::parse(R"({"0":{"balls":5,"umpire":"U1"}})"));
             EXPECT_EQ(s.Match.State.Overs, 1);
             // Five balls without a run leave R1 on strike; it is the end of the over, called
             // after five, that brings R2 to face.
             EXPECT_EQ(s.Match.State.Striker, "R2");
         }},
        {"a long over", "", Start + Balls(6) + "{\"event\":\"over_goes_on\"}\n" + Balls(1),
         [](const Scored& s) {
             // Six legal balls would end the over and change the ends. The over_goes_on event
             // takes that back, so R1 faces the seventh ball as well, and the ends change after
             // it. No umpire is given in the event, so none appears in the record.
             EXPECT_EQ(s.File["innings"][0]["overs"][0]["deliveries"].size(), 7u);
             EXPECT_EQ(s.File["innings"][0]["miscounted_overs"], Json::parse(R"({"0":{"balls":7}})"));
             EXPECT_EQ(Ball(s, 0, 0, 6)["batter"], "R1");
             EXPECT_EQ(s.Match.State.Striker, "R2");
         }},
        {"two wickets on one ball", "",
         Start + "{\"event\":\"ball\",\"wickets\":[{\"kind\":\"run out\",\"player_out\":\"R2\",\"fielders\":"
                 "[{\"name\":\"B5\"}]},{\"kind\":\"retired hurt\",\"player_out\":\"R1\"}]}\n",
         [](const Scored& s) {
             // Both openers leave on the same ball, R2 run out and R1 retired, so the engine asks
             // for batters in the plural though only one wicket has fallen.
             EXPECT_EQ(Ball(s, 0, 0, 0)["wickets"].size(), 2u);
             EXPECT_EQ(s.Match.State.Wickets, 1);  // retired hurt is no wicket
             EXPECT_EQ(s.Match.State.Ask, ScoringAsk::Batters);
         }},
        {"a timed out", "",
         Start + "{\"event\":\"ball\",\"wickets\":[{\"kind\":\"bowled\",\"player_out\":\"R1\"}]}\n"
                 "{\"event\":\"new_batter\",\"player\":\"R4\"}\n"
                 "{\"event\":\"ball\",\"wickets\":[{\"kind\":\"timed out\",\"player_out\":\"R3\"}]}\n",
         [](const Scored& s) {
             // R3 never came to the crease, yet he can be timed out without a warning. His wicket
             // is carried by the ball after R1's, making two, and R4, who came in for R1, keeps
             // the strike.
             EXPECT_EQ(s.Warnings, "");
             EXPECT_EQ(s.Match.State.Wickets, 2);
             EXPECT_EQ(s.Match.State.Striker, "R4");
         }},
        {"a retired batter returning", "",
         Start + Balls(1) + "{\"event\":\"retire\",\"player\":\"R1\",\"retired\":\"retired hurt\"}\n" +
             "{\"event\":\"new_batter\",\"player\":\"R3\"}\n" +
             "{\"event\":\"ball\",\"wickets\":[{\"kind\":\"bowled\",\"player_out\":\"R3\"}]}\n" +
             "{\"event\":\"new_batter\",\"player\":\"R1\"}\n" + Balls(1),
         [](const Scored& s) {
             // R1 comes in a second time with no warning, since he had retired hurt and was not
             // out.
             EXPECT_EQ(s.Warnings, "");
             // The retirement is an event between balls, but the file holds it among the wickets
             // of a delivery, so it goes on the ball bowled just before it.
             EXPECT_EQ(Ball(s, 0, 0, 0)["wickets"][0], Json::parse(R"({"kind":"retired hurt","player_out":"R1"})"));
             EXPECT_EQ(Ball(s, 0, 0, 2)["batter"], "R1");
             // R3's wicket is the one counted; the retirement adds none.
             EXPECT_EQ(s.Match.State.Wickets, 1);
         }},
        {"penalty runs of every kind", "",
         "{\"event\":\"penalty\",\"penalty_runs\":5}\n" + Start + "{\"event\":\"ball\",\"penalty\":5}\n" +
             "{\"event\":\"penalty\",\"penalty_runs\":5,\"to_fielding_side\":true}\n" +
             "{\"event\":\"penalty\",\"penalty_runs\":5}\n{\"event\":\"innings\"}\n",
         [](const Scored& s) {
             // The batting side's award before the first ball is "pre" and the one after the last
             // ball "post". The 5 on the ball itself stay with that delivery's extras, and the
             // award to the fielding side is kept for its own innings, where it becomes "pre".
             EXPECT_EQ(s.File["innings"][0]["penalty_runs"], Json::parse(R"({"pre":5,"post":5})"));
             EXPECT_EQ(Ball(s, 0, 0, 0)["extras"], Json({{"penalty", 5}}));
             EXPECT_EQ(s.File["innings"][1]["penalty_runs"], Json::parse(R"({"pre":5})"));
             // Reds have 5 before, 5 on the ball and 5 after, 15 in all, so the target is 16. The
             // 5 given to Blues do not lower it; they start the chase at 5.
             EXPECT_EQ(s.File["innings"][1]["target"]["runs"], 16);
             EXPECT_EQ(s.Match.State.Runs, 5);
         }},
        {"a tie and its super over", "",
         Start + Balls(1, "{\"event\":\"ball\",\"runs\":4}") + "{\"event\":\"innings\"}\n" + BluesIn +
             Balls(1, "{\"event\":\"ball\",\"runs\":3}") + "{\"event\":\"super_over\",\"batting_team\":\"Blues\"}\n" +
             BluesIn + Balls(1, "{\"event\":\"ball\",\"runs\":6}") +
             "{\"event\":\"match_end\",\"outcome\":{\"result\":\"tie\",\"eliminator\":\"Blues\"}}\n",
         [](const Scored& s) {
             // Reds made 4, so Blues need 5 in their 2 overs.
             EXPECT_EQ(s.File["innings"][1]["target"], Json::parse(R"({"overs":2,"runs":5})"));
             EXPECT_EQ(s.File["innings"][2]["super_over"], true);
             // The super over's first innings chases nothing, even though other innings come
             // before it in the file.
             EXPECT_FALSE(s.File["innings"][2].contains("target"));
             EXPECT_EQ(s.File["info"]["outcome"], Json::parse(R"({"eliminator":"Blues","result":"tie"})"));
             EXPECT_TRUE(s.Match.State.MatchEnded);
         }},
        {"a follow-on", ",\"match_type\":\"Test\",\"overs\":0",
         Start + Balls(1) + "{\"event\":\"innings\"}\n{\"event\":\"follow_on\"}\n",
         [](const Scored& s) {
             // The follow_on event opens the third innings by itself, with no innings event, and
             // gives it to the side that has just batted.
             EXPECT_EQ(s.File["innings"][1]["team"], "Blues");
             EXPECT_EQ(s.File["innings"][2]["team"], "Blues");
             EXPECT_EQ(s.Match.State.BowlingTeam, "Reds");
         }},
        {"a forfeit", ",\"match_type\":\"Test\",\"overs\":0", "{\"event\":\"innings\"}\n{\"event\":\"forfeit\"}\n",
         [](const Scored& s) {
             // A forfeited innings needs no batters or bowler: it is opened and ended by the two
             // events alone.
             EXPECT_EQ(s.File["innings"][0]["forfeited"], true);
             EXPECT_TRUE(s.Match.State.InningsEnded);
         }},
        {"a declaration", ",\"match_type\":\"Test\",\"overs\":0", Start + Balls(2) + "{\"event\":\"declare\"}\n",
         [](const Scored& s) {
             // Declaring ends the innings after two balls, and what the engine wants next is a new
             // innings, not another ball.
             EXPECT_EQ(s.File["innings"][0]["declared"], true);
             EXPECT_EQ(s.Match.State.Ask, ScoringAsk::Innings);
         }},
        {"a replacement, a review and a powerplay", "",
         Start + "{\"event\":\"powerplay\",\"from\":0.1,\"to\":1.6,\"type\":\"mandatory\"}\n" +
             "{\"event\":\"replacement\",\"team\":\"Blues\",\"in\":\"B12\",\"out\":\"B3\",\"reason\":\"concussion\"}"
             "\n" +
             "{\"event\":\"ball\"}\n{\"event\":\"review\",\"by\":\"Reds\",\"umpire\":\"U1\",\"batter\":\"R1\","
             "\"decision\":\"struck down\"}\n",
         [](const Scored& s) {
             // The three events end up in different places. The powerplay belongs to the innings,
             // the replacement to the first ball bowled after it, and the review to the ball
             // bowled before it.
             EXPECT_EQ(s.File["innings"][0]["powerplays"],
                       Json::parse(R"([{"from":0.1,"to":1.6,"type":"mandatory"}])"));
             EXPECT_EQ(Ball(s, 0, 0, 0)["replacements"],
                       Json::parse(R"({"match":[{"in":"B12","out":"B3","reason":"concussion","team":"Blues"}]})"));
             EXPECT_EQ(Ball(s, 0, 0, 0)["review"]["decision"], "struck down");
         }},
        {"the scorer's state through two overs", "",
         Start + Balls(1, "{\"event\":\"ball\",\"runs\":1}") + Balls(5) + "{\"event\":\"bowler\",\"player\":\"B2\"}\n" +
             Balls(6),
         [](const Scored& s) {
             // R1's single on the first ball puts R2 on strike. The end of the first over brings
             // R1 back to face the second, which has no runs, and its end puts R2 on strike again.
             // B1 is due because B2 has just bowled.
             const ScoringState& st = s.Match.State;
             EXPECT_EQ(st.Overs, 2);
             EXPECT_TRUE(st.OverEnded);
             EXPECT_EQ(st.Striker, "R2");  // one run, then two changes of ends
             EXPECT_EQ(st.Bowler, "B2");
             EXPECT_EQ(st.BowlerDue, "B1");
             EXPECT_TRUE(st.InningsEnded);  // two overs a side
         }},
        {"the target, runs and balls needed", "",
         Start + Balls(1, "{\"event\":\"ball\",\"runs\":6}") + "{\"event\":\"innings\"}\n" + BluesIn +
             Balls(1, "{\"event\":\"ball\",\"wides\":1}") + Balls(2),
         [](const Scored& s) {
             const ScoringState& st = s.Match.State;
             // Reds made 6, so the target is 7. The wide brings Blues a run and leaves 6 to get,
             // but uses up no ball: of 12, the two fair balls leave 10.
             EXPECT_EQ(st.Target, 7);
             EXPECT_EQ(st.RunsNeeded, 6);
             EXPECT_EQ(st.BallsLeft, 10);
         }},
        {"the fourth innings' target of a Test", ",\"match_type\":\"Test\",\"overs\":0",
         Start + Balls(1, "{\"event\":\"ball\",\"runs\":6}") + "{\"event\":\"innings\"}\n" + BluesIn +
             Balls(1, "{\"event\":\"ball\",\"runs\":4}") + "{\"event\":\"innings\"}\n" + RedsIn +
             Balls(1, "{\"event\":\"ball\",\"runs\":1}") + "{\"event\":\"innings\"}\n" + BluesIn +
             Balls(1, "{\"event\":\"ball\",\"runs\":1}"),
         [](const Scored& s) {
             const ScoringState& st = s.Match.State;
             EXPECT_EQ(st.Target, 4);  // 7 for Reds, 4 for Blues, and one
             EXPECT_EQ(st.RunsNeeded, 3);
             // With "overs" at 0 the innings has no limit, and -1 stands for no count of balls
             // left.
             EXPECT_EQ(st.BallsLeft, -1);
             // The target of this innings is worked out for the scorer's state and is not written
             // to the file.
             EXPECT_FALSE(s.File["innings"][3].contains("target"));
         }},
        {"the incoming batter after a catch takes the striker's end", "",
         Start + Balls(1, "{\"event\":\"ball\",\"runs\":1}") + Balls(4) +
             "{\"event\":\"ball\",\"wickets\":[{\"kind\":\"caught\",\"player_out\":\"R2\",\"fielders\":"
             "[{\"name\":\"B4\"}]}]}\n{\"event\":\"new_batter\",\"player\":\"R3\"}\n",
         [](const Scored& s) {
             // The striker's end of the over just ended, the non-striker's of the next.
             EXPECT_EQ(s.Match.State.NonStriker, "R3");
             // R1's single gave R2 the strike, and R2 is caught on the sixth ball. R3 takes his
             // end, and the change of ends then leaves R1 to face the next over.
             EXPECT_EQ(s.Match.State.Striker, "R1");
         }},
        {"a sixteenth player for a side", "",
         Start + "{\"event\":\"bowler\",\"player\":\"B12\"}\n" + "{\"event\":\"bowler\",\"player\":\"B13\"}\n" +
             "{\"event\":\"bowler\",\"player\":\"B14\"}\n" + "{\"event\":\"bowler\",\"player\":\"B15\"}\n" +
             "{\"event\":\"bowler\",\"player\":\"B16\"}\n" + Balls(1),
         [](const Scored& s) {
             // Naming an unlisted bowler adds him to his side. B12 to B15 bring Blues from 11 to
             // 15, the most the sheet holds, so B16 is refused.
             EXPECT_EQ(s.Warnings, "Blues's sheet holds 15 players, and B16 is not one: the event is left out\n");
             // Until a ball is bowled, a later bowler event replaces the one before it. B16's was
             // left out, so the last to count is B15's.
             EXPECT_EQ(Ball(s, 0, 0, 0)["bowler"], "B15");
         }},
        {"a fifth innings", ",\"match_type\":\"Test\",\"overs\":0",
         Start + Balls(1) + "{\"event\":\"innings\"}\n{\"event\":\"innings\"}\n{\"event\":\"innings\"}\n" +
             "{\"event\":\"innings\"}\n",
         [](const Scored& s) {
             // Start opens the first innings and the next three events the second to fourth, so
             // the last event is the one refused.
             EXPECT_EQ(s.Warnings,
                       "a match of more than four innings is too large for the sheet: the event is left out\n");
             EXPECT_EQ(s.File["innings"].size(), 4u);
         }},
        {"the sheet's most overs and balls of an innings",
         ",\"match_type\":\"MDM\",\"overs\":0,\"balls_per_over\":1,\"ends_change_balls\":1000",
         Start + Balls(501) + "{\"event\":\"innings\"}\n" + BluesIn + Balls(3001, "{\"event\":\"ball\",\"wides\":1}"),
         [](const Scored& s) {
             // One ball to an over makes 501 balls reach the limit of overs, and ends that change
             // after 1000 balls let B1 bowl them all without further bowler events. In the second
             // innings wides never complete an over, so 3001 of them reach the limit of balls
             // within the first. Each limit is passed by one event, giving one warning each.
             EXPECT_EQ(s.Warnings,
                       "an innings of more than 500 overs is too large for the sheet: the event is left out\n"
                       "an innings of more than 3000 balls is too large for the sheet: the event is left out\n");
             EXPECT_EQ(s.File["innings"][0]["overs"].size(), 500u);
             EXPECT_EQ(s.File["innings"][1]["overs"][0]["deliveries"].size(), 3000u);
         }},
        {"quotes, backslashes and letters in a text", ",\"venue\":\"The \\\"Oval\\\" \\\\ Kennington, Zürich\"", Start,
         [](const Scored& s) { EXPECT_EQ(s.File["info"]["venue"], "The \"Oval\" \\ Kennington, Zürich"); }},
        {"the Hundred's ends change every ten balls", ",\"balls_per_over\":5,\"ends_change_balls\":10,\"overs\":20",
         Start + Balls(5) + "{\"event\":\"ball\",\"runs\":0}\n" + Balls(4),
         [](const Scored& s) {
             EXPECT_EQ(s.Warnings, "");
             // The file still divides the innings into overs of five, so the sixth ball is the
             // first of over 1.
             EXPECT_EQ(Ball(s, 0, 1, 0)["batter"], "R1");  // no change of ends after five
             EXPECT_EQ(Ball(s, 0, 1, 0)["bowler"], "B1");  // and the bowler goes on
             EXPECT_EQ(s.Match.State.Striker, "R2");       // a change after ten
             EXPECT_EQ(s.Match.State.Ask, ScoringAsk::Bowler);
         }},
        {"a player added to a side after the first ball", "",
         Start + Balls(1) + "{\"event\":\"player_list\",\"team\":\"Blues\",\"player\":\"B12\"}\n" +
             "{\"event\":\"ball\",\"wickets\":[{\"kind\":\"caught\",\"player_out\":\"R1\",\"fielders\":"
             "[{\"name\":\"B12\"}]}]}\n",
         [](const Scored& s) {
             // B12 is not in the setup. Once added he can be named as a fielder, and he must
             // appear both in the written file and in the engine's own list; Blues are Teams[1]
             // because the setup names them second.
             EXPECT_EQ(s.Warnings, "");
             EXPECT_EQ(s.File["info"]["players"]["Blues"].size(), 12u);
             EXPECT_EQ(s.File["info"]["players"]["Blues"].back(), "B12");
             EXPECT_EQ(s.Match.Teams[1].Players.back(), "B12");
             EXPECT_EQ(Ball(s, 0, 0, 1)["wickets"][0]["fielders"][0]["name"], "B12");
         }},
        {"a name corrected after the balls that name it", ",\"registry\":{\"R1\":\"r1-id\"}",
         Start + Balls(2, "{\"event\":\"ball\",\"runs\":2}") +
             "{\"event\":\"player_list\",\"team\":\"Reds\",\"player\":\"R Won\",\"was\":\"R1\"}\n" +
             "{\"event\":\"player_list\",\"team\":\"Reds\",\"player\":\"R One\",\"was\":\"R Won\"}\n" + Balls(1),
         [](const Scored& s) {
             // The name is changed twice, and the second change must give the name as it stands by
             // then, "R Won".
             EXPECT_EQ(s.Warnings, "");
             EXPECT_EQ(Ball(s, 0, 0, 0)["batter"], "R One");  // the balls before the change too
             EXPECT_EQ(Ball(s, 0, 0, 2)["batter"], "R One");
             EXPECT_EQ(s.File["info"]["players"]["Reds"][0], "R One");
             // The identifier moves to the new name, and no entry is left under an old one.
             EXPECT_EQ(s.File["info"]["registry"]["people"], Json({{"R One", "r1-id"}}));
             EXPECT_EQ(s.Match.State.Striker, "R One");
             // The quotes are part of the search, because R10 and R11 also begin with R1 and
             // remain in the list.
             EXPECT_EQ(s.Match.Json.find("\"R1\""), std::string::npos);
         }},
        {"late changes of the lists that cannot apply", "",
         Start +
             "{\"event\":\"player_list\",\"team\":\"Greens\",\"player\":\"G1\"}\n"
             "{\"event\":\"player_list\",\"team\":\"Reds\",\"player\":\"B1\"}\n"
             "{\"event\":\"player_list\",\"team\":\"Reds\",\"player\":\"R Two\",\"was\":\"B2\"}\n" +
             [] {
                 // Builds the events for R12 to R16 in place. Reds begin with 11, so the first
                 // four are taken and the fifth is one too many.
                 std::string added;
                 for (int k = 12; k <= 16; ++k)
                     added +=
                         "{\"event\":\"player_list\",\"team\":\"Reds\",\"player\":\"R" + std::to_string(k) + "\"}\n";
                 return added;
             }(),
         [](const Scored& s) {
             // B1 is refused for Reds because Blues have him: a name is looked for on both lists
             // before it is added. A correction, on the other hand, looks on the named side's list
             // alone, so B2 is not found among Reds.
             EXPECT_EQ(s.Warnings,
                       "\"Greens\" is neither side of the match: the event is left out\n"
                       "B1 is listed already: the event is left out\n"
                       "B2 is not on Reds's list: the event is left out\n"
                       "Reds lists 15 players already: the event is left out\n");
             EXPECT_EQ(s.File["info"]["players"]["Reds"].size(), 15u);
         }},
    };
    // The checks in the table are EXPECTs, so a case that fails one does not stop those after it,
    // and the trace puts the case's name beside the failure.
    for (const MadeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Check(Score(c.SetupMore, c.Events));
    }
}

// Which wickets the Laws allow off a wide, off a no-ball and of the non-striker.
TEST(ScoringCases, WicketsOnEachKindOfBall)
{
    // R1 is on strike and R2 at the other end in each row, so Out decides whether the striker or
    // the non-striker is dismissed. A fair ball shows the difference: R2 can be run out but not
    // caught.
    const struct {
        const char* Extra;  // "" for a fair ball
        const char* Kind;
        const char* Out;
        bool Allowed;
    } cases[] = {
        {"wides", "stumped", "R1", true},
        {"wides", "hit wicket", "R1", true},
        {"wides", "run out", "R2", true},
        {"wides", "caught", "R1", false},
        {"wides", "bowled", "R1", false},
        {"noballs", "run out", "R1", true},
        {"noballs", "hit the ball twice", "R1", true},
        {"noballs", "obstructing the field", "R2", true},
        {"noballs", "lbw", "R1", false},
        {"noballs", "caught", "R1", false},
        {"byes", "run out", "R2", true},
        {"legbyes", "stumped", "R1", true},
        {"", "caught", "R2", false},
        {"", "run out", "R2", true},
        {"", "lbw", "R1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Extra) + " " + c.Kind + " " + c.Out);
        // Extra is itself the key of the ball event, so "wides" becomes ,"wides":1 and the empty
        // text of a fair ball adds nothing.
        const std::string extra = *c.Extra ? std::string(",\"") + c.Extra + "\":1" : "";
        const Scored s = Score("", Start + "{\"event\":\"ball\"" + extra + ",\"wickets\":[{\"kind\":\"" + c.Kind +
                                       "\",\"player_out\":\"" + c.Out + "\"}]}\n");
        // An allowed wicket leaves the one over its ball began. A refused one takes the whole ball
        // with it, extra included, so there is no over at all.
        EXPECT_EQ(s.File["innings"][0]["overs"].size(), c.Allowed ? 1u : 0u);
        // A refusal must also be explained and an allowed wicket must bring no warning; the text
        // is printed when the two disagree.
        EXPECT_EQ(s.Warnings.empty(), c.Allowed) << s.Warnings;
    }
}
