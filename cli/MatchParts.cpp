#include "MatchParts.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "Messages.h"
#include "Output.h"
#include "Tasks.h"
#include "Workers.h"

using namespace stumpline;

namespace {

// A match's part of the output, kept until the parts before it are taken.
struct Part {
    bool Done = false;
    bool Made = false;
    std::string Text;
};

// A taken part's buffer goes back at once: assigning an empty string would keep the allocation,
// and every match's part would then be held until the end of the run.
void Release(std::string& text)
{
    std::string().swap(text);
}

}  // namespace

int ListMatchesFor(const Request& request, const std::string& output, std::vector<Task>& matches)
{
    bool many = false;
    if (const int failed = ListMatches(request, matches, many)) return failed;
    for (const Task& match : matches)
        if (match.Archive == nullptr && OutputIsInput(match.Input, output)) return 1;
    return 0;
}

int RunInParts(const std::vector<Task>& matches, const std::string& output, int jobs, const PartMaker& make,
               const PartTaker& take, const OutputFinisher& finish, const CountsWording& counts)
{
    std::vector<Part> parts(matches.size());
    std::mutex taking;
    std::size_t next = 0;  // the first part not taken yet
    std::atomic<bool> takeFailed{false};
    std::atomic<bool> failed{false};
    std::atomic<bool> anyMade{false};
    Progress progress(matches.size());
    // Made on up to `jobs` threads, taken in the matches' order, each as soon as those before it are.
    ForEachOnThreads(matches.size(), jobs, [&](std::size_t k) {
        if (takeFailed) return;  // the output is lost: no more parts are made for it
        HeldMessages said;
        Part part;
        part.Made = TaskDone(matches[k], [&](const Task& task) { return make(task, part.Text) ? 0 : 1; });
        part.Done = true;
        if (!part.Made) failed = true;
        if (part.Made) anyMade = true;
        std::lock_guard<std::mutex> lock(taking);
        parts[k] = std::move(part);
        for (; next < parts.size() && parts[next].Done && !takeFailed; ++next) {
            if (parts[next].Made && !take(parts[next].Text)) takeFailed = true;
            Release(parts[next].Text);
        }
        progress.Done(matches[k].Input, parts[k].Made, said.Lines());
    });
    if (!takeFailed && !anyMade)
        Say(output == StdoutName ? StdoutLabel : output, "Not written: none of its matches could be read.");
    const bool written = !takeFailed && anyMade && finish();
    const std::size_t partsFailed = progress.Failed();
    if (!written) progress.OutputLost();
    if (matches.size() > 1) counts ? progress.SayCounts(counts(partsFailed, written)) : progress.SayCounts();
    return written && !failed ? 0 : 1;
}
