#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "Commands.h"
#include "Console.h"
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

// What -o and - do for the commands that make an output of each match.
const char* const Outputs =
    "-o FILE names the output (- for standard output). -o NAME/ or a folder that is there names the\n"
    "folder the outputs go to (made if missing), each named after its match; with more than one\n"
    "match, or a folder, so does any other name, unless it is a file or ends as an output does\n"
    "(x.pdf): a usage error. An input - reads the match from standard input and writes to standard\n"
    "output unless -o names a file; an output that is no text is not written to a terminal unless\n"
    "-o - asks for it.\n";

std::string CommandFooter(const Command& info)
{
    const bool eachMatch = info.RunMatch != nullptr;
    return std::string("Output without -o: ") + info.Output + "\n\n" + (eachMatch ? Outputs + std::string("\n") : "") +
           "Examples:\n" + info.Examples + "\n" + ExitCodes;
}

std::string ToolFooter()
{
    std::string examples;
    for (const Command& info : Commands()) {
        const std::string lines = info.Examples;
        examples += lines.substr(0, lines.find('\n') + 1);
    }
    std::string outputs;
    std::string eachMatch;
    for (const Command& info : Commands()) {
        outputs += std::string("  ") + info.Name + ": " + info.Output + "\n";
        if (info.RunMatch != nullptr) eachMatch += (eachMatch.empty() ? "" : ", ") + std::string(info.Name);
    }
    return "Outputs without -o:\n" + outputs + "\nFor " + eachMatch + ":\n" + Outputs + "\nExamples:\n" + examples +
           "\n" + ExitCodes + "\nRun 'stumpline COMMAND --help' for the options of a command.";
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
    WriteText(stderr, "stumpline: " + Printable(text) + "\nRun '" + help + "' for more information.\n");
    return 2;
}

// The option a message of CLI11's begins with ("--jobs: ..."), and what follows it.
std::pair<std::string, std::string> OptionAndRest(const std::string& text)
{
    const std::size_t colon = text.find(": ");
    if (colon == std::string::npos) return {text, ""};
    return {text.substr(0, colon), text.substr(colon + 2)};
}

std::string LowerFirst(std::string text)
{
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// score and events given more than their one file: its help says which.
std::string OneInputOnly(const CLI::App& command)
{
    return command.get_name() + " takes one input: " + LowerFirst(command.get_option("INPUT")->get_description());
}

// What CLI11 found wrong, in the tool's words; CLI11's own where a case is none of these.
std::string InOurWords(const CLI::ParseError& error, const CLI::App& command)
{
    const std::string text = error.what();
    const std::string name = command.get_name();
    // score and events take one file: their input's help says which.
    const CLI::Option* input = command.get_option_no_throw("INPUT");
    const bool oneInput = input != nullptr && input->get_expected_max() == 1;
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
        const std::string option = text.substr(0, text.find(' '));
        if (option == "INPUT" && oneInput) return name + " needs its input: " + LowerFirst(input->get_description());
        if (option == "INPUT") return name + " needs a match: name match files, folders of them or zip archives";
        const CLI::Option* asked = command.get_option_no_throw(option);
        if (asked != nullptr) return name + " needs " + option + ": " + LowerFirst(asked->get_description());
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        const auto [option, rest] = OptionAndRest(text);
        if (rest.ends_with("missing")) return option + " needs a value";
        if (option == "INPUT" && oneInput) return OneInputOnly(command);
        if (rest.starts_with("At Most")) return option + " is given more than once: give it once";
    }
    if (dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) {
        const std::size_t cut = text.find(" excludes ");
        if (cut != std::string::npos)
            return text.substr(0, cut) + " and " + text.substr(cut + 10) + " cannot be given together: give one";
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        const std::string given = OptionAndRest(text).second;
        const std::string word = given.substr(0, given.find(' '));
        if (word.starts_with("-")) return name + " has no option \"" + word + "\"";
        return name + " does not take \"" + word + "\" here";
    }
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
        const auto [option, rest] = OptionAndRest(text);
        if (rest.starts_with("too many inputs") || rest.starts_with("Should be true/false"))
            return option + " takes no value";
    }
    return text;
}

bool KnownCommand(const std::string& word)
{
    return FindCommand(word) != nullptr;
}

