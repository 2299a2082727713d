#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>

#include "Commands.h"
#include "Messages.h"
#include <stumpline/version.h>

using namespace stumpline;

namespace {

const char* const ExitCodes =
    "Exit codes:\n"
    "  0  every output was written\n"
    "  1  a match could not be read or an output could not be written (the rest are still done)\n"
    "  2  a usage error: the bad command, option or value is named\n"
    "  130, 143, 129  stopped by SIGINT (Ctrl+C, on Windows Ctrl+Break too), SIGTERM or SIGHUP; its\n"
    "     partial files are removed\n";

// Said once for every command: what -o and - do, whatever the output.
const char* const Outputs =
    "-o FILE names the output (- for standard output); with more than one match, or a folder, -o\n"
    "names the folder the outputs go to, each named after its match. An input - reads the match\n"
    "from standard input and writes to standard output unless -o names a file.\n";

std::string CommandFooter(const Command& info)
{
    return std::string("Output without -o: ") + info.Output + "\n\n" + Outputs + "\nExamples:\n" + info.Examples +
           "\n" + ExitCodes;
}

std::string ToolFooter()
{
    std::string examples;
    for (const Command& info : Commands()) {
        const std::string lines = info.Examples;
        examples += lines.substr(0, lines.find('\n') + 1);
    }
    std::string outputs;
    for (const Command& info : Commands()) outputs += std::string("  ") + info.Name + ": " + info.Output + "\n";
    return "Outputs without -o:\n" + outputs + "\n" + Outputs + "\nExamples:\n" + examples + "\n" + ExitCodes +
           "\nRun 'stumpline COMMAND --help' for the options of a command.";
}

std::string CommandNames()
{
    std::string names;
    for (const Command& command : Commands()) names += (names.empty() ? "" : ", ") + std::string(command.Name);
    return names;
}

// The error, and where to read more: the command's own help when a command was named.
int UsageError(const std::string& text, const std::string& command)
{
    const std::string help = command.empty() ? "stumpline --help" : "stumpline " + command + " --help";
    std::fprintf(stderr, "stumpline: %s\nRun '%s' for more information.\n", Printable(text).c_str(), help.c_str());
    return 2;
}

bool KnownCommand(const std::string& word)
{
    return FindCommand(word) != nullptr;
}

// "stumpline help" and "stumpline help COMMAND": the help, as --help gives it.
int Help(CLI::App& app, int argc, char** argv)
{
    if (argc == 2) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    }
    if (argc > 3 || !KnownCommand(argv[2]))
        return UsageError("help takes one command (" + CommandNames() + "), not \"" + argv[2] + "\"", "");
    std::fputs(app.get_subcommand(argv[2])->help("stumpline").c_str(), stdout);
    return 0;
}

}  // namespace

int ReadCommandLine(int argc, char** argv, Request& request)
{
    CLI::App app(
        "Stumpline Viewer's command-line tool: turns cricket matches, scored on the handheld or "
        "taken from Cricsheet's ball-by-ball data, into score-sheets and workbooks.",
        "stumpline");
    app.set_version_flag("--version", std::string("stumpline (Stumpline Viewer) ") + STUMPLINE_VERSION);
    app.require_subcommand(1);
    for (const Command& info : Commands()) {
        CLI::App* command = app.add_subcommand(info.Name, info.What);
        command->footer(CommandFooter(info));
        info.AddOptions(*command, request);
    }
    // Listed with the commands; `Help` below answers it before CLI11 reads the rest.
    app.add_subcommand("help", "This text; help COMMAND gives the options of a command.");
    app.footer(ToolFooter());

    // The first word must be a command; naming the word is more use than CLI11's "a subcommand is
    // required" or "arguments were not expected".
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "help") return Help(app, argc, argv);
    if (first.empty()) return UsageError("no command given (the commands are " + CommandNames() + ")", "");
    if (first[0] == '-' && first != "-h" && first != "--help" && first != "--version")
        return UsageError("unknown option \"" + first + "\" (a command comes first: " + CommandNames() + ")", "");
    if (first[0] != '-' && !KnownCommand(first))
        return UsageError("unknown command \"" + first + "\" (the commands are " + CommandNames() + ")", "");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return app.exit(error);  // --help, --version: stdout, exit 0
        return UsageError(error.what(), KnownCommand(first) ? first : "");
    }
    request.Chosen = FindCommand(first);
    const int jobs = request.Chosen->DefaultJobs;
    if (request.Jobs == 0) request.Jobs = jobs != 0 ? jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return CommandLineRead;
}
