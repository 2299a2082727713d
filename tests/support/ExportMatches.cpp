/*
 * Three match builders fill a HandheldMatch by value, from match details and team sheets down to
 * innings cards and single balls. Small helpers write one batting row, one bowling row or one
 * ball, and the builders then overwrite the cells that differ. The card figures and the balls are
 * set separately: nothing here works one out from the other, so a change to either must be carried
 * over by hand. Names and rows are filled from slot 1, which is why the literal tables begin with
 * an unused empty string.
 */
#include "ExportMatches.h"

namespace {

// Sets only who took part and the runs off the bat; time, wicket and extras keep the HandheldBall
// defaults until the caller fills them. Over needs the 16-bit field, since the largest match
// reaches over 500.
HandheldBall Delivery(int over, int bowler, int striker, int nonStriker, int runs)
{
    HandheldBall ball;
    ball.Over = static_cast<uint16_t>(over);
    ball.Bowler = static_cast<uint8_t>(bowler);
    ball.Striker = static_cast<uint8_t>(striker);
    ball.NonStriker = static_cast<uint8_t>(nonStriker);
    ball.RunsOffBat = static_cast<uint8_t>(runs);
    return ball;
}

// Starts the row as not dismissed and with the player number equal to the batting position.
// Callers pass {0, 0} as the time out of a batsman who is still in.
void Batsman(HandheldInnings& inn, int p, const std::string& runs, const std::string& balls, HandheldTime in,
             HandheldTime out)
{
    inn.BatPlayerNo[p] = std::to_string(p);
    inn.BatRuns[p] = runs;
    inn.BatBalls[p] = balls;
    inn.BatTimeIn[p] = in;
    inn.BatTimeOut[p] = out;
    inn.BatHowOut[p] = "0";
    inn.BatBowler[p] = "0";
    inn.BatFielder[p] = "0";
}

// Must follow Batsman for the same position, which would reset these three cells to "0". The
// fielder is counted from 0 but the bowler is a bowling position from 1: fielder "1" is Away 2,
// and bowler "2" is whoever stands in bowling row 2.
void Dismissal(HandheldInnings& inn, int p, const std::string& howOut, const std::string& fielder,
               const std::string& bowler)
{
    inn.BatHowOut[p] = howOut;
    inn.BatFielder[p] = fielder;
    inn.BatBowler[p] = bowler;
}

// k is the bowling position and player the number on the team sheet; they may differ, as when Away
// 3 bowls second. Wides and no-balls are reset to "0" here, so set them after this call.
void Bowler(HandheldInnings& inn, int k, const std::string& player, const std::string& overs,
            const std::string& maidens, const std::string& runs, const std::string& wickets)
{
    inn.BowlPlayerNo[k] = player;
    inn.BowlOvers[k] = overs;
    inn.BowlMaidens[k] = maidens;
    inn.BowlRuns[k] = runs;
    inn.BowlWickets[k] = wickets;
    inn.BowlWides[k] = "0";
    inn.BowlNoBalls[k] = "0";
}

}  // namespace

HandheldMatch SmallExportMatch()
{
    HandheldMatch match;
    // clang-format off
    const char* details[] = {"", "Friendly", "Home", "Away", "The Park", "8-1-02", " Ump One ", "Ump Two", "",
                             "Scorer", "", "", "Home won the toss"};
    // clang-format on
    for (int k = 1; k <= 12; ++k) match.MatchInfo[k] = details[k];
    for (int n = 1; n <= 11; ++n) {
        match.TeamSheet1[n] = "Home " + std::to_string(n);
        match.TeamSheet2[n] = "Away " + std::to_string(n);
    }
    match.InningsPresent[1] = "1";
    HandheldInnings& inn = match.Innings[1];
    inn.Header[1] = "1";
    inn.Header[2] = "1";
    inn.Header[9] = "2";
    inn.Header[16] = "1";
    Batsman(inn, 1, "7", "8", {11, 0}, {11, 20});
    Dismissal(inn, 1, "3", "1", "2");  // caught by Away 2 off Away 3
    Batsman(inn, 2, "4", "3", {11, 0}, {0, 0});
    Batsman(inn, 3, "0", "1", {11, 21}, {0, 0});
    Bowler(inn, 1, "1", "1", "0", "9", "0");
    Bowler(inn, 2, "3", "1", "0", "2", "1");
    const int runs[] = {1, 4, 0, 2, 0, 0, 0, 0, 0, 4, 0, 0};
    for (int k = 0; k < 12; ++k) {
        int over = 1 + k / 6;
        // Balls 0 to 5 fall in over 1 and 6 to 11 in over 2. Each bowler has one over, so the over
        // number doubles as the bowling position. The strike simply alternates, whatever runs were
        // scored.
        HandheldBall ball = Delivery(over, over, k % 2 ? 2 : 1, k % 2 ? 1 : 2, runs[k]);
        ball.Minute = static_cast<uint8_t>(2 * k);
        // The eighth ball, second of over 2, carries the wicket with the same how-out code and
        // batting position as the Dismissal above.
        if (k == 7) {
            ball.HowOut = 3;
            ball.WicketNo = 1;
            ball.OutBatPos = 1;
        }
        // From the ninth ball batsman 3 replaces batsman 1 at whichever end he stood. The wicket
        // ball itself, k = 7, keeps the old pair.
        if (k > 7) ball.Striker = ball.Striker == 1 ? 3 : ball.Striker;
        if (k > 7) ball.NonStriker = ball.NonStriker == 1 ? 3 : ball.NonStriker;
        if (k == 11) {
            ball.ExtraType = 3;
            ball.ExtraRuns = 1;
        }
        inn.AddBall(ball);
    }
    return match;
}

