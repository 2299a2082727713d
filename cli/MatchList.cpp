#include "MatchList.h"

#include <algorithm>
#include <utility>

#include "ArchiveInputs.h"

using namespace stumpline;

void MatchList::Add(Task task)
{
    Run run;
    run.First = size_;
    run.File = std::move(task);
    runs_.push_back(std::move(run));
    ++size_;
}

void MatchList::AddArchive(std::shared_ptr<const std::string> path, std::shared_ptr<const ZipArchive> zip,
                           std::vector<ArchiveMember> members)
{
    if (members.empty()) return;
    Run run;
    run.First = size_;
    run.Path = std::move(path);
    run.Zip = std::move(zip);
    run.Members = std::move(members);
    size_ += run.Members.size();
    runs_.push_back(std::move(run));
}

Task MatchList::At(std::size_t k) const
{
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), k,
                                        [](std::size_t place, const Run& run) { return place < run.First; });
    const Run& run = *(after - 1);
    if (run.Members.empty()) return run.File;
    return MemberTask(run.Path, run.Zip, run.Members[k - run.First]);
}
