#include "Tasks.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include "ArchiveInputs.h"
#include "Commands.h"
#include "Console.h"
#include "Messages.h"
#include "OpenMatch.h"
#include "OutputFile.h"
#include "ZipArchive.h"

using namespace stumpline;

namespace {

namespace fs = std::filesystem;

std::string LowerExtension(const fs::path& path)
{
    std::string extension = Utf8Of(path.extension());
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

bool IsMatchFile(const fs::directory_entry& entry)
{
    std::error_code error;
    if (!entry.is_regular_file(error)) return false;
    const std::string extension = LowerExtension(entry.path());
    return extension == ".pdb" || extension == ".json";
}

// A workbook named for the other kind opens in the wrong program or not at all; the name is the
// user's to choose, so it is written as asked, with a word.
void WarnOfOtherExtension(const Request& request, const std::string& output)
{
    const std::string extension = LowerExtension(PathOf(output));
    const std::string_view made = request.Chosen->Extension;
    if (made == ".xlsx" && extension == ".xls")
        Say(output, "Warning: an XLSX workbook under an .xls name (xls writes Excel 2.x); written as asked.");
    if (made == ".xls" && extension == ".xlsx")
        Say(output, "Warning: an Excel 2.x workbook under an .xlsx name (xlsx writes XLSX); written as asked.");
}

// How deep -r goes below a folder named: far below any collection of matches, and a bound on the
// folders held open at once.
constexpr int MostFolderDepth = 32;

// The match files of a folder, in the order of their names; with `recursive` those of its
// folders too, each deeper than MostFolderDepth named as a task that reports it.
bool ListFolder(const std::string& folder, bool recursive, MatchList& matches)
{
    using Walk = fs::recursive_directory_iterator;
    std::error_code error;
    std::vector<std::string> found;
    std::vector<Task> tooDeep;
    for (Walk walk(PathOf(folder), fs::directory_options::skip_permission_denied, error); !error && walk != Walk();
         walk.increment(error)) {
        if (IsMatchFile(*walk)) found.push_back(Utf8Of(walk->path()));
        const bool atTheBound = walk.depth() + 1 >= MostFolderDepth;
        std::error_code unknown;
        if (recursive && atTheBound && walk->is_directory(unknown) && !walk->is_symlink(unknown))
            tooDeep.push_back({Utf8Of(walk->path()),
                               {},
                               "Not looked into: -r goes " + std::to_string(MostFolderDepth) + " folders deep at most.",
                               {},
                               {}});
        if (!recursive || atTheBound) walk.disable_recursion_pending();
    }
    if (error) {
        Say(folder, "Cannot read the folder: " + error.message() + ".");
        return false;
    }
    std::sort(found.begin(), found.end());
    for (const std::string& match : found) matches.Add({match, {}, {}, {}, {}});
    for (Task& task : tooDeep) matches.Add(std::move(task));
    return true;
}

bool IsFolder(const std::string& path)
{
    std::error_code error;
    return fs::is_directory(PathOf(path), error);
}

// What a match's output is called, after the match: NAME.pdf; for a PNG page NAME-N.png, or the
// name every page is numbered after.
std::string OutputName(const Task& task, const Request& request)
{
    const Command& command = *request.Chosen;
    const std::string match = OutputStem(task);
    if (!command.NumberedPages || request.Page == AllPages) return OutputBeside(match, command.Extension);
    return OutputBeside(match, "-" + std::to_string(request.Page) + command.Extension);
}

// A name that is a file, or that ends as one of the tool's outputs does, names one file: the
// outputs of many matches cannot share it.
bool NamesFile(const std::string& output)
{
    std::error_code error;
    if (fs::exists(PathOf(output), error)) return !IsFolder(output);
    const std::string extension = LowerExtension(PathOf(output));
    return !extension.empty() && std::any_of(Commands().begin(), Commands().end(),
                                             [&](const Command& command) { return extension == command.Extension; });
}

// Where a match's output goes in the -o folder: named after the match.
std::string InFolder(const Request& request, const Task& match)
{
    return Utf8Of(PathOf(request.Output) / PathOf(OutputName(match, request)).filename());
}

// The folder the outputs of many matches go to, made if missing; false after the message.
bool MakeFolder(const std::string& folder)
{
    std::error_code error;
    if (fs::exists(PathOf(folder), error) && !IsFolder(folder)) {
        Say(folder, "Not a folder: with more than one match, -o names the folder for the outputs.");
        return false;
    }
    if (fs::create_directories(PathOf(folder), error) || IsFolder(folder)) return true;
    Say(folder, "Cannot make the folder for the outputs: " + error.message() + ".");
    return false;
}

// Two matches of one name (x.pdb and x.json) would write one output: the second is not run.
void RefuseSharedOutputs(std::vector<Task>& tasks)
{
    std::map<std::string, const Task*> taken;
    for (Task& task : tasks) {
        if (!task.Problem.empty()) continue;
        std::error_code error;
        fs::path place = fs::weakly_canonical(PathOf(task.Output), error);
        if (error) place = PathOf(task.Output).lexically_normal();
        auto [first, added] = taken.emplace(Utf8Of(place), &task);
        if (!added)
            task.Problem =
                "Not done: its output " + task.Output + " is also the output of " + first->second->Input + ".";
    }
}

// The matches the inputs name; `many` when there is more than one input or a folder or archive
// among them. False after the message when a folder cannot be read.
bool ListInputs(const Request& request, MatchList& matches, bool& many)
{
    many = request.Inputs.size() > 1;
    for (const std::string& input : request.Inputs) {
        if (input != StdinName && !IsFolder(input) && LooksLikeZipArchive(input)) {
            many = true;
            ListArchive(input, matches);
            continue;
        }
        if (input == StdinName || !IsFolder(input)) {
            matches.Add({input, {}, {}, {}, {}});
            continue;
        }
        many = true;
        if (!ListFolder(input, request.Recursive, matches)) return false;
    }
    return true;
}

// One match: its output is -o's file, or beside it (json, and a match from standard input: stdout).
int PlanOne(const Request& request, const Task& match, std::vector<Task>& tasks)
{
    const bool everyPage = request.Chosen->NumberedPages && request.Page == AllPages;
    if (request.Output == StdoutName && everyPage)
        return SayUsage("-o - takes one page: every page needs a file of its own");
    const bool toStdout = request.Chosen->ToStdout || match.Input == StdinName;
    if (request.Output.empty() && match.Input == StdinName && everyPage)
        return SayUsage("every page of a match from standard input needs a name to be numbered after: name it with -o");
    std::string output = request.Output;
    if (output.empty()) output = toStdout ? StdoutName : OutputName(match, request);
    if (NamesFolder(output)) {
        if (match.Input == StdinName)
            return SayUsage("a match from standard input has no name for its output in the folder " + output +
                            ": name the file with -o");
        if (!MakeFolder(output)) return 1;
        output = InFolder(request, match);
    }
    // Bytes that are no text would only garble the terminal; -o - asks for them there all the same.
    if (output == StdoutName && request.Output != StdoutName && request.Chosen->Binary && StdoutIsTerminal())
        return SayUsage(std::string(request.Chosen->Name) +
                        " writes no text, and standard output is a terminal: name the file with -o, or give -o - "
                        "to write it there all the same");
    WarnOfOtherExtension(request, output);
    tasks.push_back(match);
    tasks.back().Output = output;
    return 0;
}

// Many matches: each output beside its match, or in the -o folder, named after the match.
int PlanMany(const Request& request, const MatchList& matches, std::vector<Task>& tasks)
{
    for (std::size_t k = 0; k < matches.Size(); ++k)
        if (matches.At(k).Input == StdinName) return SayUsage("- reads one match from standard input, on its own: it cannot be one of many inputs");
    if (request.Output == StdoutName)
        return SayUsage("-o - takes one match file: name a folder for the outputs of many");
    if (request.Output.empty() && request.Chosen->ToStdout)
        return SayUsage(std::string(request.Chosen->Name) +
                        " writes one match to stdout: name a folder for the outputs of many with -o");
    if (!request.Output.empty() && !NamesFolder(request.Output) && NamesFile(request.Output))
        return SayUsage("-o " + request.Output + " names one file, but the inputs hold " +
                        std::to_string(matches.Size()) +
                        " matches, each with an output of its own: name a folder for them (a name ending in /)");
    if (!request.Output.empty() && !MakeFolder(request.Output)) return 1;
    tasks.reserve(matches.Size());
    for (std::size_t k = 0; k < matches.Size(); ++k) {
        tasks.push_back(matches.At(k));
        tasks.back().Output = request.Output.empty() ? OutputName(tasks.back(), request) : InFolder(request, tasks.back());
    }
    RefuseSharedOutputs(tasks);
    return 0;
}

}  // namespace

bool NamesFolder(const std::string& output)
{
    if (output.empty() || output == StdoutName) return false;
    const char last = output.back();
    return last == '/' || last == fs::path::preferred_separator || IsFolder(output);
}

int ListMatches(const Request& request, MatchList& matches, bool& many)
{
    if (!ListInputs(request, matches, many)) return 1;
    if (!matches.Empty()) return 0;
    Say(request.Inputs[0], "No match files (*.pdb, *.json) here.");
    return 1;
}

int PlanTasks(const Request& request, std::vector<Task>& tasks)
{
    MatchList matches;
    bool many = false;
    if (const int failed = ListMatches(request, matches, many)) return failed;
    return many ? PlanMany(request, matches, tasks) : PlanOne(request, matches.At(0), tasks);
}
