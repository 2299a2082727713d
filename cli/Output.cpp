#include "Output.h"

#include <errno.h>

#include <cstdio>
#include <cstring>

#include "Messages.h"
#include "OutputFile.h"
#include "Request.h"

namespace {

bool WriteStdout(const std::string& input, std::string_view bytes)
{
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    if (written && std::fflush(stdout) == 0) return true;
    const int error = errno;
    Say(input, std::string("Cannot write to standard output: ") + std::strerror(error != 0 ? error : EIO) + ".");
    return false;
}

}  // namespace

bool OutputIsInput(const std::string& input, const std::string& output)
{
    if (output == StdoutName || !SameFile(input, output)) return false;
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
