#pragma once
#include <string>

#include "HandheldFile.h"

// Matches the tests and the benchmarks are tried on, built as the handheld stores them.

// A one-innings match: team 1 bats, batsmen 1 and 2 open at 11:00, bowler 1 bowls.
HandheldMatch SmallMatch();

// An innings with `batsmen` who went in and `bowlers` who each bowled `overs` overs.
HandheldInnings InningsWith(int batsmen, int bowlers, const std::string& overs);

HandheldBall Ball(int over, int bowler, int striker, int nonStriker);

// Innings 1 needs two detail pages (11 batsmen and 11 bowlers), innings 2 one: three pages in
// the detail view, one in the summary view. Each innings has four overs of balls.
HandheldMatch ThreePageMatch();

// Four innings: five pages in the detail view (innings 1 on two), two in the summary view. The
// scorer's name shows in every page's header; Meadow's opener has an accented name.
HandheldMatch FivePageMatch(const std::string& scorer);
