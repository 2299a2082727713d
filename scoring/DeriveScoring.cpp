/*
 * Turns a Cricsheet match into a scoring file: a setup, and the list of events that a scorer would
 * have entered. The deriver walks the innings, overs and deliveries in order, and each event it
 * writes is played at once on its own replayer. What the replayer then says of the strike, the
 * bowler and the over decides whether the next delivery needs an event of its own before it. The
 * order of the calls is therefore part of the result: an event entered earlier or later would be
 * judged against another state of the game.
 */
#include <stumpline/Scoring.h>

#include <algorithm>
#include <deque>
#include <limits>

#include "CricsheetChecks.h"
#include "CricsheetData.h"
#include "Replayer.h"

namespace stumpline {

namespace {

// The Laws' catch rule holds for matches from this day on.
constexpr const char* CatchLawDate = "2022-10-01";

// What a ball's extra costs in this match: the least the data charges for one.
int LeastCharged(const CsMatch& match, int CsDelivery::*extra)
{
    // 0 stands for none found yet. Wides of 1, 5 and 1 give 1, since the 5 holds runs besides the
    // charge; no-balls of 2 and 6 give 2. A match without the extra falls back to 1.
    int least = 0;
    for (const CsInnings& innings : match.Innings)
        for (const CsOver& over : innings.Overs)
            for (const CsDelivery& d : over.Deliveries)
                if (d.*extra > 0 && (least == 0 || d.*extra < least)) least = d.*extra;
    return least > 0 ? least : 1;
}

// The overs of an innings as the data gives them, or where it does not, as the match type says.
int OversOfFormat(const CsMatch& match)
{
    // The data's own figure goes before anything read from the type. A type not named here gives
    // 0, which makes the bowler's limit in SetupOf 0 as well.
    if (match.Overs > 0) return match.Overs;
    if (match.BallsPerOver == 5) return 20;  // the Hundred: 100 balls in sets of five
    const std::string& type = match.MatchType;
    if (type == "T20" || type == "IT20") return 20;
    if (type == "ODI" || type == "ODM") return 50;
    return 0;
}

ScoringSetup SetupOf(const CsMatch& match)
{
    ScoringSetup s;
    // A side without an entry in the players' map keeps an empty list.
    for (std::size_t k = 0; k < 2; ++k) {
        s.Teams[k].Name = match.Teams[k];
        if (auto listed = match.Players.find(match.Teams[k]); listed != match.Players.end())
            s.Teams[k].Players = listed->second;
    }
    s.TossWinner = match.TossWinner;
    s.TossDecision = match.TossDecision;
    s.MatchType = match.MatchType;
    s.Overs = OversOfFormat(match);
    s.BallsPerOver = match.BallsPerOver;
    s.NoBallRuns = LeastCharged(match, &CsDelivery::NoBalls);
    s.WideRuns = LeastCharged(match, &CsDelivery::Wides);
    s.EndsChangeBalls = match.BallsPerOver == 5 ? 10 : 0;
    // Dates written year first compare as text in the order of the calendar, so "2022-09-30" is
    // before the rule. The first day decides for the whole match, and a match without dates goes
    // without the rule.
    s.CaughtBatterTakesStrike = !match.Dates.empty() && match.Dates.front() >= CatchLawDate;
    // Whole overs: 50 give 10 and 20 give 4.
    s.BowlerOverLimit = s.Overs / 5;
    s.Gender = match.Gender;
    s.Season = match.Season;
    s.Venue = match.Venue;
    s.City = match.City;
    s.EventName = match.EventName;
    s.EventMatchNumber = match.EventMatchNumber;
    s.Dates = match.Dates;
    s.Umpires = match.Umpires;
    s.TvUmpires = match.TvUmpires;
    // Ids are taken for the listed players alone; other people in the data's registry are left
    // out.
    for (const ScoringTeam& team : s.Teams)
        for (const std::string& player : team.Players)
            if (auto id = match.Registry.find(player); id != match.Registry.end()) s.Registry[player] = id->second;
    return s;
}

ScoringEvent EventOf(ScoringEventKind kind)
{
    ScoringEvent e;
    e.Kind = kind;
    return e;
}

ScoringEvent ReplacementOf(const CsReplacement& r)
{
    ScoringEvent e = EventOf(ScoringEventKind::Replacement);
    e.Team = r.Team;
    e.PlayerIn = r.In;
    e.PlayerOut = r.Out;
    e.Reason = r.Reason;
    e.Role = r.Role;
    return e;
}

ScoringEvent ReviewOf(const CsReview& r)
{
    ScoringEvent e = EventOf(ScoringEventKind::Review);
    e.ReviewBy = r.By;
    e.Umpire = r.Umpire;
    e.ReviewBatter = r.Batter;
    e.Decision = r.Decision;
    e.ReviewType = r.Type;
    e.UmpiresCall = r.UmpiresCall;
    return e;
}

ScoringEvent PowerplayOf(const CsPowerplay& p)
{
    ScoringEvent e = EventOf(ScoringEventKind::Powerplay);
    e.From = p.From;
    e.To = p.To;
    e.PowerplayType = p.Type;
    return e;
}

// The umpire the data names for a miscounted over, or nobody.
std::string MiscountUmpire(const CsInnings& innings, int over)
{
    const auto named = innings.MiscountUmpires.find(over);
    return named == innings.MiscountUmpires.end() ? std::string() : named->second;
}

ScoringEvent BallOf(const CsDelivery& d)
{
    // The kind stays at the event's default, where the other builders set theirs through EventOf.
    ScoringEvent ball;
    ball.BatterRuns = d.BatterRuns;
    ball.NonBoundary = d.NonBoundary;
    ball.Wides = d.Wides;
    ball.NoBalls = d.NoBalls;
    ball.Byes = d.Byes;
    ball.LegByes = d.LegByes;
    ball.Penalty = d.Penalty;
    for (const CsWicket& w : d.Wickets) {
        ScoringWicket wicket{w.Kind, w.PlayerOut, {}};
        for (const CsFielder& f : w.Fielders) wicket.Fielders.push_back({f.Name, f.Substitute});
        ball.Wickets.push_back(wicket);
    }
    return ball;
}

// Feeds the events to a replayer as it writes them down, to enter only what the engine cannot
// tell by itself: the end of a new batter, the strike where the runs do not give it.
class Deriver {
public:
    // The replayer is built from the setup in `out`, which must be filled in before the deriver is
    // made.
    Deriver(const CsMatch& match, DerivedScoring& out) : match_(match), out_(out), replayer_(out.File.Setup) {}

