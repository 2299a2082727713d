#include "ArchiveInputs.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "FileBytes.h"
#include "MatchMembers.h"
#include "Messages.h"
#include "OutputFile.h"
#include "ZipArchive.h"

using namespace stumpline;

Task MemberTask(const std::shared_ptr<const std::string>& archivePath, const std::shared_ptr<const ZipArchive>& zip,
                const ArchiveMember& member)
{
    const std::string& archive = *archivePath;
    Task task;
    task.Input = archive + "/" + member.Name;
    task.Archive = archivePath;
    task.Zip = zip;
    task.Member = member;
    if (!member.SharesDataWith.empty())
        task.Problem = "Not read: its data in the archive is also that of " + archive + "/" + member.SharesDataWith +
                       ", which is read once.";
    return task;
}

void ListArchive(const std::string& archive, MatchList& matches)
{
    const auto zip = std::make_shared<ZipArchive>();
    std::vector<ArchiveMember> members;
    std::string problem;
    const bool listed = zip->Open(archive, problem) && zip->List(members, problem);
    // The matches alone are kept, in the directory's order; one whose data is another's is not read.
    std::erase_if(members, [](const ArchiveMember& member) { return !IsMatchMemberName(member.Name); });
    std::size_t reads = 0;
    for (const ArchiveMember& member : members) reads += member.SharesDataWith.empty() ? 1 : 0;
    zip->KeepOpenFor(reads);
    matches.AddArchive(std::make_shared<const std::string>(archive), zip, std::move(members));
    if (listed) return;
    Task broken;
    broken.Input = archive;
    broken.Problem = problem;
    matches.Add(std::move(broken));
}

std::string OutputStem(const Task& match)
{
    if (match.Archive == nullptr) return match.Input;
    // The member's file name alone, so that no name in the archive leads out of the outputs' folder.
    return Utf8Of(PathOf(*match.Archive).parent_path() / PathOf(MemberFileName(match.Member.Name)));
}

std::string MatchIdOf(const Task& match)
{
    return Utf8Of(PathOf(OutputStem(match)).stem());
}

bool ReadArchiveMatch(const Task& match, std::vector<uint8_t>& bytes)
{
    std::string problem;
    if (match.Zip->Read(match.Member, MaxMatchFileBytes, bytes, problem)) return true;
    Say(match.Input,
        "Cannot take the match from the archive: " + problem + (!problem.empty() && problem.back() == '.' ? "" : "."));
    return false;
}
