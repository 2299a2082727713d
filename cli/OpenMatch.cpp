#include "OpenMatch.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "ArchiveInputs.h"
#include "FileBytes.h"
#include "Messages.h"
#include "OpenMatchFile.h"
#include "PrivateFolder.h"
#include "Request.h"

using namespace stumpline;

namespace {

namespace fs = std::filesystem;

// The open's notices and refusal, said about `name`.
OpenedMatch Saying(const std::string& name, OpenedMatch opened)
{
    for (const Notice& notice : opened.Notices) {
        const bool sentence = !notice.Caption.empty() && notice.Caption.back() == '.';
        Say(name, notice.Caption + (sentence ? " " : ": ") + notice.Text);
    }
    if (!opened.Opened()) Say(name, RefusalMessage(opened.Result));
    return opened;
}

// No open: the file could not be had, and the message is said.
OpenedMatch NotOpened()
{
    return {};
}

// The match is opened from a file like any other: standard input is copied into a new folder of
// the user's own first, and the folder removed once the match is read.
OpenedMatch OpenStdin()
{
    std::string reason;
    PrivateFolder folder;
    if (!folder.Make(reason)) {
        Say(StdinLabel, "Cannot make a folder for the match: " + reason + ".");
        return NotOpened();
    }
    const fs::path file = folder.Path() / "match";
    bool copied = false;
    {
        // A byte beyond the largest match file is enough for the open to refuse it as too large;
        // the rest of an endless stream is not copied.
        std::ofstream out(file, std::ios::binary);
        char buffer[65536];
        int64_t total = 0;
        std::size_t got = 0;
        while (out && total <= MaxMatchFileBytes && (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
            out.write(buffer, static_cast<std::streamsize>(got));
            total += static_cast<int64_t>(got);
        }
        copied = out && !std::ferror(stdin);
        out.close();
        copied = copied && !out.fail();
    }
    OpenedMatch opened;
    if (!copied)
        Say(StdinLabel, "Cannot read the match from standard input.");
    else
        opened = OpenMatchAs(file.string(), StdinLabel);
    return opened;
}

}  // namespace

OpenedMatch OpenMatchAs(const std::string& path, const std::string& name)
{
    // Only a name that leads nowhere is missing; one the system cannot look at is the open's to refuse.
    std::error_code error;
    if (!fs::exists(path, error) && !error) {
        Say(name, NoSuchFileText);
        return NotOpened();
    }
    return Saying(name, OpenMatchFile(path));
}

bool ReadMatchBytes(const Task& task, std::vector<uint8_t>& bytes)
{
    if (!task.Archive.empty()) return ReadArchiveMatch(task, bytes);
    if (!NormalFileExists(task.Input)) {
        Say(task.Input, NoSuchFileText);
        return false;
    }
    if (ReadWholeFile(task.Input, bytes)) return true;
    Say(task.Input, NotAMatchText);
    return false;
}

OpenedMatch OpenMatch(const Task& task)
{
    if (task.Archive.empty()) return OpenMatch(task.Input);
    std::vector<uint8_t> bytes;
    if (!ReadArchiveMatch(task, bytes)) return NotOpened();
    return OpenMatch(task, bytes);
}

OpenedMatch OpenMatch(const Task& task, const std::vector<uint8_t>& bytes)
{
    return Saying(task.Input, OpenMatchBytes(task.Input, bytes));
}

OpenedMatch OpenMatch(const std::string& path)
{
    if (path == StdinName) return OpenStdin();
    return OpenMatchAs(path, path);
}

std::string OutputBeside(const std::string& input, const std::string& ending)
{
    std::string stem = input;
    std::size_t dot = stem.rfind('.');
    if (dot != std::string::npos && stem.find_first_of("/\\", dot) == std::string::npos) stem.erase(dot);
    return stem + ending;
}
