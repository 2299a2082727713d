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
