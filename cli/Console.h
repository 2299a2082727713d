#pragma once
#include <string>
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
