#pragma once
#include <string>
#include <vector>

#include "HandheldFile.h"

// A one-innings match: team 1 bats, batsmen 1 and 2 open at 11:00, bowler 1 bowls.
HandheldMatch SmallMatch();

// An innings with `batsmen` who went in and `bowlers` who each bowled `overs` overs.
HandheldInnings InningsWith(int batsmen, int bowlers, const std::string& overs);

HandheldBall Ball(int over, int bowler, int striker, int nonStriker);

// Writes the bytes to a file of the test's own and opens it as the viewer does: 1 when opened.
int LoadBytes(const std::vector<uint8_t>& bytes);
int LoadMatch(const HandheldMatch& match);

// Notices shown during the test, as "caption|text".
std::vector<std::string>& Notices();

// Fresh model and view state, notices captured; for every test that loads.
void StartClean();
