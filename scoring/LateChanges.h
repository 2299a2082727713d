#pragma once
#include <map>
#include <span>
#include <string>
#include <vector>

#include <stumpline/Scoring.h>

#include "ResolveEvents.h"

namespace stumpline {

// The sides' lists as the late changes leave them. A player added joins his side's list; a name
// corrected was wrong from the start, so it is corrected wherever the list writes it, in the
// events before the change too.
struct LateLists {
    ScoringSetup Setup;                          // the set-up with the lists changed
    std::map<std::string, std::string> Renamed;  // each wrong name, to the name as corrected
};

// Applies the late changes in force in order; one that cannot apply is left out with a warning.
LateLists ApplyLateChanges(const ScoringSetup& setup, std::span<const EventInForce> events,
                           std::vector<ScoringWarning>& warnings);

// The event with every wrong name it holds corrected.
ScoringEvent WithNamesCorrected(const ScoringEvent& event, const std::map<std::string, std::string>& renamed);

}  // namespace stumpline
