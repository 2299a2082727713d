#include "OpenMatch.h"

#include <cstdint>
#include <vector>

#include "ArchiveInputs.h"
#include "FileBytes.h"
#include "Messages.h"
#include "Request.h"

using namespace stumpline;

namespace {

// The open's notices and refusal, said about `name`.
OpenedMatch Saying(const std::string& name, OpenedMatch opened)
{
    for (const Notice& notice : opened.Notices) {
        // The length warning's caption is a sentence of its own.
        const bool sentence = notice.Kind == NoticeKind::LengthUncertain;
        Say(name, notice.Caption + (sentence ? " " : ": ") + notice.Text);
    }
    if (!opened.Opened()) Say(name, RefusalMessage(opened.Result));
    return opened;
}

// True when read; else false after the message about `name`.
bool Reported(const std::string& name, const FileRead& read)
{
    switch (read.Outcome) {
    case ReadOutcome::Read: return true;
    case ReadOutcome::Missing: Say(name, NoSuchFileText); break;
    case ReadOutcome::TooLarge: Say(name, std::string(NotAMatchFileText) + ": " + TooLargeProblem(read.Length)); break;
    case ReadOutcome::Failed: Say(name, "Cannot read the match: " + read.Reason + "."); break;
    }
    return false;
}

}  // namespace

std::string MatchLabel(const Task& task)
{
    return task.Input == StdinName ? StdinLabel : task.Input;
}

bool ReadMatchBytes(const Task& task, std::vector<uint8_t>& bytes)
{
    if (task.Archive != nullptr) return ReadArchiveMatch(task, bytes);
    if (task.Input == StdinName) return Reported(StdinLabel, ReadStandardInput(bytes));
    return Reported(task.Input, ReadMatchFile(task.Input, bytes));
}

OpenedMatch OpenMatch(const Task& task)
{
    std::vector<uint8_t> bytes;
    if (!ReadMatchBytes(task, bytes)) return {};
    return OpenMatch(task, bytes);
}

OpenedMatch OpenMatch(const Task& task, const std::vector<uint8_t>& bytes)
{
    const std::string name = MatchLabel(task);
    return Saying(name, OpenMatchBytes(name, bytes));
}

OpenedMatch OpenMatchForTable(const Task& task)
{
    std::vector<uint8_t> bytes;
    if (!ReadMatchBytes(task, bytes)) return {};
    OpenedMatch opened = OpenMatchBytes(MatchLabel(task), bytes);
    if (!opened.Opened()) Say(MatchLabel(task), RefusalMessage(opened.Result));
    return opened;
}

std::string OutputBeside(const std::string& input, const std::string& ending)
{
    std::string stem = input;
    std::size_t dot = stem.rfind('.');
    if (dot != std::string::npos && stem.find_first_of("/\\", dot) == std::string::npos) stem.erase(dot);
    return stem + ending;
}
