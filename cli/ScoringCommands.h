#pragma once
#include "Request.h"

// stumpline score: a scoring's events (JSON lines) replayed to the match as Cricsheet JSON, with
// the engine's warnings said about the events file. The exit code.
int ScoreCommand(const Request& request);

// stumpline events: the events a scorer would have entered for a Cricsheet match, as JSON lines
// that `score` replays to the same innings. The exit code.
int EventsCommand(const Request& request);
