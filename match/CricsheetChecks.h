#pragma once
#include "CricsheetData.h"

namespace stumpline {

// Refuses ball-by-ball data that contradicts itself, naming the ball: a batter out twice (on one
// ball or over the innings), a player out who is not in the innings, a fielder of the batting side.
// Throws CricsheetRefusal; a match that holds together passes untouched.
void CheckCricsheetMatch(const CsMatch& match);

}  // namespace stumpline
