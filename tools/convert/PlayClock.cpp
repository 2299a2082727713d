/*
 * Keeps one running second of the day and moves it forward ball by ball and break by break. A
 * caller reports the end of an over with EndOver before asking Ball for the next time, and Before
 * then looks back from that ball. Each break sets resuming_, so the ball after it falls exactly
 * when play restarts.
 */
#include "PlayClock.h"

namespace {

constexpr int Minute = 60;
constexpr int Hour = 3600;

int StartOfPlay(MatchForm form)
{
    return form == MatchForm::Twenty ? 18 * Hour + 30 * Minute : 10 * Hour + 30 * Minute;
}

// Days: lunch, tea and close of play by the clock, taken at the end of the over in progress.
constexpr int LunchAt = 12 * Hour + 30 * Minute, LunchLength = 40 * Minute;
constexpr int TeaAt = 15 * Hour + 10 * Minute, TeaLength = 20 * Minute;
constexpr int CloseAt = 17 * Hour + 30 * Minute;

int InningsInterval(MatchForm form)
{
    switch (form) {
    case MatchForm::Days: return 10 * Minute;
    case MatchForm::OneDay: return 40 * Minute;
    case MatchForm::Twenty: return 20 * Minute;
    }
    return 0;
}

// Drinks about an hour into a session; a T20 has its time-out after 40 minutes of an innings.
int DrinksAfter(MatchForm form)
{
    return form == MatchForm::Twenty ? 40 * Minute : 60 * Minute;
}
int DrinksLength(MatchForm form)
{
    return form == MatchForm::Twenty ? 150 : 5 * Minute;
}

}  // namespace

// sessionStart_ may copy second_ because second_ is declared first and so is initialised first.
PlayClock::PlayClock(MatchForm form, uint64_t seed)
    : form_(form), state_(seed), second_(StartOfPlay(form)), sessionStart_(second_)
{
}

int PlayClock::Random(int range)
{
    // The state wraps modulo 2^64 by design. The top 31 bits are used because the low bits of such
    // a generator repeat quickly.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state_ >> 33) % static_cast<uint64_t>(range));
}

void PlayClock::Pause(int seconds)
{
    second_ += seconds;
    sessionStart_ = second_;
    resuming_ = true;
}

void PlayClock::NewDay()
{
    ++day_;
    second_ = StartOfPlay(form_);
    sessionStart_ = second_;
    resuming_ = true;
    lunchTaken_ = teaTaken_ = false;
}

void PlayClock::StartInnings()
{
    Pause(InningsInterval(form_));
    // An innings ending at 17:25 would resume at 17:35, past close, so it starts next morning
    // instead.
    if (form_ == MatchForm::Days && second_ >= CloseAt) NewDay();
}

PlayStampTime PlayClock::Ball(const BallGap& gap)
{
    if (resuming_) {
        resuming_ = false;
        return At(day_, second_);
    }
    // The parts add up: after a wicket within an over the gap is 30..43 plus 90..150, so 120..193
    // seconds.
    int seconds = gap.AfterRebowl ? 25 + Random(10) : 30 + Random(14);
    if (gap.NewOver) seconds += 30 + Random(31);
    if (gap.AfterWicket) seconds += 90 + Random(61);
    if (gap.AfterBoundary) seconds += 10;
    second_ += seconds;
    return At(day_, second_);
}

void PlayClock::EndOver()
{
    if (form_ == MatchForm::Days) {
        // Close is tested first so that no lunch or tea is taken after it. Each branch returns,
        // which allows one break per over end.
        if (second_ >= CloseAt) {
            NewDay();
            return;
        }
        if (!lunchTaken_ && second_ >= LunchAt) {
            lunchTaken_ = true;
            Pause(LunchLength);
            return;
        }
        if (!teaTaken_ && second_ >= TeaAt) {
            teaTaken_ = true;
            Pause(TeaLength);
            return;
        }
    }
    // Pause restarts the session, so the next drinks are counted from the end of this break.
    if (second_ - sessionStart_ >= DrinksAfter(form_)) Pause(DrinksLength(form_));
}

PlayStampTime PlayClock::Before(int seconds) const
{
    int second = second_ - seconds;
    return At(day_, second < StartOfPlay(form_) ? StartOfPlay(form_) : second);
}

PlayStampTime PlayClock::At(int dayNumber, int secondOfDay) const
{
    PlayStampTime t;
    t.Day = static_cast<uint8_t>(dayNumber);
    t.Hour = static_cast<uint8_t>(secondOfDay / Hour % 24);
    t.Minute = static_cast<uint8_t>(secondOfDay / Minute % 60);
    t.Second = static_cast<uint8_t>(secondOfDay % 60);
    return t;
}
