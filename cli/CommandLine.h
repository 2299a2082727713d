#pragma once
#include "Request.h"

// The value of `ReadCommandLine` when the command line asks for work to be done.
constexpr int CommandLineRead = -1;

// Reads the command line into `request`. CommandLineRead when there is work to do; otherwise the
// exit code: 0 after the help or the version on stdout, 2 after naming a usage error on stderr.
int ReadCommandLine(int argc, char** argv, Request& request);