// How many words CLI11 is to read: those before the first "--" after the command. After "--" every
// word is a file; but CLI11 hands the mark back from a command that has an input already, and a
// next word beginning with '-' is then taken for an option the command does not have. So the
// words after it are kept from CLI11, and added to the inputs once the rest is read.
int WordsBeforeMark(int argc, char** argv)
{
    for (int i = 2; i < argc; ++i)
        if (std::string_view(argv[i]) == "--") return i;
    return argc;
}

// "stumpline help" and "stumpline help COMMAND": the help, as --help gives it.
int Help(CLI::App& app, int argc, char** argv)
{
    if (argc == 2) {
        WriteText(stdout, app.help());
        return 0;
    }
    if (argc > 3 || !KnownCommand(argv[2]))
        return UsageError("help takes one command (" + CommandNames() + "), not \"" + argv[2] + "\"", "");
    WriteText(stdout, app.get_subcommand(argv[2])->help("stumpline"));
    return 0;
}

// --help and --version: what CLI11 prints for them, on stdout, and exit code 0.
int HelpOrVersion(const CLI::App& app, const CLI::ParseError& asked)
{
    std::ostringstream text;
    const int code = app.exit(asked, text, text);
    WriteText(stdout, text.str());
    return code;
}

}  // namespace

int ReadCommandLine(int argc, char** argv, Request& request)
{
    CLI::App app(
        "Stumpline Viewer's command-line tool: turns cricket matches, scored on the handheld or "
        "taken from Cricsheet's ball-by-ball data, into score-sheets and workbooks.",
        "stumpline");
    const std::string version = std::string("stumpline (Stumpline Viewer) ") + STUMPLINE_VERSION;
    app.set_version_flag("--version", version);
    app.require_subcommand(1);
    // On Windows CLI11 takes a word beginning with '/' for an option ("/o:x.pdf"), but there it is
    // a path from the drive's root (wine gives Unix paths so too): options are --name and -x on every
    // system. Set before the commands are added, as each takes it from here.
    app.allow_windows_style_options(false);
    const std::string first = argc > 1 ? argv[1] : "";
    // A run names its command first, and only that command's options are set up: setting up every
    // command's was more than half of reading the command line. The tool's own help has them all.
    const Command* named = FindCommand(first);
    for (const Command& info : Commands()) {
        if (named != nullptr && &info != named) continue;
        CLI::App* command = app.add_subcommand(info.Name, info.What);
        command->footer(CommandFooter(info));
        command->set_version_flag("--version", version);
        info.AddOptions(*command, request);
    }
    // Listed with the commands; `Help` below answers it before CLI11 reads the rest.
    app.add_subcommand("help", "This text; help COMMAND gives the options of a command.");
    app.footer(ToolFooter());

    // The first word must be a command; naming the word is more use than CLI11's "a subcommand is
    // required" or "arguments were not expected".
    if (first == "help") return Help(app, argc, argv);
    if (first.empty()) return UsageError("no command given (the commands are " + CommandNames() + ")", "");
    if (first[0] == '-' && first != "-h" && first != "--help" && first != "--version")
        return UsageError("unknown option \"" + first + "\" (a command comes first: " + CommandNames() + ")", "");
    if (first[0] != '-' && !KnownCommand(first))
        return UsageError("unknown command \"" + first + "\" (the commands are " + CommandNames() + ")", "");
    const int read = KnownCommand(first) ? WordsBeforeMark(argc, argv) : argc;
    const std::vector<std::string> files(argv + std::min(read + 1, argc), argv + argc);
    if (!files.empty()) app.get_subcommand(first)->get_option("INPUT")->required(false);
    try {
        app.parse(read, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return HelpOrVersion(app, error);
        if (!KnownCommand(first)) return UsageError(error.what(), "");
        return UsageError(InOurWords(error, *app.get_subcommand(first)), first);
    }
    request.Inputs.insert(request.Inputs.end(), files.begin(), files.end());
    const CLI::App& command = *app.get_subcommand(first);
    if (request.Inputs.size() > static_cast<std::size_t>(command.get_option("INPUT")->get_expected_max()))
        return UsageError(OneInputOnly(command), first);
    request.Chosen = FindCommand(first);
    const int jobs = request.Chosen->DefaultJobs;
    if (request.Jobs == 0)
        request.Jobs = jobs != 0 ? jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return CommandLineRead;
}
