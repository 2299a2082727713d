#pragma once

// Whether stderr is a terminal, where a progress line can be rewritten in place.
bool StderrIsTerminal();

// Whether stdout is a terminal, where bytes that are no text would garble the screen.
bool StdoutIsTerminal();

// Bytes to stdout, and a match from stdin, pass as they are, without line ends translated.
void BinaryStdio();
