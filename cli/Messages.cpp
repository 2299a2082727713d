#include "Messages.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "Console.h"
#include "OutputFile.h"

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

// The length of the UTF-8 sequence that starts text[at] (shortest form, no surrogate, at most
// U+10FFFF), or 0 when none does.
std::size_t SequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(at + k) & 0xC0) != 0x80) return 0;
    const unsigned char second = byte(at + 1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)) return 0;
    if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) return 0;
    return length;
}

std::string Escape(const char* format, unsigned value)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, format, value);
    return escape;
}

// With `writing` held.
void WriteLines(const std::string& lines)
{
    if (lines.empty()) return;
    WriteText(stderr, (progressShown ? ClearLine : "") + lines);
}

}  // namespace

std::string Printable(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = SequenceLength(text, at);
        const std::size_t step = std::max<std::size_t>(length, 1);
        if (length == 0 || byte < 0x20 || byte == 0x7F)
            shown += Escape("\\x%02x", byte);
        else if (length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0)
            shown += Escape("\\u%04x", static_cast<unsigned char>(text[at + 1]));  // C1: U+0080 to U+009F
        else
            shown.append(text, at, step);
        at += step;
    }
    return shown;
}

int SayUsage(const std::string& text)
{
    std::lock_guard<std::mutex> lock(writing);
    WriteLines("stumpline: " + Printable(OneLine(text)) + "\n");
    return 2;
}

void Say(const std::string& file, const std::string& text)
{
    const std::string line = "stumpline: " + Printable(file) + ": " + Printable(OneLine(text)) + "\n";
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
    if (progressShown) WriteText(stderr, ClearLine);
    progressShown = false;
}

void Progress::Done(const std::string& input, bool written, const std::string& said)
{
    std::lock_guard<std::mutex> lock(writing);
    WriteLines(said);
    ++done_;
    if (!written) ++failed_;
    if (!progressShown) return;
    const std::string name = Printable(stumpline::Utf8Of(stumpline::PathOf(input).filename()));
    WriteText(stderr, ClearLine + ("[" + std::to_string(done_) + "/" + std::to_string(total_) + "] ") + name);
}

void Progress::OutputLost()
{
    std::lock_guard<std::mutex> lock(writing);
    failed_ = total_;
    done_ = total_;
}

void Progress::SayCounts() const
{
    SayCounts(std::to_string(done_ - failed_) + " written, " + std::to_string(failed_) + " failed");
}

void Progress::SayCounts(const std::string& words) const
{
    std::lock_guard<std::mutex> lock(writing);
    WriteText(stderr, (progressShown ? ClearLine : "") + std::to_string(total_) + " matches: " + words + "\n");
    progressShown = false;  // the counts replace the progress line
}

std::size_t Progress::Failed() const
{
    std::lock_guard<std::mutex> lock(writing);
    return failed_;
}
