#pragma once
#include <cstdint>

// The scoring page's way into the engine: an event list (JSON lines, the set-up first) in; the
// match as Cricsheet JSON, the scorer's state and the warnings out, and the replayed match opened
// in the viewer's session, so that its score-book page is drawn as any match's is.

extern "C" {

// Replays the event list `lines` and opens the match it makes in view 0 (detail), 1 (summary) or 2
// (charts), at the page of the current innings. The page count; -1 when the list cannot be read or
// its set-up cannot be scored (StumplineScoringProblem() says why), 0 when the match has no page yet.
int32_t StumplineScore(const char* lines, int32_t view);
// As StumplineScore, for the list last read with one event `line` more: kept in the list when
// `keep` is 1, replayed only (a correction shown before it is taken) when 0. An empty line replays
// the list as it is.
int32_t StumplineScoreMore(const char* line, int32_t view, int32_t keep);
const char* StumplineScoringProblem();

// The last replay's match as Cricsheet JSON, and what the scorer sees as a JSON object: the state,
// the warnings, the figures of the batters and the bowler, this over's balls, the partnership,
// the players of both sides and who is out in this innings.
const char* StumplineScoredJson();
const char* StumplineScoredState();

// The event list a scorer would have entered for the Cricsheet match in the `length` bytes: the
// set-up with its players, for a new match of the same sides, or the whole list to go on from.
// Empty, with StumplineScoringProblem(), when the file is refused.
const char* StumplineDeriveEvents(const uint8_t* bytes, double length);
}
