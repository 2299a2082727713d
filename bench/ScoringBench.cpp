// The scorer's page replays every event after each ball: the largest multi-day match of the real
// ones at its last ball, replayed from its events and opened through both page plans, against a
// target of 3 ms; and the replay alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <stumpline/OpenMatchBytes.h>
#include <stumpline/PagePlan.h>
#include <stumpline/Scoring.h>

using namespace stumpline;
namespace fs = std::filesystem;

namespace {

// The events of the match with the most balls among those whose innings have no limit of overs.
const DerivedScoring& LargestTest()
{
    static const DerivedScoring largest = [] {
        DerivedScoring best;
        for (const char* dir : {STUMPLINE_MATCHES_DIR, STUMPLINE_CORPUS_DIR}) {
            if (!fs::is_directory(dir)) continue;
            for (const auto& entry : fs::directory_iterator(dir)) {
                if (entry.path().extension() != ".json") continue;
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                DerivedScoring derived = DeriveScoring(text.str());
                if (derived.Derived && derived.File.Setup.Overs == 0 && derived.Balls > best.Balls)
                    best = std::move(derived);
            }
        }
        return best;
    }();
    return largest;
}

void Label(benchmark::State& state, const DerivedScoring& match)
{
    const ScoringSetup& setup = match.File.Setup;
    state.SetLabel(setup.Teams[0].Name + " v " + setup.Teams[1].Name + ", " + std::to_string(match.Balls) + " balls, " +
                   std::to_string(match.File.Events.size()) + " events");
}

void ReplayAndOpenBothPlans(benchmark::State& state)
{
    const DerivedScoring& match = LargestTest();
    if (match.Balls == 0) return state.SkipWithError("no multi-day match to replay");
    for (auto _ : state) {
        const ScoredMatch scored = ReplayScoring(match.File.Setup, match.File.Events);
        const OpenedMatch opened = OpenMatchBytes("scored.json", {scored.Json.begin(), scored.Json.end()});
        if (!opened.Opened()) return state.SkipWithError(RefusalMessage(opened.Result).c_str());
        benchmark::DoNotOptimize(BuildPagePlan(*opened.Match, ViewKind::Detail));
        benchmark::DoNotOptimize(BuildPagePlan(*opened.Match, ViewKind::Summary));
    }
    Label(state, match);
}

void ReplayAlone(benchmark::State& state)
{
    const DerivedScoring& match = LargestTest();
    if (match.Balls == 0) return state.SkipWithError("no multi-day match to replay");
    for (auto _ : state) benchmark::DoNotOptimize(ReplayScoring(match.File.Setup, match.File.Events));
    Label(state, match);
}

}  // namespace

BENCHMARK(ReplayAndOpenBothPlans)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplayAlone)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
