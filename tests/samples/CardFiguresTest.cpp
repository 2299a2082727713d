// Every real match at hand, the bundled ones and the corpus, opened as a user opens it: the
// figures the cards show are held against the scorecard worked out from the JSON on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BattingFigures.h"
#include "BowlingFigures.h"
#include "ChartFigures.h"
#include "ChaseFigures.h"
#include "RetirementNotes.h"
#include "FormatNumber.h"
#include "RunningScore.h"
#include <stumpline/MatchData.h>
#include <stumpline/Notice.h>
#include "TestMatch.h"
#include "ScorecardFacts.h"

using namespace stumpline;

namespace {

// Lists the parameters of the test below: the .json files directly inside the two directories,
// without going into subfolders. A directory that is unset or absent adds nothing, so a machine
// without the corpus still runs the other matches.
std::vector<std::string> MatchFiles()
{
    std::vector<std::string> files;
    for (const std::string dir : {STUMPLINE_MATCHES_DIR, STUMPLINE_CORPUS_DIR}) {
        if (dir.empty() || !std::filesystem::is_directory(dir)) continue;
        std::vector<std::string> here;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".json") here.push_back(entry.path().string());
        // A directory iterator gives no set order, so each directory is sorted on its own. The
        // cases then run in the same order everywhere, one directory's matches after the other's.
        std::sort(here.begin(), here.end());
        files.insert(files.end(), here.begin(), here.end());
    }
    return files;
}

// Over every match: how many opened, how many figures were compared and how many differ.
struct Tally {
    // A match is counted before it is opened, so matches minus opened is the number that failed to
    // open. Their figures are in neither of the last two counts.
    int matches = 0, opened = 0, figures = 0, differing = 0;
};
// GoogleTest builds a new fixture for each match, so counts that run over all matches can't live
// in it. The static is made at first use and is shared by the tests and the closing report.
Tally& Totals()
{
    static Tally tally;
    return tally;
}

// Prints the totals once, after the last test has run. It asserts nothing; a difference fails its
// own match's test.
class TallyReport : public testing::Environment {
public:
    void TearDown() override
    {
        const Tally& t = Totals();
        std::cout << "Card figures: " << t.opened << " of " << t.matches << " matches opened; " << t.differing << " of "
                  << t.figures << " figures differ from the scorecard\n";
    }
};
// The environment has to be registered before the tests start, which the initialiser of this
// constant does. GoogleTest takes ownership of the object, so it must not be deleted here.
const testing::Environment* const Report = testing::AddGlobalTestEnvironment(new TallyReport);

// The text expected where the cards leave a zero blank: 3 gives "3", 0 gives an empty text.
// Figures that show their zero, such as a batsman's runs, are compared through std::to_string
// instead.
std::string Count(int n)
{
    return n > 0 ? std::to_string(n) : std::string();
}

// The separator goes in only once something has been written, so an empty list gives an empty text
// and a single entry stands without one.
std::string Joined(const std::vector<std::string>& texts, const std::string& between)
{
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : between) + text;
    return joined;
}

// Overs of legal balls as the sheet writes them: 48.5 for 48 overs and 5 balls.
std::string OversText(int balls, int ballsPerOver)
{
    return std::to_string(balls / ballsPerOver) + "." + std::to_string(balls % ballsPerOver);
}

