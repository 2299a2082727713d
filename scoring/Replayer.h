#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ScoredInnings.h"

namespace stumpline {

// Plays the events in force one after another onto the scored match and the scorer's state. One
// replayer serves one replay; the derivation of events from a match drives one too, asking it
// where it would put the next batter before it says so. The game points into the events played,
// which outlive it.
class Replayer {
public:
    explicit Replayer(const ScoringSetup& setup);

    // Plays event `number` of the list; an event that cannot apply is left out with a warning.
    void Play(int number, const ScoringEvent& event);
    // After the last event: a replacement no ball followed goes on the last ball.
    void Finish();

    const ScoredGame& Game() const { return game_; }
    const std::vector<ScoringWarning>& Warnings() const { return warnings_; }
    ScoringState State() const;

    // The end a new batter takes when the scorer does not say: the empty one, the striker's when
    // both are.
    BatterEnd EndForNewBatter() const;
    const std::string& Striker() const { return striker_; }
    const std::string& NonStriker() const { return nonStriker_; }
    const std::string& OverBowler() const { return bowler_; }
    const std::string& NextBowler() const { return nextBowler_; }
    // True once the over's balls are up (or the umpire has ended it) and the next ball starts
    // another.
    bool OverEnded() const { return overEnded_; }

private:
    void Refuse(const std::string& why);
    void Warn(const std::string& what);
    ScoredInnings* Current();

    void BeginInnings(const std::string& team, bool superOver);
    std::string NextBattingTeam() const;
    std::size_t SideOf(const std::string& team) const;  // 0 or 1, as the set-up lists them
    std::string Opponent(const std::string& team) const;

    void PlayBall(const ScoringEvent& ball);
    bool BallCanBePlayed(const ScoringEvent& ball);
    void StartNextOver();
    void MoveBatters(const ScoringEvent& ball);
    void EndOverIfDone();
    void EndTheOver();
    void PlayNewBatter(const ScoringEvent& event);
    void PlayBowler(const ScoringEvent& event);
    void PlayEndOver(const ScoringEvent& event);
    void PlayOverGoesOn(const ScoringEvent& event);
    void PlayRetire(const ScoringEvent& event);
    void PlayPenalty(const ScoringEvent& event);
    void PlayReview(const ScoringEvent& event);
    void PlayDeclare();
    void PlayForfeit();
    void PlayTarget(const ScoringEvent& event);
    void PlayMatchEnd(const ScoringEvent& event);
    void Vacate(const std::string& player);
    void Dismiss(const std::string& player, const std::string& kind);
    bool TakeOnSheet(const std::string& team, const std::string& player);
    bool EndsChangeNow() const;
    int InningsWickets() const;
    bool InningsOver(const ScoredInnings& innings, int target) const;
    ScoringAsk AskNext(bool inningsEnded) const;

    const ScoringSetup& setup_;
    ScoredGame game_;
    std::vector<ScoringWarning> warnings_;
    int event_ = 0;

    // The innings in progress.
    std::string striker_, nonStriker_;
    std::string bowler_;          // of the over in progress or just ended
    std::string nextBowler_;      // named for the over to come
    std::string endBowler_[2];    // who last bowled from each end
    int end_ = 0;                 // the end the over in progress is bowled from
    std::string miscountUmpire_;  // who ended the over early or let it go on
    int legalInOver_ = 0, ballsAllowed_ = 0, legalInInnings_ = 0, wickets_ = 0;
    int deliveries_ = 0;  // of the innings, every one a ball record of the sheet
    bool overEnded_ = true, endsChangedAtOverEnd_ = false;
    std::map<std::string, int> oversBowled_;
    std::set<std::string> out_;                   // batters whose innings has ended
    std::vector<ScoringEvent> comingIn_;          // replacements for the next ball
    std::map<std::string, int> fieldingPenalty_;  // by team, for its next innings
    std::set<std::string> sheets_[2];             // the names on each side's team sheet
};

}  // namespace stumpline
