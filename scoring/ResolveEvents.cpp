/*
 * Works out which events stand once the undos and replaces have been applied. Each plain event
 * holds the place of its own number; corrections are taken in order, and each changes one place
 * and notes what it found there, so that it can itself be undone. The result keeps the order of
 * the places and points into the caller's events, which must outlive it.
 */
#include "ResolveEvents.h"

namespace stumpline {

namespace {

// What one undo or replace did: the place it changed, what was there before and after.
struct Change {
    // Stays -1 for a plain event and for a correction that was left out.
    int Place = -1;
    const ScoringEvent* Before = nullptr;
    const ScoringEvent* After = nullptr;
};

bool IsCorrection(const ScoringEvent& event)
{
    return event.Kind == ScoringEventKind::Undo || event.Kind == ScoringEventKind::Replace;
}

}  // namespace

std::vector<EventInForce> ResolveEvents(std::span<const ScoringEvent> events, std::vector<ScoringWarning>& warnings)
{
    const int count = static_cast<int>(events.size());
    std::vector<const ScoringEvent*> places(events.size(), nullptr);
    std::vector<Change> changes(events.size());
    for (int k = 0; k < count; ++k) {
        const ScoringEvent& event = events[k];
        if (!IsCorrection(event)) {
            places[k] = &event;
            continue;
        }
        const int of = event.Of;
        if (of < 0 || of >= k) {
            warnings.push_back({k, "an undo or replace names no earlier event: the event is left out"});
            continue;
        }
        const bool replace = event.Kind == ScoringEventKind::Replace;
        if (replace && (event.With.size() != 1 || IsCorrection(event.With[0]))) {
            warnings.push_back({k, "a replace holds one event that is no undo or replace: the event is left out"});
            continue;
        }
        // The place the named event stands for: its own, or the one it changed.
        const int place = IsCorrection(events[of]) ? changes[of].Place : of;
        if (place < 0 || (replace && events[of].Kind == ScoringEventKind::Undo)) {
            warnings.push_back({k, "the event named cannot be replaced: the event is left out"});
            continue;
        }
        // Null empties the place, as when a plain event is undone. If event 3 replaced event 2 and
        // event 4 undoes 3, place 2 gets back what 3 found there.
        const ScoringEvent* after = nullptr;
        if (replace)
            after = &event.With[0];
        else if (IsCorrection(events[of]))
            after = changes[of].Before;
        changes[k] = {place, places[place], after};
        places[place] = after;
    }
    std::vector<EventInForce> inForce;
    for (int k = 0; k < count; ++k)
        if (places[k]) inForce.push_back({k, places[k]});
    return inForce;
}

}  // namespace stumpline
