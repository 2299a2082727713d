/*
 * Ready-made matches are put together from two kinds of innings: a bare one with only its rows,
 * and a played one that also has runs and 24 balls. Both kinds name side 1 as batting, so a
 * builder that wants side 2 changes Header[1] after assigning the innings. The larger matches grow
 * out of the smaller: the five-page match starts as the three-page one and adds two innings.
 */
#include "MatchBuilders.h"

namespace {

// Batsmen in a minute apart with three runs a place, bowlers of two overs each, four overs of
// balls bowled by bowlers 1 and 2 in turn.
HandheldInnings PlayedInnings(int batsmen, int bowlers)
{
    HandheldInnings innings;
    innings.Header[1] = "1";
    for (int p = 1; p <= batsmen; ++p) {
        innings.BatPlayerNo[p] = std::to_string(p);
        innings.BatRuns[p] = std::to_string(p * 3);
        innings.BatTimeIn[p] = {11, static_cast<uint8_t>(p)};
    }
    for (int b = 1; b <= bowlers; ++b) {
        innings.BowlPlayerNo[b] = std::to_string(b);
        innings.BowlOvers[b] = "2";
    }
    for (int over = 1; over <= 4; ++over)
        for (int ball = 0; ball < 6; ++ball) {
            HandheldBall delivery;
            delivery.Over = static_cast<uint16_t>(over);
            // Odd overs go to bowler 1 and even overs to bowler 2, so callers should ask for at
            // least two bowlers.
            delivery.Bowler = static_cast<uint8_t>((over - 1) % 2 + 1);
            // Each over reads 0, 1, 2, 0, 1, 2: 6 runs, or 24 off the bat in the innings.
            delivery.RunsOffBat = static_cast<uint8_t>(ball % 3);
            innings.AddBall(delivery);
        }
    return innings;
}

}  // namespace

HandheldMatch SmallMatch()
{
    HandheldMatch match;
    match.MatchInfo[1] = "Friendly";
    match.MatchInfo[2] = "Home";
    match.MatchInfo[3] = "Away";
    for (int n = 1; n <= 11; ++n) {
        match.TeamSheet1[n] = "Home " + std::to_string(n);
        match.TeamSheet2[n] = "Away " + std::to_string(n);
    }
    match.InningsPresent[1] = "1";
    match.Innings[1] = InningsWith(2, 1, "0");
    return match;
}

// Batsmen all go in at 11:00 without runs, and no balls are added, so the overs are a card figure
// only.
HandheldInnings InningsWith(int batsmen, int bowlers, const std::string& overs)
{
    HandheldInnings inn;
    inn.Header[1] = "1";
    for (int p = 1; p <= batsmen; ++p) {
        inn.BatPlayerNo[p] = std::to_string(p);
        inn.BatTimeIn[p] = {11, 0};
    }
    for (int b = 1; b <= bowlers; ++b) {
        inn.BowlPlayerNo[b] = std::to_string(b);
        inn.BowlOvers[b] = overs;
    }
    return inn;
}

HandheldBall Ball(int over, int bowler, int striker, int nonStriker)
{
    HandheldBall ball;
    ball.Over = static_cast<uint16_t>(over);
    ball.Bowler = static_cast<uint8_t>(bowler);
    ball.Striker = static_cast<uint8_t>(striker);
    ball.NonStriker = static_cast<uint8_t>(nonStriker);
    return ball;
}

HandheldMatch ThreePageMatch()
{
    HandheldMatch match;
    match.MatchInfo[1] = "Friendly";
    match.MatchInfo[2] = "Harbour CC";
    match.MatchInfo[3] = "Meadow CC";
    for (int n = 1; n <= 11; ++n) {
        match.TeamSheet1[n] = "Harbour " + std::to_string(n);
        match.TeamSheet2[n] = "Meadow " + std::to_string(n);
    }
    match.InningsPresent[1] = "1";
    match.Innings[1] = PlayedInnings(11, 11);
    match.InningsPresent[2] = "1";
    match.Innings[2] = PlayedInnings(2, 2);
    // Has to follow the assignment, which replaces the whole innings including its header.
    match.Innings[2].Header[1] = "2";
    return match;
}

HandheldMatch FivePageMatch(const std::string& scorer)
{
    HandheldMatch match = ThreePageMatch();
    match.MatchInfo[9] = scorer;
    // Overwrites the "Meadow 1" set by ThreePageMatch. The space after the escape ends it.
    match.TeamSheet2[1] = "Zo\xEB Meadow";
    for (int i = 3; i <= 4; ++i) {
        match.InningsPresent[i] = "1";
        match.Innings[i] = PlayedInnings(3, 2);
        match.Innings[i].Header[1] = i == 3 ? "1" : "2";
    }
    return match;
}
