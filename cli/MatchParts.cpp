#include "MatchParts.h"

#include <atomic>
#include <map>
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
    bool Made = false;
    std::string Text;
};

}  // namespace

int ListMatchesFor(const Request& request, const std::string& output, MatchList& matches)
{
    bool many = false;
    if (const int failed = ListMatches(request, matches, many)) return failed;
    for (std::size_t k = 0; k < matches.Size(); ++k) {
        const Task match = matches.At(k);
        if (match.Archive == nullptr && OutputIsInput(match.Input, output)) return 1;
    }
    return 0;
}

int RunInParts(const MatchList& matches, const std::string& output, int jobs, const PartMaker& make,
               const PartTaker& take, const OutputFinisher& finish, const CountsWording& counts)
{
    // Only the parts made ahead of one not made yet are held, each let go once it is taken: a
    // batch of any number of matches holds a few parts, not a place for every match.
    std::map<std::size_t, Part> waiting;
    std::mutex taking;
    std::size_t next = 0;  // the first part not taken yet
    std::atomic<bool> takeFailed{false};
    std::atomic<bool> failed{false};
    std::atomic<bool> anyMade{false};
    Progress progress(matches.Size());
    // Made on up to `jobs` threads, taken in the matches' order, each as soon as those before it are.
    ForEachOnThreads(matches.Size(), jobs, [&](std::size_t k) {
        if (takeFailed) return;  // the output is lost: no more parts are made for it
        HeldMessages said;
        Part part;
        const Task match = matches.At(k);
        part.Made = TaskDone(match, [&](const Task& task) { return make(task, part.Text) ? 0 : 1; });
        const bool made = part.Made;
        if (!made) failed = true;
        if (made) anyMade = true;
        std::lock_guard<std::mutex> lock(taking);
        waiting.emplace(k, std::move(part));
        for (auto first = waiting.begin(); first != waiting.end() && first->first == next && !takeFailed; ++next) {
            if (first->second.Made && !take(first->second.Text)) takeFailed = true;
            first = waiting.erase(first);
        }
        progress.Done(match.Input, made, said.Lines());
    });
    if (!takeFailed && !anyMade)
        Say(output == StdoutName ? StdoutLabel : output, "Not written: none of its matches could be read.");
    const bool written = !takeFailed && anyMade && finish();
    const std::size_t partsFailed = progress.Failed();
    if (!written) progress.OutputLost();
    if (matches.Size() > 1) counts ? progress.SayCounts(counts(partsFailed, written)) : progress.SayCounts();
    return written && !failed ? 0 : 1;
}
