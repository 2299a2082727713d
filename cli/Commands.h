#pragma once
#include <span>
#include <string_view>

#include "Request.h"

namespace CLI {
class App;
}

// One command of the tool, all of it in its row: a new output is a row in Commands.cpp and its
// writer.
struct Command {
    const char* Name;
    const char* What;      // its line in the tool's help
    const char* Output;    // where the output goes without -o
    const char* Examples;  // a few lines, each "  stumpline ..."
    // The ending of each match's output, named after its match (".pdf"); empty for a command that
    // makes one output of all the matches given.
    const char* Extension;
    // Everything its line takes: its inputs, -o and its own options, and nothing it does not take.
    void (*AddOptions)(CLI::App& command, Request& request);
    // A command with an extension makes each match's output (the exit code); the others make
    // their one output of every match in one run (the exit code).
    int (*RunMatch)(const Task& task, const Request& request);
    int (*RunAll)(const Request& request);
    bool Binary = false;         // its output is no text: not written to a terminal unless -o - says so
    bool ToStdout = false;       // one match's output goes to stdout without -o
    bool NumberedPages = false;  // NAME-N: one page, or every page with --page all
    bool Draws = false;          // the batch loads the fonts before its threads start
    int DefaultJobs = 0;         // matches done at once without -j; 0 for the number of cores
};

// Every command, in the order the help lists them.
std::span<const Command> Commands();

// The command of that name; null when there is none.
const Command* FindCommand(std::string_view name);