// The parameter is the path of one match file. The comparisons read the match held by TestMatch(),
// so it has to be opened before any of them is called. Innings, batting positions and bowlers
// count from 1 there, while the lists in InningsFacts count from 0.
class CardFigures : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { FreshTestMatch(); }

    // One figure as the cards show it against the scorecard's.
    void Compare(const std::string& what, const std::string& shown, const std::string& expected)
    {
        // A difference is noted, not asserted, so one run of a match lists all that its
        // comparisons find. The test fails at its end if anything was noted.
        ++Totals().figures;
        if (shown == expected) return;
        ++Totals().differing;
        differences_ << "\n  " << what << ": shows \"" << shown << "\", scorecard \"" << expected << "\"";
    }

    // The last row wins because a batsman who retired and came back has two, and the later one
    // carries the runs and balls of the whole innings. Position 0 is never a row, so 0 means the
    // name did not go in.
    int LastRowOf(int i, const std::string& name) const
    {
        int row = 0;
        for (int p = 1; p <= MaxPositions; ++p)
            if (TestMatch().BatWentIn[i][p] && TestMatch().BatName[i][p] == name) row = p;
        return row;
    }

    // More than one row means the batsman resumed an innings; CompareBatters then leaves out the
    // boundaries, which are split between the rows.
    int RowsOf(int i, const std::string& name) const
    {
        int rows = 0;
        for (int p = 1; p <= MaxPositions; ++p)
            rows += TestMatch().BatWentIn[i][p] && TestMatch().BatName[i][p] == name ? 1 : 0;
        return rows;
    }

    void CompareInnings(int i, const InningsFacts& f);
    void CompareRunningScore(int i, const InningsFacts& f);
    void CompareBatters(int i, const InningsFacts& f, const BattingFacts& card);
    void CompareBowlers(int i, const InningsFacts& f);
    void CompareLineUp(int i, const InningsFacts& f);
    void CompareChase(int i, const InningsFacts& f);

    std::ostringstream differences_;
};

void CardFigures::CompareInnings(int i, const InningsFacts& f)
{
    const MatchData& m = TestMatch();
    const BattingFacts card = WorkOutBatting(TestMatch(), i);
    const std::string at = "innings " + std::to_string(i) + " ";
    Compare(at + "total", card.totals.total, std::to_string(f.Total));
    Compare(at + "wickets", card.totals.wicketsOnCards, std::to_string(f.Wickets));
    Compare(at + "extras", card.totals.extras, std::to_string(f.Wides + f.NoBalls + f.Byes + f.LegByes + f.Penalties));
    std::vector<std::string> kinds;
    // The order of this list is the order on the card, and kinds without runs are left out: 1 bye
    // and 4 wides give "b 1, w 4". Penalty runs count in the extras above but have no entry here.
    for (const auto& [kind, runs] : {std::pair{"b ", f.Byes}, {"lb ", f.LegByes}, {"w ", f.Wides}, {"nb ", f.NoBalls}})
        if (runs > 0) kinds.push_back(kind + std::to_string(runs));
    Compare(at + "extras by kind", card.totals.extrasByKind, Joined(kinds, ", "));
    // A last over with at least the full number of balls counts as one whole over, however many it
    // had. Otherwise its balls are added to the overs before it: 49 overs with 5 balls in the last
    // are 48 * 6 + 5 = 293, shown as 48.5. An innings without an over comes out at or below zero
    // and expects blank overs and rate.
    const bool whole = f.LastOverBalls >= f.BallsPerOver;
    const int balls = (whole ? f.Overs : f.Overs - 1) * f.BallsPerOver + (whole ? 0 : f.LastOverBalls);
    Compare(at + "overs", card.totals.overs, balls > 0 ? OversText(balls, f.BallsPerOver) : "");
    Compare(at + "rate", card.totals.rate, balls > 0 ? FormatNumber(f.RunRate, "#0.0") : "");
    EXPECT_EQ(m.BattingTeam[i], f.Team);
    for (int o = 1; o <= f.Overs; ++o)
        Compare(at + "score after over " + std::to_string(o), m.OverScore[i][o], f.ScoreAfterOver[o - 1]);
    CompareRunningScore(i, f);
    // The stand each wicket ended and the batter left in, as the score book has them at the fall.
    const std::vector<FallFigure> fall = FallFigures(TestMatch(), i);
    // The first wicket stands at index 1 of the card's figures and at index 0 of the scorecard's,
    // hence k + 1. The loop ends with the shorter list.
    for (std::size_t k = 0; k < f.Fall.size() && k + 1 < fall.size(); ++k) {
        const FallFigure& shown = fall[k + 1];
        const WicketFacts& wicket = f.Fall[k];
        const std::string w = at + "wicket " + std::to_string(k + 1) + " ";
        Compare(w + "stand", std::to_string(shown.standRuns) + " (" + std::to_string(shown.standBalls) + ")",
                std::to_string(wicket.StandRuns) + " (" + std::to_string(wicket.StandBalls) + ")");
        // When the scorecard names no survivor, the expected text is an empty name and 0 runs, so
        // the card's entry must point to a position without a name.
        Compare(w + "left in", m.BatName[i][shown.survivor] + " " + std::to_string(shown.survivorRuns),
                wicket.Survivor + " " + std::to_string(wicket.Survivor.empty() ? 0 : wicket.SurvivorRuns));
    }
    CompareChase(i, f);
    CompareBatters(i, f, card);
    CompareBowlers(i, f);
    // The players of a super over are not checked against the card.
    if (!f.SuperOver) CompareLineUp(i, f);
}

