#include "Output.h"

#include <errno.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "Console.h"
#include "Messages.h"
#include "OutputFile.h"
#include "PrivateFolder.h"
#include "Request.h"
#include "ScratchFiles.h"

using namespace stumpline;

namespace {

namespace fs = std::filesystem;

bool WriteStdout(const std::string& input, std::string_view bytes)
{
    errno = 0;
    const bool written = WriteText(stdout, bytes);
    if (written && std::fflush(stdout) == 0) return true;
    const int error = errno;
    Say(input, std::string("Cannot write to standard output: ") + std::strerror(error != 0 ? error : EIO) + ".");
    return false;
}

}  // namespace

bool OutputIsInput(const std::string& input, const std::string& output)
{
    if (input == StdinName || output == StdoutName || !SameFile(input, output)) return false;
    Say(input, "Cannot write " + output + ": it is the match file being read.");
    return true;
}

bool Deliver(const std::string& input, const std::string& output, std::string_view bytes)
{
    if (output == StdoutName) return WriteStdout(input, bytes);
    OutputFile out;
    if (out.Open(output) && out.Write(bytes.data(), bytes.size()) && out.Commit()) return true;
    Say(input, out.FailureText());
    return false;
}

bool WriteThroughFile(const std::string& input, const std::string& output,
                      const std::function<bool(const std::string& path)>& write)
{
    if (output != StdoutName) return write(output);
    PrivateFolder folder;
    std::string reason;
    if (!folder.Make(reason)) {
        Say(input, "Cannot make a folder for the output: " + reason + ".");
        return false;
    }
    const fs::path file = folder.Path() / "output";
    if (!write(Utf8Of(file))) return false;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Deliver(input, StdoutName, bytes);
}

void RemoveLeftovers(const std::vector<std::string>& outputs)
{
    RemoveLeftoverPrivateFolders();
    std::set<std::string> folders;
    for (const std::string& output : outputs)
        if (output != StdoutName) folders.insert(Utf8Of(PathOf(output).parent_path()));
    for (const std::string& folder : folders) RemoveStalePartials(folder);
}

void RemoveLeftovers(const std::vector<Task>& tasks)
{
    std::vector<std::string> outputs;
    for (const Task& task : tasks) outputs.push_back(task.Output);
    RemoveLeftovers(outputs);
}