HandheldMatch VariedExportMatch()
{
    HandheldMatch match;
    // clang-format off
    const char* details[] = {"", "Coupe d'\xc9t\xe9", "Bl\xe2mont", "Sp\xe4tlese XI", "Stade Fran\xe7ois", "6-14-21",
                             "Jos\xe9 N\xfa\361ez", "Fran\xe7oise", "", "Zo\xeb", "", "", "Bl\xe2mont, bat"};
    // clang-format on
    for (int k = 1; k <= 12; ++k) match.MatchInfo[k] = details[k];
    // clang-format off
    const char* home[] = {"", "Ren\xe9 Dupr\xe9", "Andr\xe9 Gar\xe7on", "L\xe9on Faur\xe9", "Ana\xefs Moreau",
                          "No\xebl Roux", "Ch\xe2teau Brun", "Th\xe9o Blanc", "Jo\xebl Simon", "Ma\xebl Petit",
                          "C\xe9line Roy", "\xc9mile Martin"};
    // Octal escapes are used where the next letter is also a hex digit: a hex escape before the a
    // of "Pe\361a" would swallow that letter and no longer fit a char.
    const char* away[] = {"", "J\xfcrgen M\xfcller", "Bj\xf6rn \xc5str\xf6m", "S\xf8ren Kr\xe6mer", "G\xfcnter Wei\xdf",
                          "Ole N\xe6ss", "Z\xe9lie Hahn", "Tom\xe1s Ruiz", "Ra\xfal Pe\361a", "I\xf1igo Sanz",
                          "\xd3scar D\355az", "F\xe9lix Vidal"};
    // clang-format on
    for (int n = 1; n <= 11; ++n) {
        match.TeamSheet1[n] = home[n];
        match.TeamSheet2[n] = away[n];
    }
    match.InningsPresent[1] = "1";
    match.InningsPresent[2] = "0";  // not in the file
    match.InningsPresent[3] = "1";

    HandheldInnings& first = match.Innings[1];
    first.Header[1] = "1";
    first.Header[2] = "2";
    first.Header[9] = "3";
    first.Header[5] = "2";  // bowler 2 has bowled two balls of the fourth over
    first.Header[6] = "2";
    first.Header[16] = "4";
    first.Header[23] = "5";
    Batsman(first, 1, "12", "10", {10, 0}, {10, 40});
    Dismissal(first, 1, "3", "1", "2");  // caught by the bowler, Bjorn Astrom
    Batsman(first, 2, "9", "7", {10, 0}, {10, 30});
    Dismissal(first, 2, "10", "0", "0");  // retired, back at 4
    Batsman(first, 3, "3", "4", {10, 31}, {10, 50});
    Dismissal(first, 3, "5", "-1", "0");  // run out by a substitute
    Batsman(first, 4, "6", "5", {10, 51}, {0, 0});
    // Batsman has just written player "4" here; player 2 now holds positions 2 and 4, so this line
    // has to come after it.
    first.BatPlayerNo[4] = "2";
    Batsman(first, 5, "1", "2", {10, 41}, {0, 0});
    Bowler(first, 1, "1", "2", "1", "11", "0");
    first.BowlWides[1] = "1";
    Bowler(first, 2, "2", "1", "0", "14", "1");
    first.BowlNoBalls[2] = "1";
    Bowler(first, 3, "3", "0", "0", "0", "0");  // never bowled
    first.BowlWides[3] = "2";
    const int runs[] = {4, 6, 1, 0, 2, 4, 1, 0, 5, 0, 1, 0, 1, 0, 4, 6, 0, 1, 1, 2};
    // Twenty balls make three full overs and two balls of the fourth, which is what the part-over
    // entries above describe.
    for (int k = 0; k < 20; ++k) {
        int over = 1 + k / 6;
        // Strikers alternate within each stretch: 1 and 2 in over 1, 1 and 3 in over 2, then 5 and
        // 4. For example k = 9 is odd and in over 2, so batsman 3 faces.
        int striker = k < 6 ? (k % 2 ? 2 : 1) : (k < 12 ? (k % 2 ? 3 : 1) : (k % 2 ? 4 : 5));
        int nonStriker = striker == 1 ? 3 : 1;
        HandheldBall ball = Delivery(over, over % 2 ? 1 : 2, striker, nonStriker, runs[k]);
        ball.Hour = 10;
        ball.Minute = static_cast<uint8_t>(2 * k + 1);
        if (k == 9) {
            ball.HowOut = 3;
            ball.WicketNo = 1;
            ball.OutBatPos = 1;
        }
        if (k == 11) {
            ball.HowOut = 5;
            ball.WicketNo = 2;
            ball.OutBatPos = 3;
        }
        // Extras are tried both with and without runs off the bat: this ball has 2 and 1 extra,
        // while k = 13 has 0 and 2 extras.
        if (k == 4) {
            ball.ExtraType = 4;
            ball.ExtraRuns = 1;
        }
        if (k == 13) {
            ball.ExtraType = 3;
            ball.ExtraRuns = 2;
        }
        first.AddBall(ball);
    }

    // An innings that has only just begun: two openers at 14:00, no bowlers and no balls.
    HandheldInnings& third = match.Innings[3];
    third.Header[1] = "2";
    third.Header[2] = "0";
    third.Header[9] = "0";
    Batsman(third, 1, "0", "0", {14, 0}, {0, 0});
    Batsman(third, 2, "0", "0", {14, 0}, {0, 0});
    return match;
}

