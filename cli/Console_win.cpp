#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

#include <cstdio>

#include "Console.h"
#include "WideText_win.h"

// A console that acts on the progress line's cursor codes: a console of Windows before 10 would
// print them as they are, so there the lines are not rewritten.
bool StderrIsTerminal()
{
    const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode) == 0) return false;
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
           SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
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

std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr) return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(stumpline::Narrowed(words[i]));
    LocalFree(words);
    return arguments;
}

bool WriteText(std::FILE* stream, std::string_view text)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode) == 0) return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
    // Whatever the stream still holds goes first, so that the lines stay in their order.
    std::fflush(stream);
    const std::wstring wide = stumpline::Widened(text);
    DWORD written = 0;
    const auto units = static_cast<DWORD>(wide.size());
    return WriteConsoleW(handle, wide.data(), units, &written, nullptr) != 0 && written == units;
}
