#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "Console.h"

bool StderrIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

void BinaryStdout()
{
    _setmode(_fileno(stdout), _O_BINARY);
}
