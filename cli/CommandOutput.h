#pragma once
#include <string>
#include <string_view>

// True, after saying so on stderr, when `output` is the match file `input` itself (by any of its
// names): writing it would destroy the match before it is read again.
bool OutputIsInput(const std::string& input, const std::string& output);

// The whole text to the named file through OutputFile; false after the message on stderr.
bool WriteOutputFile(const std::string& path, std::string_view text);

// The whole text to stdout, the write and the final flush checked; false after the message on
// stderr (a full disk behind a redirection, a closed stdout).
bool WriteStdout(std::string_view text);
