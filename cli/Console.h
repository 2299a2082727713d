#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Whether stderr is a terminal, where a progress line can be rewritten in place.
bool StderrIsTerminal();

// Whether stdout is a terminal, where bytes that are no text would garble the screen.
bool StdoutIsTerminal();

// Bytes to stdout, and a match from stdin, pass as they are, without line ends translated.
void BinaryStdio();

// The command line's words as UTF-8, as every path of ours is: on Windows taken from the wide
// command line, so that a name with letters outside the code page (Łódź, İmad) arrives whole.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Text for the user (a message, the help, a text output) to stdout or stderr. A Windows console
// is given it as UTF-16, so that every letter shows whatever the console's code page; a file or a
// pipe, and every stream elsewhere, gets the bytes unchanged. False when it was not all written.
bool WriteText(std::FILE* stream, std::string_view text);
