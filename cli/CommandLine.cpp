#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>

#include "Messages.h"
#include "SeasonCommand.h"
#include <stumpline/version.h>

using namespace stumpline;

namespace {

struct CommandInfo {
    const char* Name;
    OutputKind Kind;
    const char* What;
    const char* Output;    // where the output goes without -o
    const char* Examples;  // a few lines, each "  stumpline ..."
};

const CommandInfo Commands[] = {
    {"json", OutputKind::Json, "The loaded match as JSON, keyed by the model's own names (stdout without -o).",
     "standard output; with many matches -o names the folder for NAME.json each",
     "  stumpline json 1384410.json\n"
     "  stumpline json t20s_json/ -o loaded/\n"},
#ifndef _WIN32  // pages are drawn with cairo
    {"pdf", OutputKind::Pdf, "Every page of the detail (or summary) score-sheet, or of the charts, A4 portrait.",
     "NAME.pdf beside each match",
     "  stumpline pdf 1384410.json                     # 1384410.pdf beside it\n"
     "  stumpline pdf --summary t20s_json/ -o sheets/  # sheets/NAME.pdf each\n"
     "  stumpline pdf - -o out.pdf < 1384410.json      # the match from standard input\n"},
    {"png", OutputKind::Png, "One page of the score-sheet, or every page, as an image.",
     "NAME-1.png beside each match (page 1); with --page all NAME-1.png, NAME-2.png, ...",
     "  stumpline png 1384410.json                     # page 1 as 1384410-1.png\n"
     "  stumpline png 1384410.json --page all --dpi 100\n"
     "  stumpline png --charts 1384410.json --page 2 -o - > charts.png\n"},
#endif
    {"xls", OutputKind::Xls, "The match as an Excel 2.x workbook.", "NAME.xls beside each match",
     "  stumpline xls 1384410.json                     # 1384410.xls beside it\n"
     "  stumpline xls -r all_json/ -o workbooks/\n"},
    {"xlsx", OutputKind::Xlsx, "The match as an XLSX workbook: the score-card, tables of every ball, charts.",
     "NAME.xlsx beside each match",
     "  stumpline xlsx 1384410.json                    # 1384410.xlsx beside it\n"
     "  stumpline xlsx 1384410.json -o - > match.xlsx\n"},
    {"csv", OutputKind::Csv, "Every ball of every match given, one row each, in one CSV file (stdout without -o).",
     "standard output",
     "  stumpline csv t20s_json.zip -o balls.csv       # every ball of every match in the zip\n"
     "  stumpline csv 1384410.json 1384429.json > balls.csv\n"},
    {"season", OutputKind::Season,
     "The batting, bowling and fielding averages of every player over the matches given, as XLSX or PDF.",
     "none: -o names the workbook (NAME.xlsx) or the tables on A4 (NAME.pdf)",
     "  stumpline season t20s_json.zip -o season.xlsx\n"
     "  stumpline season -r all_json/ --team England --season 2019 -o england.pdf\n"},
    {"score", OutputKind::Score, "A scoring's events (JSON lines) replayed to the match as Cricsheet JSON.",
     "standard output",
     "  stumpline score final.jsonl -o final.json\n"
     "  stumpline score final.jsonl | stumpline pdf - -o final.pdf\n"},
    {"events", OutputKind::Events,
     "The events a scorer would have entered for a Cricsheet match, as JSON lines for score.", "standard output",
     "  stumpline events 1384410.json -o 1384410.jsonl\n"},
};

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

std::string CommandFooter(const CommandInfo& info)
{
    return std::string("Output without -o: ") + info.Output + "\n\n" + Outputs + "\nExamples:\n" + info.Examples +
           "\n" + ExitCodes;
}

std::string ToolFooter()
{
    std::string examples;
    for (const CommandInfo& info : Commands) {
        const std::string lines = info.Examples;
        examples += lines.substr(0, lines.find('\n') + 1);
    }
    std::string outputs;
    for (const CommandInfo& info : Commands) outputs += std::string("  ") + info.Name + ": " + info.Output + "\n";
    return "Outputs without -o:\n" + outputs + "\n" + Outputs + "\nExamples:\n" + examples + "\n" + ExitCodes +
           "\nRun 'stumpline COMMAND --help' for the options of a command.";
}

constexpr int MostPages = 1000;
// An A4 page at 600 dpi is 4961 x 7016 pixels, 140 MB while it is drawn, for each match at once.
constexpr int MostDpi = 600;

#ifndef _WIN32  // pages are drawn with cairo
constexpr bool TablesOnA4 = true;
#else
constexpr bool TablesOnA4 = false;
#endif

std::string CommandNames()
{
    std::string names;
    for (const CommandInfo& command : Commands) names += (names.empty() ? "" : ", ") + std::string(command.Name);
    return names;
}

// The error, and where to read more: the command's own help when a command was named.
int UsageError(const std::string& text, const std::string& command)
{
    const std::string help = command.empty() ? "stumpline --help" : "stumpline " + command + " --help";
    std::fprintf(stderr, "stumpline: %s\nRun '%s' for more information.\n", Printable(text).c_str(), help.c_str());
    return 2;
}

// "3" or "all"; anything else is named in the message.
CLI::Validator PageValidator()
{
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (text == "all") return {};
            const bool digits =
                !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
            if (digits && std::stoi(text) >= 1 && std::stoi(text) <= MostPages) return {};
            return "the page must be a number from 1 to " + std::to_string(MostPages) + " or all, not \"" + text + "\"";
        },
        "N|all");
}