    void Match()
    {
        for (std::size_t k = 0; k < match_.Innings.size(); ++k) Innings(k);
        ScoringEvent end = EventOf(ScoringEventKind::MatchEnd);
        const CsOutcome& o = match_.Outcome;
        end.Outcome = {o.Winner, o.ByRuns, o.ByWickets, o.ByInnings, o.Result, o.Method, o.Eliminator};
        Enter(end);
        // The events reach the file here, after the last one has been played; an exception on the
        // way leaves the file's list as it was.
        out_.File.Events.assign(entered_.begin(), entered_.end());
    }

private:
    // The list as it is entered: a deque, whose events stay where they are for the replayer.
    void Enter(const ScoringEvent& event)
    {
        // Stored first and played second, so that the replayer gets the list's own element and not
        // the caller's temporary. Its number counts from 0.
        entered_.push_back(event);
        replayer_.Play(static_cast<int>(entered_.size()) - 1, entered_.back());
    }

    void Begin(const CsInnings& innings)
    {
        const std::vector<ScoredInnings>& played = replayer_.Game().Innings;
        // A side that bats twice running follows on: A, B, B. A super over is exempt, as it may
        // open with the side that batted last. This is worked out before the event is entered,
        // because `played` refers to the replayer's live list.
        const bool followOn = !innings.SuperOver && !played.empty() && played.back().Team == innings.Team;
        ScoringEvent begin = EventOf(innings.SuperOver ? ScoringEventKind::SuperOver
                                     : followOn        ? ScoringEventKind::FollowOn
                                                       : ScoringEventKind::Innings);
        if (!followOn) begin.BattingTeam = innings.Team;
        Enter(begin);
    }

