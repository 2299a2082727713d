#include <stumpline/Scoring.h>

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
    const std::vector<EventInForce> inForce = ResolveEvents(events, corrections);
    Replayer replayer(setup);
    for (const EventInForce& e : inForce) replayer.Play(e.Number, *e.Event);
    replayer.Finish();
    scored.Json = ScoredMatchJson(setup, replayer.Game());
    scored.State = replayer.State();
    scored.Warnings = std::move(corrections);
    scored.Warnings.insert(scored.Warnings.end(), replayer.Warnings().begin(), replayer.Warnings().end());
    return scored;
}

}  // namespace stumpline
