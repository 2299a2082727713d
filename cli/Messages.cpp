#include "Messages.h"

#include <cstdio>
#include <filesystem>

#include "Console.h"

namespace {

// One writer to stderr at a time, so that a line is never split by another thread's.
std::mutex writing;

// A progress line stands on the terminal: a message must wipe it before it is written.
bool progressShown = false;

// Where this thread's messages are kept, if anywhere.
thread_local HeldMessages* held = nullptr;

const char* const ClearLine = "\r\033[K";

// The handheld's notices break their lines with "\n\r"; a terminal wants one line per message.
std::string OneLine(const std::string& text)
{
    std::string line;
    for (char c : text) {
        const bool lineBreak = c == '\n' || c == '\r';
        if (!lineBreak)
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// With `writing` held.
void WriteLines(const std::string& lines)
{
    if (lines.empty()) return;
    std::fprintf(stderr, "%s%s", progressShown ? ClearLine : "", lines.c_str());
}

}  // namespace

void Say(const std::string& file, const std::string& text)
{
    const std::string line = "stumpline: " + file + ": " + OneLine(text) + "\n";
    if (held) {
        held->lines_ += line;
        return;
    }
    std::lock_guard<std::mutex> lock(writing);
    WriteLines(line);
}

HeldMessages::HeldMessages() : outer_(held)
{
    held = this;
}

HeldMessages::~HeldMessages()
{
    held = outer_;
}

Progress::Progress(std::size_t total) : total_(total)
{
    std::lock_guard<std::mutex> lock(writing);
    progressShown = total > 1 && StderrIsTerminal();
}

Progress::~Progress()
{
    std::lock_guard<std::mutex> lock(writing);
    if (progressShown) std::fputs(ClearLine, stderr);
    progressShown = false;
}

void Progress::Done(const std::string& input, bool written, const std::string& said)
{
    std::lock_guard<std::mutex> lock(writing);
    WriteLines(said);
    ++done_;
    if (!written) ++failed_;
    if (!progressShown) return;
    const std::string name = std::filesystem::path(input).filename().string();
    std::fprintf(stderr, "%s[%zu/%zu] %s", ClearLine, done_, total_, name.c_str());
    std::fflush(stderr);
}

void Progress::SayCounts() const
{
    std::lock_guard<std::mutex> lock(writing);
    std::fprintf(stderr, "%s%zu matches: %zu written, %zu failed\n", progressShown ? ClearLine : "", total_,
                 done_ - failed_, failed_);
    progressShown = false;  // the counts replace the progress line
}