HandheldMatch MaximalExportMatch()
{
    // Every text passed in is shorter than 24 characters, so resize only pads: "Home player 1 "
    // has 14 and gains ten x. A longer text would be cut.
    auto padded = [](std::string text) {
        text.resize(24, 'x');
        return text;
    };
    HandheldMatch match;
    for (int k = 1; k <= 12; ++k) match.MatchInfo[k] = padded("Match detail " + std::to_string(k) + " ");
    for (int n = 1; n <= 15; ++n) {
        match.TeamSheet1[n] = padded("Home player " + std::to_string(n) + " ");
        match.TeamSheet2[n] = padded("Away player " + std::to_string(n) + " ");
    }
    for (int i = 1; i <= 4; ++i) {
        match.InningsPresent[i] = "1";
        HandheldInnings& inn = match.Innings[i];
        inn.Header[1] = i % 2 ? "1" : "2";
        inn.Header[2] = "14";
        inn.Header[9] = "499";
        inn.Header[16] = "999";
        inn.Header[23] = "99";
        for (int p = 1; p <= 15; ++p) {
            Batsman(inn, p, "999", "999", {10, static_cast<uint8_t>(p)}, {18, static_cast<uint8_t>(p)});
            // The remainders spread the codes over the rows: how-out runs 1 to 11, then 0 to 3,
            // and the fielder stays within 0 to 10.
            Dismissal(inn, p, std::to_string(p % 12), std::to_string(p % 11), std::to_string(p));
            Bowler(inn, p, std::to_string(p), "33", "9", "999", "9");
            inn.BowlWides[p] = "99";
            inn.BowlNoBalls[p] = "99";
            inn.BowlPart[p][0] = 1;
            inn.BowlPart[p][1] = 5;
        }
        for (int k = 0; k < 3000; ++k) {
            // Six balls an over give overs 1 to 500, and the fifteen bowlers take an over each in
            // rotation. The two batsmen are neighbours in a ring of fifteen, so they always
            // differ: k = 14 gives 15 and 1.
            HandheldBall ball = Delivery(k / 6 + 1, k / 6 % 15 + 1, k % 15 + 1, (k + 1) % 15 + 1, k % 7);
            // The divisors keep each part of the time in range: days 1 to 3, hours 10 to 18,
            // minutes 0 to 59, seconds 0 or 30. Ball k = 999 gets day 1, 18:19:30.
            ball.Day = static_cast<uint8_t>(1 + k / 1000);
            ball.Hour = static_cast<uint8_t>(10 + (k % 1000) / 120);
            ball.Minute = static_cast<uint8_t>((k % 120) / 2);
            ball.Second = static_cast<uint8_t>(k % 2 * 30);
            // Every eleventh ball is an extra. As 11 and 4 share no factor, all four types occur:
            // k = 0, 11, 22 and 33 give 1, 4, 3 and 2. The next line reads the type, so it must
            // already be set.
            ball.ExtraType = static_cast<uint8_t>(k % 11 == 0 ? 1 + k % 4 : 0);
            ball.ExtraRuns = ball.ExtraType ? 1 : 0;
            // The last ball of each 200 takes a wicket: k = 199 gives number and position 1, k =
            // 2999 gives 15, the last batting row.
            if (k % 200 == 199) {
                ball.WicketNo = static_cast<uint8_t>(k / 200 + 1);
                ball.OutBatPos = static_cast<uint8_t>(k / 200 + 1);
                ball.HowOut = static_cast<uint8_t>(k / 200 % 12);
            }
            inn.AddBall(ball);
        }
    }
    return match;
}
