#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "Console.h"

bool StderrIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

// A console, not merely a character device: _isatty says yes to NUL as well.
bool StdoutIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

void BinaryStdio()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
}