// The running score under the over boxes, every over to the last: its number, bowlers, runs and
// score; and the notes of the powerplays and of each miscounted over.
void CardFigures::CompareRunningScore(int i, const InningsFacts& f)
{
    const MatchData& m = TestMatch();
    const std::string at = "innings " + std::to_string(i) + " ";
    const std::vector<RunningOver> overs = RunningScore(TestMatch(), i);
    // The number of overs is compared first because the loop below stops at the shorter list and
    // would not report a missing over by itself.
    Compare(at + "running score's overs", std::to_string(overs.size()), std::to_string(f.Overs));
    for (std::size_t o = 0; o < overs.size() && o < f.OverRuns.size(); ++o) {
        const std::string over = at + "over " + std::to_string(o + 1) + " ";
        Compare(over + "number", std::to_string(overs[o].over), std::to_string(o + 1));
        Compare(over + "runs", overs[o].runs, std::to_string(f.OverRuns[o]));
        Compare(over + "score", overs[o].score, f.ScoreAfterOver[o]);
        std::vector<std::string> bowlers;
        std::string position;
        // The running score gives its bowlers as positions, with a slash between those who shared
        // an over. "2/5" is turned into the names at positions 2 and 5 before it is compared with
        // the scorecard's names.
        std::istringstream positions(overs[o].bowlers);
        while (std::getline(positions, position, '/')) bowlers.push_back(m.BowlName[i][std::stoi(position)]);
        Compare(over + "bowlers", Joined(bowlers, "/"), Joined(f.OverBowlers[o], "/"));
        // The powerplay whose balls the over holds: 0.1 to 9.6 is overs 1 to 10.
        int powerplay = 0;
        // The casts drop the ball and keep the over, which counts from 0 like o. A second
        // powerplay from 10.1 to 39.6 covers o from 10 to 39 and gives 2. The first one that fits
        // is taken, and 0 stands for an over outside them all.
        for (std::size_t k = 0; k < f.Powerplays.size() && powerplay == 0; ++k)
            if (static_cast<int>(f.Powerplays[k].From) <= static_cast<int>(o) &&
                static_cast<int>(o) <= static_cast<int>(f.Powerplays[k].To))
                powerplay = static_cast<int>(k + 1);
        Compare(over + "powerplay", std::to_string(overs[o].powerplay), std::to_string(powerplay));
    }
    std::vector<std::string> expected;
    // All powerplays share one note, which comes before those of the miscounted overs; two spans
    // read "Powerplays: 0.1-9.6, 10.1-39.6". The stream writes 0.1 as it is, where std::to_string
    // would write 0.100000.
    if (!f.Powerplays.empty()) {
        std::vector<std::string> spans;
        for (const PowerplayFacts& p : f.Powerplays) {
            std::ostringstream span;
            span << p.From << "-" << p.To << (p.Type.empty() ? "" : " " + p.Type);
            spans.push_back(span.str());
        }
        expected.push_back((spans.size() > 1 ? "Powerplays: " : "Powerplay: ") + Joined(spans, ", "));
    }
    for (const MiscountFacts& over : f.Miscounts)
        expected.push_back("Over " + std::to_string(over.Over) + ": " + std::to_string(over.LegalBalls) + "-ball over" +
                           (over.Umpire.empty() ? "" : ", umpire " + over.Umpire));
    // The notes are compared as one text, so their order counts too, and any mismatch is one
    // difference.
    Compare(at + "running score's notes", Joined(RunningScoreNotes(TestMatch(), i), "\n"), Joined(expected, "\n"));
}

