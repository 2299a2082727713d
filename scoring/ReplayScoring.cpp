#include <stumpline/Scoring.h>

#include "LateChanges.h"
#include "Replayer.h"
#include "ResolveEvents.h"
#include "ScoringJson.h"

namespace stumpline {

ScoredMatch ReplayScoring(const ScoringSetup& setup, std::span<const ScoringEvent> events)
{
    ScoredMatch scored;
    if (const std::string problem = ScoringSetupProblem(setup); !problem.empty()) {
        scored.Warnings.push_back({-1, problem + ": nothing is scored"});
        return scored;
    }
    std::vector<ScoringWarning> corrections;
    std::vector<EventInForce> inForce = ResolveEvents(events, corrections);
    const LateLists lists = ApplyLateChanges(setup, inForce, corrections);
    // With a name corrected, the events play as if it had been right from the start; the game
    // points into them, so they live as long as the replay.
    std::vector<ScoringEvent> corrected;
    if (!lists.Renamed.empty()) {
        corrected.reserve(inForce.size());
        for (EventInForce& e : inForce) {
            corrected.push_back(WithNamesCorrected(*e.Event, lists.Renamed));
            e.Event = &corrected.back();
        }
    }
    Replayer replayer(lists.Setup);
    for (const EventInForce& e : inForce) replayer.Play(e.Number, *e.Event);
    replayer.Finish();
    scored.Json = ScoredMatchJson(lists.Setup, replayer.Game());
    scored.State = replayer.State();
    scored.Teams = lists.Setup.Teams;
    scored.Warnings = std::move(corrections);
    scored.Warnings.insert(scored.Warnings.end(), replayer.Warnings().begin(), replayer.Warnings().end());
    return scored;
}

}  // namespace stumpline
