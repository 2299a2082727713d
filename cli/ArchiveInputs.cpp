#include "ArchiveInputs.h"

#include <cctype>
#include <filesystem>
#include <memory>

#include "FileBytes.h"
#include "Messages.h"
#include "ZipArchive.h"

using namespace stumpline;

namespace {

namespace fs = std::filesystem;

// The last part of a member's name, whichever separator the archive's maker used; a drive's
// colon ("C:x.json") separates too, so that no name leads out of the folder of the outputs.
std::string FileNameOf(const std::string& name)
{
    const std::size_t slash = name.find_last_of("/\\:");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool IsMatchName(const std::string& name)
{
    std::string file = FileNameOf(name);
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto endsWith = [&file](const std::string& ending) {
        return file.size() > ending.size() && file.compare(file.size() - ending.size(), ending.size(), ending) == 0;
    };
    return endsWith(".json") || endsWith(".pdb");
}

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

}  // namespace

void ListArchive(const std::string& archive, std::vector<Task>& matches)
{
    const auto zip = std::make_shared<ZipArchive>();
    std::vector<ArchiveMember> members;
    std::string problem;
    const bool listed = zip->Open(archive, problem) && zip->List(members, problem);
    // An archive of all of Cricsheet's matches lists some 20,000: the list takes no more than it
    // holds, and its matches share the archive's name.
    matches.reserve(matches.size() + members.size() + 1);
    const auto shared = std::make_shared<const std::string>(archive);
    std::size_t reads = 0;
    for (const ArchiveMember& member : members)
        if (IsMatchName(member.Name)) {
            matches.push_back(MemberTask(shared, zip, member));
            reads += matches.back().Problem.empty() ? 1 : 0;
        }
    zip->KeepOpenFor(reads);
    if (listed) return;
    Task broken;
    broken.Input = archive;
    broken.Problem = problem;
    matches.push_back(broken);
}

std::string OutputStem(const Task& match)
{
    if (match.Archive == nullptr) return match.Input;
    return (fs::path(*match.Archive).parent_path() / FileNameOf(match.Member.Name)).string();
}

std::string MatchIdOf(const Task& match)
{
    return fs::path(OutputStem(match)).stem().string();
}

bool ReadArchiveMatch(const Task& match, std::vector<uint8_t>& bytes)
{
    std::string problem;
    if (match.Zip->Read(match.Member, MaxMatchFileBytes, bytes, problem)) return true;
    Say(match.Input,
        "Cannot take the match from the archive: " + problem + (!problem.empty() && problem.back() == '.' ? "" : "."));
    return false;
}
