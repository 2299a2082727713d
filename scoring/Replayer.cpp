/*
 * Plays scoring events one by one onto the record of the match, and keeps beside it what the next
 * event depends on: the batter at each end, the bowlers, and the balls and wickets of the innings.
 * Play sends each event to its handler, which changes the record and that live state together or
 * refuses with a warning. A ball is checked first, opens an over if the last one has ended, is
 * recorded with the names then in place, and only then moves the batters and may close the over.
 * State works out totals, target and the scorer's next question from the record each time it is
 * asked.
 */
#include "Replayer.h"

#include <algorithm>
#include <utility>

#include "CricsheetChecks.h"
#include "CricsheetData.h"
#include <stumpline/MatchLimits.h>

namespace stumpline {

namespace {

// "retired out" is not among these, so Dismiss counts it as a wicket.
bool EndsNoInnings(const std::string& kind)
{
    return kind == "retired hurt" || kind == "retired not out";
}

bool IsCatch(const std::string& kind)
{
    return kind == "caught" || kind == "caught and bowled";
}

bool Listed(const std::vector<std::string>& players, const std::string& name)
{
    return std::find(players.begin(), players.end(), name) != players.end();
}

// Runs the batters ran on the ball, which crossed them when odd: a boundary's 4 or 6 is even,
// and the cost of the wide or no-ball itself is no run.
int RunsRun(const ScoringSetup& setup, const ScoringEvent& ball)
{
    int ran = ball.BatterRuns + ball.Byes + ball.LegByes;
    // Wides holds the cost and the runs run together. With WideRuns 1, a count of 2 means one run
    // and the batters cross; a count of 5 means four and they do not.
    if (ball.Wides > 0) ran += std::max(0, ball.Wides - setup.WideRuns);
    if (ball.NoBalls > 0) ran += std::max(0, ball.NoBalls - setup.NoBallRuns);
    return ran;
}

// Carries over what RuledOut is given to judge a wicket by: the two batters, and whether the ball
// was a wide or a no-ball.
CsDelivery AsDelivery(const ScoringEvent& ball, const std::string& striker, const std::string& nonStriker)
{
    CsDelivery d;
    d.Batter = striker;
    d.NonStriker = nonStriker;
    d.Wides = ball.Wides;
    d.NoBalls = ball.NoBalls;
    return d;
}

}  // namespace

int DeliveryTotal(const ScoringEvent& ball)
{
    return ball.BatterRuns + ball.Wides + ball.NoBalls + ball.Byes + ball.LegByes + ball.Penalty;
}

// Added up afresh from the record at each call, so no running total has to be kept in step when
// penalty runs are added later.
int InningsTotal(const ScoredInnings& innings)
{
    int runs = innings.PenaltyBefore + innings.PenaltyAfter;
    for (const ScoredOver& over : innings.Overs)
        for (const ScoredDelivery& d : over.Deliveries) runs += DeliveryTotal(*d.Ball);
    return runs;
}

InningsTarget TargetOf(const ScoringSetup& setup, const ScoredGame& game, std::size_t innings)
{
    const ScoredInnings& chase = game.Innings[innings];
    // A target set by an event comes first even when it is 0, which is how a scorer takes away the
    // one worked out below.
    if (chase.TargetSet) return {chase.TargetRuns, chase.TargetOvers};
    if (setup.Overs <= 0 || chase.SuperOver || innings != 1) return {};
    // After 250 in the first innings of a 50-over match this gives 251 runs in 50 overs.
    return {InningsTotal(game.Innings[0]) + 1, static_cast<double>(setup.Overs)};
}

namespace {

// What the scorer is told the side batting last needs: the target written into the innings, or
// in a match of unlimited overs the other side's runs over its own and one. Cricsheet writes no
// target for a fourth innings.
int StateTarget(const ScoringSetup& setup, const ScoredGame& game)
{
    // Needs at least one innings; State returns before calling this when there is none.
    const std::size_t last = game.Innings.size() - 1;
    if (const InningsTarget written = TargetOf(setup, game, last); written.Runs > 0 || setup.Overs > 0)
        return written.Runs;
    if (last != 3 || game.Innings[last].SuperOver) return 0;
    int lead = 0;  // of the side in the field
    // Stops short of the last innings, so the target stays still as the chase scores. With A 300,
    // B 200 and A 150, the lead over B is 300 - 200 + 150 = 250 and the target 251. Going by team
    // rather than by order keeps it right after a follow-on. A lead below zero gives no target.
    for (std::size_t k = 0; k < last; ++k)
        lead += (game.Innings[k].Team == game.Innings[last].Team ? -1 : 1) * InningsTotal(game.Innings[k]);
    return lead >= 0 ? lead + 1 : 0;
}

}  // namespace

// Holds the set-up by reference, so the caller's set-up must outlive the replayer.
Replayer::Replayer(const ScoringSetup& setup) : setup_(setup)
{
    for (std::size_t k = 0; k < 2; ++k) sheets_[k].insert(setup.Teams[k].Players.begin(), setup.Teams[k].Players.end());
}

// A side's team sheet holds its listed players and everyone who batted or bowled for it, at most
// MaxPositions; a name past that is refused.
bool Replayer::TakeOnSheet(const std::string& team, const std::string& player)
{
    std::set<std::string>& sheet = sheets_[SideOf(team)];
    // Looked at before the size, so a name already on a full sheet still passes.
    if (sheet.count(player)) return true;
    if (sheet.size() >= static_cast<std::size_t>(MaxPositions)) {
        Refuse(team + "'s sheet holds " + std::to_string(MaxPositions) + " players, and " + player + " is not one");
        return false;
    }
    sheet.insert(player);
    return true;
}

// Only writes the warning, under the number Play stored in event_. It stops nothing, so the caller
// must return at once.
void Replayer::Refuse(const std::string& why)
{
    warnings_.push_back({event_, why + ": the event is left out"});
}

// Unlike Refuse, the event still takes effect.
void Replayer::Warn(const std::string& what)
{
    warnings_.push_back({event_, what});
}

// Null before the first innings; Play turns away the events whose handlers use it unchecked. The
// pointer is into game_.Innings, so it does not hold across the start of another innings.
ScoredInnings* Replayer::Current()
{
    return game_.Innings.empty() ? nullptr : &game_.Innings.back();
}

// Any name but the first side's counts as the second's, so a name from an event is checked before
// it comes here, as BeginInnings does.
std::size_t Replayer::SideOf(const std::string& team) const
{
    return team == setup_.Teams[0].Name ? 0 : 1;
}

std::string Replayer::Opponent(const std::string& team) const
{
    return setup_.Teams[1 - SideOf(team)].Name;
}

// The side whose turn it is: the other side from the last innings, the toss's choice at first.
std::string Replayer::NextBattingTeam() const
{
    if (!game_.Innings.empty()) return Opponent(game_.Innings.back().Team);
    if (setup_.TossWinner.empty()) return setup_.Teams[0].Name;
    // Any decision other than "field" is taken as choosing to bat.
    return setup_.TossDecision == "field" ? Opponent(setup_.TossWinner) : setup_.TossWinner;
}

void Replayer::BeginInnings(const std::string& team, bool superOver)
{
    if (team != setup_.Teams[0].Name && team != setup_.Teams[1].Name)
        return Refuse(team + " is neither side of the match");
    // Super overs are left out of the count, so they can still be added once the match has its
    // full number of innings.
    const auto played =
        std::count_if(game_.Innings.begin(), game_.Innings.end(), [](const ScoredInnings& i) { return !i.SuperOver; });
    if (!superOver && played >= MaxInnings) return Refuse(TooManyInningsProblem);
    ScoredInnings innings;
    innings.Team = team;
    innings.SuperOver = superOver;
    // Penalty runs the side earned in the field open its innings, or 0 if it is owed none. The
    // entry is then erased so that they are not paid again.
    innings.PenaltyBefore = fieldingPenalty_[team];
    fieldingPenalty_.erase(team);
    // For a follow-on, team refers to a string inside game_.Innings, and this push may move it. It
    // must not be read after this line.
    game_.Innings.push_back(std::move(innings));
    // From here the state of the innings starts again. Team sheets, runs owed to a fielding side
    // and replacements still waiting for a ball belong to the match and are kept.
    striker_.clear();
    nonStriker_.clear();
    bowler_.clear();
    nextBowler_.clear();
    endBowler_[0].clear();
    endBowler_[1].clear();
    end_ = 0;
    legalInOver_ = ballsAllowed_ = legalInInnings_ = wickets_ = deliveries_ = 0;
    // An innings starts as if an over had just ended, so its first ball needs a named bowler and
    // opens over 0.
    overEnded_ = true;
    endsChangedAtOverEnd_ = false;
    oversBowled_.clear();
    out_.clear();
}

void Replayer::Play(int number, const ScoringEvent& event)
{
    // Set before anything can warn, since Refuse and Warn file their messages under it.
    event_ = number;
    using K = ScoringEventKind;
    // The lists were changed before the replay.
    if (event.Kind == K::Player) return;
    // A warning only: the event is still played. A further match end passes without one and
    // overwrites the outcome.
    if (game_.Ended && event.Kind != K::MatchEnd) Warn("the match has ended");
    // The kinds let through are those whose handlers can do without an innings. A follow-on is not
    // one, as it reads the last innings' team.
    if (!Current() && event.Kind != K::Innings && event.Kind != K::SuperOver && event.Kind != K::MatchEnd &&
        event.Kind != K::Penalty)
        return Refuse("no innings has begun");
    switch (event.Kind) {
    case K::Ball: return PlayBall(event);
    case K::NewBatter: return PlayNewBatter(event);
    case K::Bowler: return PlayBowler(event);
    case K::SwapEnds: std::swap(striker_, nonStriker_); return;
    case K::EndOver: return PlayEndOver(event);
    case K::OverGoesOn: return PlayOverGoesOn(event);
    case K::Retire: return PlayRetire(event);
    case K::AbsentHurt: Current()->AbsentHurt.push_back(event.Player); return;
    case K::Penalty: return PlayPenalty(event);
    // Held until the next ball is recorded, or until Finish.
    case K::Replacement: comingIn_.push_back(event); return;
    case K::Review: return PlayReview(event);
    case K::Powerplay: Current()->Powerplays.push_back(event); return;
    case K::Declare: return PlayDeclare();
    case K::Forfeit: return PlayForfeit();
    case K::Innings: return BeginInnings(event.BattingTeam.empty() ? NextBattingTeam() : event.BattingTeam, false);
    case K::FollowOn: return BeginInnings(Current()->Team, false);
    case K::SuperOver: return BeginInnings(event.BattingTeam.empty() ? NextBattingTeam() : event.BattingTeam, true);
    case K::Target: return PlayTarget(event);
    case K::MatchEnd: return PlayMatchEnd(event);
    case K::Player:
    case K::Undo:
    case K::Replace: return Refuse("a change of a list, an undo or a replace takes effect before the replay");
    }
}

// Changes nothing but the warnings, so a refused ball leaves the over, the batters and the counts
// as they were.
bool Replayer::BallCanBePlayed(const ScoringEvent& ball)
{
    if (striker_.empty() || nonStriker_.empty()) {
        Refuse("a batter is wanted at " + std::string(striker_.empty() ? "the striker's" : "the non-striker's") +
               " end");
        return false;
    }
    if (overEnded_ && nextBowler_.empty()) {
        Refuse("no bowler is named for the over");
        return false;
    }
    const ScoredInnings& innings = *Current();
    // Only a ball that would open an over is checked. Over indexes count from 0, so the last one
    // allowed is MaxOvers - 1.
    if (overEnded_ && !innings.Overs.empty() && innings.Overs.back().Index + 1 >= MaxOvers) {
        Refuse(TooManyOversProblem);
        return false;
    }
    // Wides and no-balls count here too, as each is a delivery on the record.
    if (deliveries_ >= MaxBalls) {
        Refuse(TooManyBallsProblem);
        return false;
    }
    if (ball.Wickets.size() > 2) {
        Refuse("a ball has at most two wickets");
        return false;
    }
    // Most balls take no wicket, and need nothing more looked at.
    if (ball.Wickets.empty()) return true;
    const CsDelivery d = AsDelivery(ball, striker_, nonStriker_);
    const auto atCrease = [this](const std::string& p) { return p == striker_ || p == nonStriker_; };
    const std::vector<std::string>& batting = setup_.Teams[SideOf(Current()->Team)].Players;
    const std::vector<std::string>& fielding = setup_.Teams[1 - SideOf(Current()->Team)].Players;
    for (std::size_t k = 0; k < ball.Wickets.size(); ++k) {
        const ScoringWicket& w = ball.Wickets[k];
        // Stays empty while nothing is wrong. The first reason found is the one reported, and the
        // fielders are looked at only if the wicket itself passes.
        std::string why;
        if (!KnownDismissal(w.Kind))
            why = "\"" + w.Kind + "\" is no kind of wicket";
        else if (w.Kind == "timed out" ? atCrease(w.PlayerOut) || out_.count(w.PlayerOut) : !atCrease(w.PlayerOut))
            // Timed out is the incoming batter's, who never reached the crease.
            why = w.PlayerOut + (w.Kind == "timed out" ? " cannot be timed out" : " is not batting");
        else if (k == 1 && w.PlayerOut == ball.Wickets[0].PlayerOut)
            why = w.PlayerOut + " is out twice on one ball";
        else
            why = RuledOut(d, CsWicket{w.PlayerOut, w.Kind, {}});
        // Refuses only a name that is on the batting side's list and not on the fielding side's. A
        // name on neither list, or on both, is let through, and so is a substitute.
        for (const ScoringFielder& f : w.Fielders)
            if (why.empty() && !f.Substitute && Listed(batting, f.Name) && !Listed(fielding, f.Name))
                why = "the fielder " + f.Name + " is of the batting side";
        if (!why.empty()) {
            Refuse(why);
            return false;
        }
    }
    return true;
}

// The ends change after every over, or after so many legal balls where the format says.
bool Replayer::EndsChangeNow() const
{
    // With EndsChangeBalls 10 and five-ball overs, the ends stay after 5 legal balls and change
    // after 10, stay after 15 and change after 20.
    return setup_.EndsChangeBalls <= 0 || legalInInnings_ % setup_.EndsChangeBalls == 0;
}

void Replayer::StartNextOver()
{
    ScoredInnings& innings = *Current();
    const int index = innings.Overs.empty() ? 0 : innings.Overs.back().Index + 1;
    innings.Overs.push_back({index, {}});
    // Room for the over's balls and a few extras, so that its deliveries are not moved as it fills.
    innings.Overs.back().Deliveries.reserve(static_cast<std::size_t>(setup_.BallsPerOver) + 2);
    // The name moves over and is cleared, so the following over has to get a bowler of its own.
    bowler_ = nextBowler_;
    nextBowler_.clear();
    legalInOver_ = 0;
    // Back to the format's length, as the over before may have been let run on.
    ballsAllowed_ = setup_.BallsPerOver;
    overEnded_ = endsChangedAtOverEnd_ = false;
    // Otherwise the umpire named for an earlier over would be written against this one.
    miscountUmpire_.clear();
}

void Replayer::Vacate(const std::string& player)
{
    if (striker_ == player) striker_.clear();
    if (nonStriker_ == player) nonStriker_.clear();
}

// The batter leaves his end; a retirement hurt or not out leaves him free to come back.
void Replayer::Dismiss(const std::string& player, const std::string& kind)
{
    // A batter timed out is at neither end, so this leaves both as they are; he still counts as a
    // wicket and cannot come in later.
    Vacate(player);
    if (EndsNoInnings(kind)) return;
    out_.insert(player);
    ++wickets_;
}

// The runs cross the batters before anyone is taken out, so an end left empty is the one where the
// wicket left it after the running.
void Replayer::MoveBatters(const ScoringEvent& ball)
{
    if (RunsRun(setup_, ball) % 2 == 1) std::swap(striker_, nonStriker_);
    bool caught = false;
    for (const ScoringWicket& w : ball.Wickets) {
        Dismiss(w.PlayerOut, w.Kind);
        caught = caught || IsCatch(w.Kind);
    }
    std::string& survivor = striker_.empty() ? nonStriker_ : striker_;
    // With both ends filled or both empty there is no single survivor to place.
    if (ball.Wickets.empty() || (striker_.empty() == nonStriker_.empty())) return;
    // The incoming batter's end: the striker's after a catch under the present Laws, the one
    // the scorer gives after a run out.
    BatterEnd survivorEnd = BatterEnd::Unsaid;
    if (caught && setup_.CaughtBatterTakesStrike) survivorEnd = BatterEnd::NonStriker;
    // The end the scorer gives wins over the rule for catches. If neither speaks, the survivor
    // stays where the running left him.
    if (ball.NotOutEnd != BatterEnd::Unsaid) survivorEnd = ball.NotOutEnd;
    if (survivorEnd == BatterEnd::Unsaid) return;
    // The name is taken out and its end cleared before it is set down, so the survivor never
    // stands at both ends, and it also works when he is to stay at his own.
    std::string name = std::move(survivor);
    survivor.clear();
    (survivorEnd == BatterEnd::Striker ? striker_ : nonStriker_) = std::move(name);
}

void Replayer::EndTheOver()
{
    ScoredInnings& innings = *Current();
    // In a six-ball over, one closed after 5 or 7 legal balls is noted under its index with the
    // umpire named for it.
    if (legalInOver_ != setup_.BallsPerOver)
        innings.MiscountedOvers[innings.Overs.back().Index] = {legalInOver_, miscountUmpire_};
    overEnded_ = true;
    // The whole over counts for whoever finishes it, even if another bowler began it.
    ++oversBowled_[bowler_];
    endBowler_[end_] = bowler_;
    endsChangedAtOverEnd_ = EndsChangeNow();
    if (endsChangedAtOverEnd_) {
        // The batters stay where they are while the bowling moves to the other end, so the striker
        // becomes the non-striker.
        std::swap(striker_, nonStriker_);
        end_ ^= 1;
        nextBowler_.clear();
    } else {
        nextBowler_ = bowler_;  // the same bowler goes on from the same end, unless changed
    }
}

void Replayer::EndOverIfDone()
{
    // ballsAllowed_ is BallsPerOver, plus one for each time the umpire let the over go on.
    if (legalInOver_ >= ballsAllowed_) EndTheOver();
}

void Replayer::PlayBall(const ScoringEvent& ball)
{
    if (!BallCanBePlayed(ball)) return;
    // An over is opened by its first ball, not when the last one ends, so every recorded over
    // holds at least one delivery. The retirement, review and Finish code takes the last delivery
    // without checking and relies on this.
    if (overEnded_) StartNextOver();
    ScoredDelivery d;
    // The names are copied before MoveBatters changes them: the record shows who faced the ball,
    // not who faces next.
    d.Batter = striker_;
    d.NonStriker = nonStriker_;
    d.Bowler = bowler_;
    d.Ball = &ball;
    d.Replacements = std::move(comingIn_);
    comingIn_.clear();
    Current()->Overs.back().Deliveries.push_back(std::move(d));
    ++deliveries_;
    if (ball.Wides == 0 && ball.NoBalls == 0) {
        ++legalInOver_;
        ++legalInInnings_;
    }
    // Must come before the over is closed. After a single off the last ball the batters swap here
    // and again at the change of ends, so the one who hit it keeps the strike.
    MoveBatters(ball);
    EndOverIfDone();
}

// Unsaid means neither end is free.
BatterEnd Replayer::EndForNewBatter() const
{
    if (striker_.empty()) return BatterEnd::Striker;
    if (nonStriker_.empty()) return BatterEnd::NonStriker;
    return BatterEnd::Unsaid;
}

void Replayer::PlayNewBatter(const ScoringEvent& event)
{
    const std::string& player = event.Player;
    if (player.empty()) return Refuse("a new batter needs a name");
    if (player == striker_ || player == nonStriker_) return Refuse(player + " is batting already");
    // A batter retired hurt or not out is not in out_, so he may come in again here.
    if (out_.count(player)) return Refuse(player + " is out already");
    if (!TakeOnSheet(Current()->Team, player)) return;
    BatterEnd end = event.End == BatterEnd::Unsaid ? EndForNewBatter() : event.End;
    if (end == BatterEnd::Unsaid) return Refuse("both ends have a batter");
    std::string& at = end == BatterEnd::Striker ? striker_ : nonStriker_;
    std::string& other = end == BatterEnd::Striker ? nonStriker_ : striker_;
    // The batter at the end taken crosses to the empty one; a batter at both ends gives way.
    if (!at.empty() && other.empty())
        other = at;
    else if (!at.empty())
        Warn(player + " takes the place of " + at + ", who is not out");
    // A batter who gives way is not put in out_ and costs no wicket, so he can be named again.
    at = player;
}

void Replayer::PlayBowler(const ScoringEvent& event)
{
    const std::string& player = event.Player;
    if (player.empty()) return Refuse("a bowler needs a name");
    if (player == striker_ || player == nonStriker_) return Refuse(player + " is batting");
    if (!TakeOnSheet(Opponent(Current()->Team), player)) return;
    if (!overEnded_) {
        // Balls already bowled in the over keep the name they were recorded with.
        bowler_ = player;  // a change in mid-over: he finishes it
        return;
    }
    // bowler_ still names the bowler of the over just ended. Where the ends did not change, he may
    // go straight on without a warning.
    if (endsChangedAtOverEnd_ && player == bowler_) Warn(player + " bowls two overs running");
    // The over to come would be one more: with a limit of 4, the warning comes when he has 4
    // behind him. He is still taken.
    if (setup_.BowlerOverLimit > 0 && oversBowled_[player] >= setup_.BowlerOverLimit)
        Warn(player + " has bowled the most overs a bowler may (" + std::to_string(setup_.BowlerOverLimit) + ")");
    nextBowler_ = player;
}

void Replayer::PlayEndOver(const ScoringEvent& event)
{
    if (overEnded_ || Current()->Overs.empty()) return Refuse("no over is in progress");
    // Set first, because EndTheOver writes it into the note of a miscounted over.
    miscountUmpire_ = event.Umpire;
    EndTheOver();
}

void Replayer::PlayOverGoesOn(const ScoringEvent& event)
{
    ScoredInnings& innings = *Current();
    // An over the umpire ended early has fewer legal balls than allowed, so it cannot be reopened
    // this way.
    if (!overEnded_ || innings.Overs.empty() || legalInOver_ < ballsAllowed_)
        return Refuse("no over has just ended with its balls up");
    // From here EndTheOver is taken back: the note of a miscount, the bowler's over and the change
    // of ends. A bowler already named for the next over is dropped too.
    innings.MiscountedOvers.erase(innings.Overs.back().Index);
    --oversBowled_[bowler_];
    if (endsChangedAtOverEnd_) {
        std::swap(striker_, nonStriker_);
        end_ ^= 1;
    }
    nextBowler_.clear();
    overEnded_ = false;
    endsChangedAtOverEnd_ = false;
    // A six-ball over now ends on its seventh legal ball and is then noted as miscounted with 7.
    ++ballsAllowed_;
    miscountUmpire_ = event.Umpire;
}

void Replayer::PlayRetire(const ScoringEvent& event)
{
    ScoredInnings& innings = *Current();
    if (event.Player.empty() || (event.Player != striker_ && event.Player != nonStriker_))
        return Refuse(event.Player + " is not batting");
    if (event.Retired != "retired hurt" && event.Retired != "retired not out" && event.Retired != "retired out")
        return Refuse("\"" + event.Retired + "\" is no way to retire");
    // The retirement is written on the last ball, so there has to be one.
    if (innings.Overs.empty()) return Refuse("a batter retires after a ball of the innings");
    innings.Overs.back().Deliveries.back().Retirements.push_back({event.Retired, event.Player, {}});
    Dismiss(event.Player, event.Retired);
}

void Replayer::PlayPenalty(const ScoringEvent& event)
{
    if (event.Runs <= 0) return Refuse("penalty runs are more than none");
    ScoredInnings* innings = Current();
    if (!innings) {
        // Before the first innings: to the side that bats first when it is the batting side's.
        const std::string team = NextBattingTeam();
        fieldingPenalty_[event.ToFieldingSide ? Opponent(team) : team] += event.Runs;
        return;
    }
    if (event.ToFieldingSide) {
        // Kept by team until that side's next innings begins; PlayMatchEnd deals with what is
        // left.
        fieldingPenalty_[Opponent(innings->Team)] += event.Runs;
        return;
    }
    (innings->Overs.empty() ? innings->PenaltyBefore : innings->PenaltyAfter) += event.Runs;
}

void Replayer::PlayReview(const ScoringEvent& event)
{
    ScoredInnings& innings = *Current();
    if (innings.Overs.empty()) return Refuse("a review is of a ball, and none has been bowled");
    std::vector<ScoringEvent>& reviews = innings.Overs.back().Deliveries.back().Reviews;
    if (!reviews.empty()) return Refuse("the last ball has been reviewed already");
    reviews.push_back(event);
}

void Replayer::PlayDeclare()
{
    if (Current()->Overs.empty()) return Refuse("an innings is declared after a ball of it");
    // Only a flag: InningsOver reads it, and the next innings still needs its own event.
    Current()->Declared = true;
}

void Replayer::PlayForfeit()
{
    if (!Current()->Overs.empty()) return Refuse("an innings is forfeited before its first ball");
    Current()->Forfeited = true;
}

void Replayer::PlayTarget(const ScoringEvent& event)
{
    ScoredInnings& innings = *Current();
    // Marks the target as set even when it is 0 runs, so that TargetOf does not fall back on its
    // own.
    innings.TargetSet = true;
    innings.TargetRuns = event.TargetRuns;
    innings.TargetOvers = event.TargetRuns > 0 ? event.TargetOvers : 0;
}

void Replayer::PlayMatchEnd(const ScoringEvent& event)
{
    game_.Ended = true;
    game_.Outcome = event.Outcome;
    // Penalty runs still owed go to the side's last innings.
    for (auto& [team, runs] : fieldingPenalty_)
        for (auto innings = game_.Innings.rbegin(); innings != game_.Innings.rend(); ++innings)
            if (innings->Team == team) {
                innings->PenaltyAfter += runs;
                runs = 0;
                break;
            }
    // Runs owed to a side with no innings have nowhere to go and are dropped here.
    fieldingPenalty_.clear();
}

}  // namespace stumpline

