#pragma once
#include <stdexcept>

#include "HandheldFile.h"
#include <stumpline/MatchData.h>

// The match (as the ball-by-ball reader left it) as the handheld would have stored
// it: match details cut to its fields, both team sheets, the innings with invented times of
// play, which the handheld needs to mark who batted. Throws std::runtime_error when the match
// has no room in the handheld's file.
HandheldMatch ConvertMatch(const stumpline::MatchData& m);
