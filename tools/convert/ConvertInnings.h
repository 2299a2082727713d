#pragma once
#include "Cricsheet.h"
#include "HandheldFile.h"
#include "MatchDetails.h"
#include "PlayClock.h"

struct InningsSides {
    const TeamSheet& Batting;
    const TeamSheet& Fielding;
    bool TeamOneBats = true;
};

// One innings as the handheld would have recorded it ball by ball: the ball records with their
// times, the batting and bowling fields that agree with them, and the innings header.
// Throws std::runtime_error when the innings does not fit the handheld's tables.
HandheldInnings ConvertInnings(const CsInnings& innings, const InningsSides& sides, int ballsPerOver, PlayClock& clock);