namespace stumpline {

void Replayer::Finish()
{
    // Goes back past innings without a ball to the latest one that has any, and stops once the
    // list is empty.
    for (auto innings = game_.Innings.rbegin(); innings != game_.Innings.rend() && !comingIn_.empty(); ++innings)
        if (!innings->Overs.empty()) {
            std::vector<ScoringEvent>& to = innings->Overs.back().Deliveries.back().Replacements;
            to.insert(to.end(), comingIn_.begin(), comingIn_.end());
            comingIn_.clear();
        }
}

// All out: every batter of the side but one is out (a super over's side has two wickets).
int Replayer::InningsWickets() const
{
    if (game_.Innings.back().SuperOver) return 2;
    const ScoringTeam& side = setup_.Teams[SideOf(game_.Innings.back().Team)];
    // A list of eleven gives 10 wickets. One with fewer than two names is taken as not filled in,
    // and gives 10 as well.
    return side.Players.size() >= 2 ? static_cast<int>(side.Players.size()) - 1 : 10;
}

// Reads wickets_ and overEnded_, which belong to the innings in progress, so only the last innings
// may be passed.
bool Replayer::InningsOver(const ScoredInnings& innings, int target) const
{
    const int overs = innings.SuperOver ? 1 : setup_.Overs;
    // The over in progress is already in the list but is not done.
    const int oversDone = static_cast<int>(innings.Overs.size()) - (overEnded_ ? 0 : 1);
    return innings.Declared || innings.Forfeited || wickets_ >= InningsWickets() || (overs > 0 && oversDone >= overs) ||
           (target > 0 && InningsTotal(innings) >= target);
}

ScoringAsk Replayer::AskNext(bool inningsEnded) const
{
    if (game_.Ended) return ScoringAsk::Nothing;
    if (game_.Innings.empty()) return ScoringAsk::Innings;
    if (inningsEnded) {
        const auto played = std::count_if(game_.Innings.begin(), game_.Innings.end(),
                                          [](const ScoredInnings& i) { return !i.SuperOver; });
        // Two innings complete a limited-overs match, four one without a limit. Super overs are
        // not counted, so after one the result is asked for again.
        return played >= (setup_.Overs > 0 ? 2 : 4) ? ScoringAsk::Result : ScoringAsk::Innings;
    }
    // Batters are asked for before the bowler, the order in which BallCanBePlayed looks for them.
    if (striker_.empty() || nonStriker_.empty()) return ScoringAsk::Batters;
    if (overEnded_ && nextBowler_.empty()) return ScoringAsk::Bowler;
    return ScoringAsk::Nothing;
}

ScoringState Replayer::State() const
{
    ScoringState state;
    state.MatchEnded = game_.Ended;
    state.Innings = static_cast<int>(game_.Innings.size());
    if (game_.Innings.empty()) {
        state.Ask = AskNext(false);
        return state;
    }
    const ScoredInnings& innings = game_.Innings.back();
    state.BattingTeam = innings.Team;
    state.BowlingTeam = Opponent(innings.Team);
    state.Runs = InningsTotal(innings);
    state.Wickets = wickets_;
    // With 13 overs in the list and 3 legal balls in the open one, this gives 12 overs and 3
    // balls.
    state.Overs = static_cast<int>(innings.Overs.size()) - (overEnded_ ? 0 : 1);
    state.Balls = overEnded_ ? 0 : legalInOver_;
    state.Striker = striker_;
    state.NonStriker = nonStriker_;
    state.Bowler = bowler_;
    // Between overs end_ is already the end of the next one, so whoever last bowled there is
    // suggested unless another is named. In mid-over the count at the over's end is worked out
    // ahead: with five-ball overs and a change every 10, 18 balls with 3 in the over give 18 - 3 +
    // 5 = 20, so the other end's bowler is due; 13 balls give 15, and the same bowler goes on.
    if (overEnded_)
        state.BowlerDue = nextBowler_.empty() ? endBowler_[end_] : nextBowler_;
    else
        state.BowlerDue = (setup_.EndsChangeBalls <= 0 ||
                           (legalInInnings_ - legalInOver_ + setup_.BallsPerOver) % setup_.EndsChangeBalls == 0)
                              ? endBowler_[end_ ^ 1]
                              : bowler_;
    // overEnded_ is also true before the first ball, when no over has ended yet.
    state.OverEnded = overEnded_ && !innings.Overs.empty();
    const InningsTarget target = TargetOf(setup_, game_, game_.Innings.size() - 1);
    state.Target = StateTarget(setup_, game_);
    if (state.Target > 0) state.RunsNeeded = std::max(0, state.Target - state.Runs);
    const double overs = target.Runs > 0 && target.Overs > 0 ? target.Overs : (innings.SuperOver ? 1 : setup_.Overs);
    if (overs > 0) {
        const int whole = static_cast<int>(overs);
        // The decimal of the overs counts balls: 19.4 is 19 overs and 4 balls, or 118 balls in
        // six-ball overs. Adding 0.5 keeps a value stored as 3.999 from being cut to 3.
        const int parts = static_cast<int>((overs - whole) * 10 + 0.5);
        state.BallsLeft = std::max(0, whole * setup_.BallsPerOver + parts - legalInInnings_);
    }
    state.InningsEnded = InningsOver(innings, state.Target);
    state.Ask = AskNext(state.InningsEnded);
    return state;
}

}  // namespace stumpline