void CardFigures::CompareBatters(int i, const InningsFacts& f, const BattingFacts& card)
{
    for (const auto& [name, bat] : f.Batters) {
        const int p = LastRowOf(i, name);
        const std::string at = "innings " + std::to_string(i) + " " + name + " ";
        // A batsman without a row is one difference, and his other figures are then skipped, since
        // there is nothing to hold them against.
        Compare(at + "row", p > 0 ? "batted" : "", "batted");
        if (p == 0) continue;
        const BattingRow& row = card.rows[p];
        // Runs show a zero as "0", but no balls faced leaves the cell blank, so only the balls go
        // through Count.
        Compare(at + "runs", row.runsOnCards, std::to_string(bat.Runs));
        Compare(at + "balls", row.ballsOnCards, Count(bat.Balls));
        if (bat.HowOut == "run out") Compare(at + "run out by", row.fielder, Joined(bat.Fielders, "/"));
        // A batsman who retired and came back has his boundaries on two rows.
        if (RowsOf(i, name) > 1) continue;
        Compare(at + "fours", row.fours, Count(bat.Fours));
        Compare(at + "sixes", row.sixes, Count(bat.Sixes));
    }
    // A player absent hurt must still have a row marked as gone in, with that wording as his
    // dismissal and with blank runs, not "0".
    for (const std::string& name : f.AbsentHurt) {
        const int p = LastRowOf(i, name);
        const std::string at = "innings " + std::to_string(i) + " " + name + " ";
        Compare(at + "absent hurt", p > 0 ? SummaryDismissal(card.rows[p]).howOut : "", "absent hurt");
        Compare(at + "runs when absent hurt", p > 0 ? card.rows[p].runsOnCards : "", "");
    }
}

// Balls of an overs figure as the cards show it ("48.5"); 0 for none.
int BallsShown(const std::string& overs, int ballsPerOver)
{
    // The reverse of OversText: "48.5" at six balls an over is 48 * 6 + 5 = 293. A blank cell has
    // no point and gives 0, so unused bowler rows can be added up without a check.
    const std::size_t point = overs.find('.');
    if (point == std::string::npos) return 0;
    return std::stoi(overs.substr(0, point)) * ballsPerOver + std::stoi(overs.substr(point + 1));
}

void CardFigures::CompareBowlers(int i, const InningsFacts& f)
{
    const MatchData& m = TestMatch();
    const BowlingFacts card = WorkOutBowling(TestMatch(), i);
    // The bowlers' overs add up to the innings', a miscounted over counting whole in both.
    int bowled = 0;
    for (int k = 1; k <= MaxPositions; ++k) bowled += BallsShown(card.bowlers[k].overs.onCards, f.BallsPerOver);
    // This holds one card against the other: the innings' overs come from the batting card, not
    // from the scorecard, which CompareInnings has already compared them with.
    const std::string innings = WorkOutBatting(TestMatch(), i).totals.overs;
    Compare("innings " + std::to_string(i) + " bowlers' overs", bowled > 0 ? OversText(bowled, f.BallsPerOver) : "",
            innings);
    // With the byes, leg-byes and penalty runs under them, the bowlers' runs are the innings' total.
    const std::string reconciled = card.totals.runsWithByes.empty() ? card.totals.runs : card.totals.runsWithByes;
    Compare("innings " + std::to_string(i) + " bowling block's total", reconciled, Count(f.Total));
    for (const auto& [name, bowl] : f.Bowlers) {
        int b = 0;
        for (int k = 1; k <= MaxPositions; ++k)
            if (m.BowlName[i][k] == name) b = k;
        const std::string at = "innings " + std::to_string(i) + " bowler " + name + " ";
        Compare(at + "row", b > 0 ? "bowled" : "", "bowled");
        if (b == 0) continue;
        const BowlerFigures& row = card.bowlers[b];
        Compare(at + "overs", row.overs.onCards, bowl.Balls > 0 ? OversText(bowl.Balls, f.BallsPerOver) : "");
        Compare(at + "maidens", row.maidens.onCards, Count(bowl.Maidens));
        Compare(at + "runs", row.runs.onCards, Count(bowl.Runs));
        Compare(at + "wickets", row.wickets.onCards, Count(bowl.Wickets));
        Compare(at + "wides", row.wides.onCards, Count(bowl.Wides));
        Compare(at + "no-balls", row.noBalls.onCards, Count(bowl.NoBalls));
    }
}

