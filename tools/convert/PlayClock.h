#pragma once
#include <cstdint>

// Synthesised times of play for a match whose data holds no times: a ball about every 40
// seconds, longer after a wicket, a boundary or at the change of ends, drinks, the interval
// between innings and, in a match of days, lunch, tea and close of play.

enum class MatchForm { Days, OneDay, Twenty };

struct PlayStampTime {
    uint8_t Day = 1;  // day of the match, 1 for the first day of play
    uint8_t Hour = 0, Minute = 0, Second = 0;
};

// What happened just before the ball being timed.
struct BallGap {
    bool NewOver = false;      // the ball starts an over: the field changes ends
    bool AfterWicket = false;  // the new batsman walks in
    bool AfterBoundary = false;
    bool AfterRebowl = false;  // a wide or no-ball is bowled again at once
};

class PlayClock {
public:
    PlayClock(MatchForm form, uint64_t seed);

    // The interval before every innings but the first.
    void StartInnings();

    // Moves on to the next ball and gives its time.
    PlayStampTime Ball(const BallGap& gap);

    // Between overs: drinks, lunch, tea, close of play.
    void EndOver();

    // The time `seconds` before the last ball (no earlier than its day's start of play).
    PlayStampTime Before(int seconds) const;

private:
    int Random(int range);  // 0 .. range-1, the same every run
    void Pause(int seconds);
    void NewDay();
    PlayStampTime At(int dayNumber, int secondOfDay) const;

    MatchForm form_;
    uint64_t state_;
    int day_ = 1;
    int second_;            // of the day, at the last ball or the end of the last pause
    int sessionStart_;      // play since the last break decides the drinks
    bool resuming_ = true;  // the next ball is the first after a start or a break
    bool lunchTaken_ = false, teaTaken_ = false;
};
