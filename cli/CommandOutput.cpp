#include "CommandOutput.h"

#include <errno.h>

#include <cstdio>
#include <cstring>

#include "OutputFile.h"

bool OutputIsInput(const std::string& input, const std::string& output)
{
    if (!SameFile(input, output)) return false;
    std::fprintf(stderr, "Cannot write %s: it is the match file being read.\n", output.c_str());
    return true;
}

bool WriteOutputFile(const std::string& path, std::string_view text)
{
    OutputFile out;
    if (out.Open(path) && out.Write(text.data(), text.size()) && out.Commit()) return true;
    std::fprintf(stderr, "%s\n", out.FailureText().c_str());
    return false;
}

bool WriteStdout(std::string_view text)
{
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (written && std::fflush(stdout) == 0) return true;
    const int error = errno;
    std::fprintf(stderr, "Cannot write to standard output: %s.\n", std::strerror(error != 0 ? error : EIO));
    return false;
}
