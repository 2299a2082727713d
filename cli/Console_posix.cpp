#include <unistd.h>

#include "Console.h"

bool StderrIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

bool StdoutIsTerminal()
{
    return isatty(STDOUT_FILENO) == 1;
}

void BinaryStdio() {}

std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    return {argv, argv + argc};
}

bool WriteText(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}