// The reviews in the summary's words, the batting side's first.
std::string ReviewsWords(const InningsFacts& f)
{
    // Works on a copy because the sides are reordered. The partition is stable, so sides other
    // than the batting one keep the scorecard's order. A side reads like "Home 2 (1 upheld, 1
    // struck down)", without the brackets if both counts are zero.
    std::vector<ReviewFacts> sides = f.Reviews;
    std::stable_partition(sides.begin(), sides.end(), [&](const ReviewFacts& r) { return r.By == f.Team; });
    std::vector<std::string> words;
    for (const ReviewFacts& r : sides) {
        std::vector<std::string> outcome;
        if (r.Upheld > 0) outcome.push_back(std::to_string(r.Upheld) + " upheld");
        if (r.StruckDown > 0) outcome.push_back(std::to_string(r.StruckDown) + " struck down");
        words.push_back(r.By + " " + std::to_string(r.Taken) +
                        (outcome.empty() ? "" : " (" + Joined(outcome, ", ") + ")"));
    }
    return words.empty() ? "" : "Reviews: " + Joined(words, ", ");
}

// Who retired not out, at what score and over, and the fall he came back after.
std::string RetirementWords(const InningsFacts& f)
{
    auto at = [&](const WicketFacts& fall) {
        return std::to_string(fall.Score) + " in " + std::to_string(fall.Over) + "." + std::to_string(fall.Ball) +
               " ov";
    };
    std::vector<std::string> notes;
    // Notes follow the batting order, and for one batsman the order of the falls, so a second
    // retirement gives a second note. A fall at 45 in over 7, ball 3 reads "45 in 7.3 ov".
    // BackAfter is an index into the same list and is read only if he came back.
    for (const std::string& name : f.BattingOrder)
        for (const WicketFacts& fall : f.Fall)
            if (fall.PlayerOut == name && IsRetirement(fall.Kind))
                notes.push_back(name + ", " + fall.Kind + " at " + at(fall) +
                                (fall.CameBack ? ", returned at " + at(f.Fall[fall.BackAfter]) : ""));
    return notes.empty() ? "" : "Retired: " + Joined(notes, "; ");
}

// The target and its overs, the lead at the innings' end, and the reviews of the innings.
void CardFigures::CompareChase(int i, const InningsFacts& f)
{
    const MatchData& m = TestMatch();
    const std::string at = "innings " + std::to_string(i) + " ";
    const InningsTarget target = TargetOf(m, i);
    Compare(at + "target", std::to_string(target.runs), std::to_string(f.TargetRuns));
    // Both sides go through the same format, so the overs are compared as text with one decimal
    // and not as floating-point values.
    Compare(at + "target overs", FormatNumber(target.overs, "##0.0"), FormatNumber(f.TargetOvers, "##0.0"));
    // HasLead is asked first because a lead of 0 has two meanings: with it the scores are level,
    // without it the card shows nothing.
    const std::string lead = !f.HasLead   ? ""
                             : f.Lead > 0 ? "lead by " + std::to_string(f.Lead)
                             : f.Lead < 0 ? "trail by " + std::to_string(-f.Lead)
                                          : "scores level";
    Compare(at + "lead", LeadText(m, i), lead);
    Compare(at + "reviews", ReviewsText(m, i), ReviewsWords(f));
    Compare(at + "retirements", RetirementsText(m, i), RetirementWords(f));
    // The same miscounted overs as in the running score's notes, in the summary's own wording:
    // "Miscounted: over 12 of 7 balls".
    std::vector<std::string> miscounts;
    for (const MiscountFacts& over : f.Miscounts)
        miscounts.push_back("over " + std::to_string(over.Over) + " of " + std::to_string(over.LegalBalls) + " balls" +
                            (over.Umpire.empty() ? "" : " (umpire " + over.Umpire + ")"));
    Compare(at + "miscounted overs", MiscountsText(m, i),
            miscounts.empty() ? "" : "Miscounted: " + Joined(miscounts, ", "));
}