// -o names a file, a folder or -: an empty name is none of them (and would write beside the inputs).
CLI::Option* AddOutputOption(CLI::App& command, Request& request, const std::string& help)
{
    return command.add_option("-o,--output", request.Output, help)
        ->check(CLI::Validator(
            [](std::string& name) -> std::string {
                return name.empty() ? "-o names the output: a file, a folder or - (standard output), not \"\"" : "";
            },
            "OUTPUT"));
}

// The commands that make one output of every match given.
void AddTableOptions(CLI::App& command, OutputKind kind, Request& request)
{
    if (kind == OutputKind::Csv) {
        AddOutputOption(command, request, "The CSV file, - for stdout (the default)");
        command.add_option("-j,--jobs", request.Jobs, "Matches read at once (default: 1)")->check(CLI::Range(1, 1024));
        return;
    }
    command.add_option("-j,--jobs", request.Jobs, "Matches done at once (default: the number of cores)")
        ->check(CLI::Range(1, 1024));
    const char* const help =
        TablesOnA4 ? "The workbook (NAME.xlsx) or the tables on A4 (NAME.pdf)" : "The workbook (NAME.xlsx)";
    const std::string kinds = TablesOnA4 ? "NAME.xlsx|NAME.pdf" : "NAME.xlsx";
    AddOutputOption(command, request, help)
        ->required()
        ->check(CLI::Validator(
            [kinds](std::string& name) -> std::string {
                const bool pdf = TablesOnA4 && name.ends_with(".pdf");
                const bool known = name.size() > 4 && (name.ends_with(".xlsx") || pdf);
                return known ? std::string() : "the output must be " + kinds + ", not \"" + name + "\"";
            },
            kinds));
    command.add_option("--team", request.Team, "Only this team's matches, and only its players");
    command.add_option("--event", request.Event, "Only the matches of this event (Cricsheet's event name)");
    command.add_option("--season", request.Season, "Only the matches of this season (\"2019\", \"2021/22\")");
    AddSeasonFilters(command, request);
}

// score and events: one file in, one out.
void AddScoringOptions(CLI::App& command, OutputKind kind, Request& request)
{
    const char* const input = kind == OutputKind::Score ? "The scoring's events (JSON lines), - for stdin"
                                                        : "A Cricsheet match (.json), - for stdin";
    command.add_option("INPUT", request.Inputs, input)->required()->expected(1);
    AddOutputOption(command, request, "The output file, - for stdout (the default)");
}

void AddOptions(CLI::App& command, OutputKind kind, Request& request, std::string& page)
{
    if (kind == OutputKind::Score || kind == OutputKind::Events) return AddScoringOptions(command, kind, request);
    command
        .add_option("INPUT", request.Inputs,
                    "Match files (handheld .pdb or Cricsheet .json), folders of them and Cricsheet zip archives")
        ->required();
    command.add_flag("-r,--recursive", request.Recursive, "Take the matches in the folders' folders too");
    if (kind == OutputKind::Csv || kind == OutputKind::Season) {
        AddTableOptions(command, kind, request);
        return;
    }
    command.add_option("-j,--jobs", request.Jobs, "Matches done at once (default: the number of cores)")
        ->check(CLI::Range(1, 1024));
    AddOutputOption(command, request,
                    "The output file, - for stdout; with more than one match, the folder the outputs go to");
    if (kind == OutputKind::Pdf || kind == OutputKind::Png) {
        CLI::Option* summary =
            command.add_flag("--summary", request.Summary, "The summary score-sheet instead of the detail one");
        command.add_flag("--charts", request.Charts, "The charts of the innings instead of the score-sheet")
            ->excludes(summary);
    }
    if (kind == OutputKind::Png) {
        command.add_option("--page", page, "The page to draw (default 1), or all for every page (NAME-1.png, ...)")
            ->check(PageValidator());
        command
            .add_option("--dpi", request.Dpi,
                        "Pixels per inch, 1 to " + std::to_string(MostDpi) +
                            " (default 150; an A4 page at 600 is 35 million pixels, 140 MB while drawn)")
            ->check(CLI::Range(1, MostDpi));
    }
}

bool KnownCommand(const std::string& word)
{
    for (const CommandInfo& command : Commands)
        if (word == command.Name) return true;
    return false;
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
    std::string page = "1";
    for (const CommandInfo& info : Commands) {
        CLI::App* command = app.add_subcommand(info.Name, info.What);
        command->footer(CommandFooter(info));
        AddOptions(*command, info.Kind, request, page);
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
    for (const CommandInfo& info : Commands)
        if (app.got_subcommand(info.Name)) request.Kind = info.Kind;
    request.Page = page == "all" ? AllPages : std::stoi(page);
    const unsigned cores = request.Kind == OutputKind::Csv ? 1u : std::thread::hardware_concurrency();
    if (request.Jobs == 0) request.Jobs = std::max(1u, cores);
    return CommandLineRead;
}
