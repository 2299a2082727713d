#pragma once
#include "CricsheetData.h"

namespace stumpline {

// A kind of wicket the Laws know ("caught", "retired hurt", ...).
bool KnownDismissal(const std::string& kind);

// Why the Laws rule the wicket out on this ball (off a wide, off a no-ball, of the non-striker),
// or empty; a kind of no rule here is refused by the reader as unknown.
std::string RuledOut(const CsDelivery& d, const CsWicket& w);

// Refuses ball-by-ball data that contradicts itself, naming the ball: a batter out twice (on one
// ball or over the innings), a player out who is not in the innings, a fielder of the batting side,
// a dismissal the Laws rule out on a wide, on a no-ball or for the non-striker.
// Throws CricsheetRefusal; a match that holds together passes untouched.
void CheckCricsheetMatch(const CsMatch& match);

}  // namespace stumpline