    void InningsFields(const CsInnings& innings, std::size_t number)
    {
        // Penalty runs and absent players go in before the target is asked for, so that TargetOf
        // sees the game with them.
        if (innings.PenaltyBefore > 0) {
            ScoringEvent penalty = EventOf(ScoringEventKind::Penalty);
            penalty.Runs = innings.PenaltyBefore;
            Enter(penalty);
        }
        for (const std::string& player : innings.AbsentHurt) {
            ScoringEvent absent = EventOf(ScoringEventKind::AbsentHurt);
            absent.Player = player;
            Enter(absent);
        }
        const InningsTarget target = TargetOf(out_.File.Setup, replayer_.Game(), number);
        // A target is entered only where the data differs from the one worked out. If both say 251
        // in 50 overs nothing is written; 200 in 40 is. The overs are not compared when the data
        // gives no target.
        if (target.Runs != innings.TargetRuns || (innings.TargetRuns > 0 && target.Overs != innings.TargetOvers)) {
            ScoringEvent revised = EventOf(ScoringEventKind::Target);
            revised.TargetRuns = innings.TargetRuns;
            revised.TargetOvers = innings.TargetOvers;
            Enter(revised);
        }
    }

    // What the data gives on each ball besides the ball itself, taken in the order of the
    // deliveries; and the powerplays, each entered as its first over begins.
    struct Notes {
        // Each is the index of the next item not yet entered, and starts at 0 for every innings.
        std::size_t Replacement = 0, Review = 0, Powerplay = 0;
    };

    void Powerplays(const CsInnings& innings, Notes& next, double beforeOver)
    {
        for (; next.Powerplay < innings.Powerplays.size(); ++next.Powerplay) {
            const CsPowerplay& p = innings.Powerplays[next.Powerplay];
            // For the over of index 9 the limit is 10: a powerplay from 0.1 is entered, one from
            // 10.1 waits for index 10. The loop stops at the first that waits, so the list has to
            // be in order of its starts.
            if (p.From >= beforeOver) return;
            Enter(PowerplayOf(p));
        }
    }

    void Innings(std::size_t number)
    {
        const CsInnings& innings = match_.Innings[number];
        Begin(innings);
        InningsFields(innings, number);
        if (innings.Forfeited) Enter(EventOf(ScoringEventKind::Forfeit));
        Notes next;
        int previousOver = -1;
        for (std::size_t o = 0; o < innings.Overs.size(); ++o) {
            const CsOver& over = innings.Overs[o];
            Powerplays(innings, next, over.Index + 1);
            // The data has moved to a new over while the replayer still holds the last one open,
            // as after an over of 5 balls where 6 are due. It is closed by an event, with the
            // umpire looked up under the over that was short.
            if (!replayer_.OverEnded() && !over.Deliveries.empty()) {
                ScoringEvent end = EventOf(ScoringEventKind::EndOver);
                end.Umpire = MiscountUmpire(innings, previousOver);
                Enter(end);
            }
            for (std::size_t k = 0; k < over.Deliveries.size(); ++k) {
                // The opposite case: the replayer counts the over as complete, but the data has a
                // further ball in it. The first ball is left out of the test, since an ended over
                // is the normal state before it.
                if (k > 0 && replayer_.OverEnded()) {
                    ScoringEvent goesOn = EventOf(ScoringEventKind::OverGoesOn);
                    goesOn.Umpire = MiscountUmpire(innings, over.Index);
                    Enter(goesOn);
                }
                Delivery(innings, {o, k}, next);
            }
            // An over without deliveries does not count here, so the umpire is looked up for the
            // last over that had a ball.
            if (!over.Deliveries.empty()) previousOver = over.Index;
        }
        // No start reaches infinity, so the powerplays that begin after the last over are entered
        // too.
        Powerplays(innings, next, std::numeric_limits<double>::infinity());
        if (innings.PenaltyAfter > 0) {
            ScoringEvent penalty = EventOf(ScoringEventKind::Penalty);
            penalty.Runs = innings.PenaltyAfter;
            Enter(penalty);
        }
        if (innings.Declared) Enter(EventOf(ScoringEventKind::Declare));
    }

