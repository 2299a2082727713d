/*
 * Turns a scoring's events into match JSON and a match back into events, one input per run. Both
 * commands take the same path: OneTask settles the names, ReadMatchBytes loads the input, the
 * engine converts it in memory, and Deliver writes the result. Output is therefore opened only
 * after the conversion has succeeded.
 */
#include "ScoringCommands.h"

#include <cstdint>
#include <string>
#include <vector>

#include "CricsheetReader.h"
#include "Messages.h"
#include "OpenMatch.h"
#include "Output.h"
#include <stumpline/Scoring.h>

using namespace stumpline;

namespace {

// The one input's task: its output is -o's, standard output without it.
Task OneTask(const Request& request)
{
    Task task;
    // Needs at least one input: front() on an empty list is undefined.
    task.Input = request.Inputs.front();
    task.Output = request.Output.empty() ? StdoutName : request.Output;
    return task;
}

std::string_view Text(const std::vector<uint8_t>& bytes)
{
    // A view, not a copy: the vector must outlive it and stay unchanged.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

int ScoreCommand(const Request& request)
{
    const Task task = OneTask(request);
    std::vector<uint8_t> bytes;
    if (OutputIsInput(task.Input, task.Output) || !ReadMatchBytes(task, bytes)) return 1;
    const ScoringFileRead read = ReadScoringFile(Text(bytes));
    if (!read.Read) {
        Say(MatchLabel(task), "Not a scoring's events: " + read.Problem);
        return 1;
    }
    const ScoredMatch scored = ReplayScoring(read.File.Setup, read.File.Events);
    // Events are numbered from 0 in the list, whose first line is the set-up.
    for (const ScoringWarning& warning : scored.Warnings)
        Say(MatchLabel(task), "line " + std::to_string(warning.Event + 2) + ": " + warning.Text);
    // Warnings leave the exit code alone: a replay that raised some still returns 0 once its JSON
    // is delivered.
    return Deliver(task.Input, task.Output, scored.Json) ? 0 : 1;
}

int EventsCommand(const Request& request)
{
    const Task task = OneTask(request);
    std::vector<uint8_t> bytes;
    if (OutputIsInput(task.Input, task.Output) || !ReadMatchBytes(task, bytes)) return 1;
    const DerivedScoring derived = DeriveScoring(Text(bytes));
    if (!derived.Derived) {
        Say(MatchLabel(task), std::string(NotABallByBallMatchText) + ": " + derived.Problem);
        return 1;
    }
    return Deliver(task.Input, task.Output, ScoringFileText(derived.File)) ? 0 : 1;
}
