#pragma once
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

// A match named that is not there at all (the Windows program keeps its own words for it).
constexpr const char* NoSuchFileText = "No such file.";

// The text as a terminal may be given it: a control character (C0, DEL, C1) or a byte that is not
// UTF-8 is written as an escape ("\x1b", "\u009b", "\xff"), so that a name or path in the data can
// neither move the cursor nor retitle or clear the user's terminal. Every message passes through it.
std::string Printable(std::string_view text);

// Every message names the file it is about: "stumpline: FILE: TEXT", one line each. Safe from any
// thread: a line is written whole.
void Say(const std::string& file, const std::string& text);

// A usage error found once the command line is read ("stumpline: TEXT", naming no file); 2, the
// exit code of a usage error.
int SayUsage(const std::string& text);

// While one is alive, the messages said on its thread are kept in it instead of written, so that a
// match done beside others has its lines together, written when it is done (Progress::Done).
class HeldMessages {
public:
    HeldMessages();
    ~HeldMessages();
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    const std::string& Lines() const { return lines_; }

private:
    friend void Say(const std::string& file, const std::string& text);
    std::string lines_;
    HeldMessages* outer_;
};

// "[412/681] 1384410.json", rewritten in place as matches are done, on a terminal only; a message
// clears it first, so that it stands on a line of its own. Matches may be done on any thread.
class Progress {
public:
    explicit Progress(std::size_t total);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // A match done, with the lines it said while its messages were held.
    void Done(const std::string& input, bool written, const std::string& said = std::string());

    // The one output the matches went into was not written: none of them is.
    void OutputLost();

    // "681 matches: 677 written, 4 failed", on a line of its own, terminal or not.
    void SayCounts() const;
    // The same with other words after "681 matches: ".
    void SayCounts(const std::string& words) const;
    std::size_t Failed() const;

private:
    std::size_t total_;
    std::size_t done_ = 0;
    std::size_t failed_ = 0;
};