    void Bowler(const std::string& bowler)
    {
        // Between overs the name is held against the bowler the replayer expects next, within an
        // over against the one bowling. An event is written only where they differ, which also
        // covers a change in the middle of an over.
        if ((replayer_.OverEnded() ? replayer_.NextBowler() : replayer_.OverBowler()) == bowler) return;
        ScoringEvent e = EventOf(ScoringEventKind::Bowler);
        e.Player = bowler;
        Enter(e);
    }

    void NewBatter(const std::string& player, BatterEnd end)
    {
        ScoringEvent e = EventOf(ScoringEventKind::NewBatter);
        e.Player = player;
        // The end is written down only where the replayer would have put him at the other one.
        const bool asked = replayer_.EndForNewBatter() != end;
        if (asked) e.End = end;
        // Counts how often the catch rule alone gave the right end. The flag is cleared so that a
        // second batter coming in before the same ball is not counted as well.
        if (afterCatch_) {
            ++out_.CatchesSince2022;
            if (asked) ++out_.CatchEndsAsked;
            afterCatch_ = false;
        }
        Enter(e);
    }

    void Batters(const CsDelivery& d)
    {
        const auto atCrease = [this](const std::string& p) {
            return p == replayer_.Striker() || p == replayer_.NonStriker();
        };
        // The crease is asked afresh for each name, so the second test already sees the batter the
        // first one brought in.
        if (!atCrease(d.Batter)) NewBatter(d.Batter, BatterEnd::Striker);
        if (!atCrease(d.NonStriker)) NewBatter(d.NonStriker, BatterEnd::NonStriker);
        // Both batters are in but at the wrong ends. This comes after the new batters, whose
        // arrival may already have settled the strike.
        if (replayer_.Striker() != d.Batter && replayer_.NonStriker() == d.Batter) {
            Enter(EventOf(ScoringEventKind::SwapEnds));
            ++out_.StrikeSetByHand;
        }
    }

    void Delivery(const CsInnings& innings, CsBallPlace at, Notes& next)
    {
        const CsDelivery& d = innings.Overs[at.Over].Deliveries[at.Delivery];
        // A player coming in is named before the ball he first plays a part in.
        const std::vector<CsReplacement>& coming = innings.Replacements;
        // Only the next replacement is compared with this ball, so the list must follow the order
        // of the deliveries; several at one ball go in together.
        for (; next.Replacement < coming.size() && coming[next.Replacement].Ball == at; ++next.Replacement)
            Enter(ReplacementOf(coming[next.Replacement]));
        Bowler(d.Bowler);
        Batters(d);
        const bool catchLaw = out_.File.Setup.CaughtBatterTakesStrike;
        // Cleared once this ball's batters are in, so that a catch counts only for a batter who
        // comes in before the very next delivery.
        afterCatch_ = false;
        Enter(BallOf(d));
        ++out_.Balls;
        const std::vector<CsReview>& reviews = innings.Reviews;
        for (; next.Review < reviews.size() && reviews[next.Review].Ball == at; ++next.Review)
            Enter(ReviewOf(reviews[next.Review]));
        for (const CsWicket& w : d.Wickets)
            if (catchLaw && (w.Kind == "caught" || w.Kind == "caught and bowled")) afterCatch_ = true;
    }

    const CsMatch& match_;
    DerivedScoring& out_;
    std::deque<ScoringEvent> entered_;
    Replayer replayer_;
    // True from a catch under the catch rule until the next new batter or the next ball.
    bool afterCatch_ = false;
};

}  // namespace

DerivedScoring DeriveScoring(std::string_view cricsheetJson)
{
    DerivedScoring derived;
    try {
        const CsMatch match = ReadCricsheet(cricsheetJson.data(), cricsheetJson.size());
        CheckCricsheetMatch(match);
        derived.File.Setup = SetupOf(match);
        Deriver(match, derived).Match();
        // Set last, so it holds only when reading, checking and the whole replay went through. A
        // refusal leaves it unset and gives its text as the problem; other exceptions pass to the
        // caller.
        derived.Derived = true;
    } catch (const CricsheetRefusal& refusal) {
        derived.Problem = refusal.what();
    }
    return derived;
}

}  // namespace stumpline
