// Opening the largest match the viewer holds: four innings of 3000 balls, fifteen batsmen and
// bowlers each, then planning both views.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "HandheldFile.h"
#include "LoadDatabase.h"
#include "MatchData.h"
#include "PagePlan.h"
#include "ViewState.h"

namespace {

std::string Numbered(std::string text, int n)
{
    return text += std::to_string(n);
}

HandheldMatch MaximalMatch()
{
    HandheldMatch match;
    for (int k = 1; k <= 12; ++k) match.MatchInfo[k] = Numbered("Match detail ", k);
    for (int n = 1; n <= 15; ++n) {
        match.TeamSheet1[n] = Numbered("Home player ", n);
        match.TeamSheet2[n] = Numbered("Away player ", n);
    }
    for (int i = 1; i <= 4; ++i) {
        match.InningsPresent[i] = "1";
        HandheldInnings& inn = match.Innings[i];
        inn.Header[1] = i % 2 ? "1" : "2";
        inn.Header[9] = "500";
        for (int p = 1; p <= 15; ++p) {
            inn.BatPlayerNo[p] = std::to_string(p);
            inn.BatTimeIn[p] = {11, 0};
            inn.BowlPlayerNo[p] = std::to_string(p);
            inn.BowlOvers[p] = "33";
        }
        for (int k = 0; k < 3000; ++k) {
            HandheldBall ball;
            ball.Over = static_cast<uint16_t>(k / 6 + 1);
            ball.Bowler = static_cast<uint8_t>(ball.Over % 15 + 1);
            ball.Striker = static_cast<uint8_t>(k % 15 + 1);
            ball.NonStriker = static_cast<uint8_t>((k + 1) % 15 + 1);
            ball.Day = static_cast<uint8_t>(1 + k / 1000);
            ball.Hour = static_cast<uint8_t>(10 + (k % 1000) / 120);
            ball.Minute = static_cast<uint8_t>((k % 120) / 2);
            ball.Second = static_cast<uint8_t>(k % 2 * 30);
            ball.RunsOffBat = static_cast<uint8_t>(k % 7);
            ball.ExtraType = static_cast<uint8_t>(k % 11 == 0 ? 1 + k % 4 : 0);
            ball.ExtraRuns = ball.ExtraType ? 1 : 0;
            inn.AddBall(ball);
        }
    }
    return match;
}

// Opens the match the way the Open command does: read, then plan the view that is showing.
void LoadAndPlan(benchmark::State& state, bool summary)
{
    const std::string path = "maximal-match-bench.pdb";
    SaveHandheldFile(path, WriteHandheldFile(MaximalMatch()));
    ResetMatch();
    ResetView();
    Match().DatabasePath = path;
    View.SummaryView = summary ? -1 : 0;
    for (auto _ : state) {
        if (LoadDatabase() != 1) state.SkipWithError("the match did not load");
        BuildPagePlan();
        benchmark::DoNotOptimize(View.PageCount);
    }
    std::remove(path.c_str());
}

}  // namespace

BENCHMARK_CAPTURE(LoadAndPlan, detail, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadAndPlan, summary, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