// Every player of the side is on the card: in a batting row or among those who did not bat, the
// replaced ones too; and every replacement of the side is written beside its player.
void CardFigures::CompareLineUp(int i, const InningsFacts& f)
{
    const MatchData& m = TestMatch();
    const std::string didNotBat = DidNotBatText(TestMatch(), i);
    std::string notes;
    // The line break keeps the end of one note and the start of the next from reading together as
    // a name.
    for (int p = 1; p <= MaxPositions; ++p) notes += m.BatReplacement[i][p] + "\n";
    for (const std::string& name : f.Players) {
        const bool batted = LastRowOf(i, name) > 0;
        const bool listed = didNotBat.find(name) != std::string::npos;
        const bool noted = notes.find(name) != std::string::npos;
        Compare("innings " + std::to_string(i) + " " + name + " on the card",
                batted || listed || noted ? "on the card" : "", "on the card");
        // The reverse check: a player with a batting row must not be listed among those who did
        // not bat as well.
        if (batted) Compare("innings " + std::to_string(i) + " " + name + " batted", listed ? "did not bat" : "", "");
    }
    // The replacement counts as shown if he is named among those who did not bat, or if a single
    // note names both him and the player he replaced. Two names in different notes do not count.
    for (const ReplacementFacts& r : f.Replacements) {
        bool beside = didNotBat.find(r.In) != std::string::npos;
        for (int p = 1; p <= MaxPositions; ++p) {
            const std::string& note = m.BatReplacement[i][p];
            beside = beside || (note.find(r.In) != std::string::npos && note.find(r.Out) != std::string::npos);
        }
        Compare("innings " + std::to_string(i) + " replacement " + r.In + " for " + r.Out, beside ? "shown" : "",
                "shown");
    }
}

TEST_P(CardFigures, OpensAndShowsTheScorecardsFigures)
{
    // Counted before opening, so a match that fails to open still appears in the report. The
    // assertion then ends its test before any figure is compared.
    ++Totals().matches;
    const OpenResult opened = OpenTestMatch(GetParam());
    ASSERT_TRUE(opened.Opened()) << opened.Problem;
    ++Totals().opened;
    const std::vector<InningsFacts> facts = ShownInnings(ReadScorecard(GetParam()));
    // This must hold before the loop, which takes the scorecard's innings i - 1 for the card's
    // innings i and would otherwise read past the end of the list.
    ASSERT_EQ(TestMatch().InningsCount, static_cast<int>(facts.size()));
    for (int i = 1; i <= TestMatch().InningsCount; ++i) CompareInnings(i, facts[i - 1]);
    EXPECT_TRUE(differences_.str().empty()) << differences_.str();
}

INSTANTIATE_TEST_SUITE_P(RealMatches, CardFigures, testing::ValuesIn(MatchFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a case
                             // name and needs each name to be unique. A file 2021-07-01.json
                             // becomes m2021_07_01. The directory is not part of the name, so two
                             // files with the same name in both directories would clash.
                             std::string name = std::filesystem::path(info.param).stem().string();
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return "m" + name;
                         });

}  // namespace
