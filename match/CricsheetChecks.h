#pragma once
#include "CricsheetData.h"

namespace stumpline {

// Refuses ball-by-ball data that contradicts itself, naming the ball: a batter out twice (on one
// ball or over the innings), a player out who is not in the innings, a fielder of the batting side,
// a dismissal the Laws rule out on a wide, on a no-ball or for the non-striker.
// Throws CricsheetRefusal; a match that holds together passes untouched.
void CheckCricsheetMatch(const CsMatch& match);

}  // namespace stumpline
