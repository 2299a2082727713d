#pragma once
#include <span>
#include <vector>

#include <stumpline/Scoring.h>

namespace stumpline {

// An event in force after the undos and replaces: the place in the list it holds and what holds it.
struct EventInForce {
    int Number = 0;
    const ScoringEvent* Event = nullptr;
};

// Applies every undo and replace to the places they name, in the order they were entered: an undo
// empties a place, a replace fills it anew, and an undo of either puts back what it changed.
// An undo or replace naming no earlier event is left out with a warning.
std::vector<EventInForce> ResolveEvents(std::span<const ScoringEvent> events, std::vector<ScoringWarning>& warnings);

}  // namespace stumpline
