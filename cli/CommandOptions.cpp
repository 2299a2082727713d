#include "CommandOptions.h"

#include <CLI/CLI.hpp>
#include <string>

#include "SeasonCommand.h"

namespace {

constexpr int MostPages = 1000;
// An A4 page at 600 dpi is 4961 x 7016 pixels, 140 MB while it is drawn, for each match at once.
constexpr int MostDpi = 600;
constexpr int MostJobs = 1024;

#ifndef _WIN32  // pages are drawn with cairo
constexpr bool TablesOnA4 = true;
#else
constexpr bool TablesOnA4 = false;
#endif

// "3", or "all" read as AllPages; anything else is named in the message.
CLI::Validator PageValidator()
{
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (text == "all") {
                text = std::to_string(AllPages);
                return {};
            }
            const bool digits =
                !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos;
            if (digits && std::stoi(text) >= 1 && std::stoi(text) <= MostPages) return {};
            return "the page must be a number from 1 to " + std::to_string(MostPages) + " or all, not \"" + text + "\"";
        },
        "");
}

// A whole number from `least` to `most`; anything else is named in the message.
CLI::Validator NumberFrom(int least, int most)
{
    return CLI::Validator(
        [least, most](std::string& text) -> std::string {
            const bool digits =
                !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
            if (digits && std::stoi(text) >= least && std::stoi(text) <= most) return {};
            return "a number from " + std::to_string(least) + " to " + std::to_string(most) + ", not \"" + text + "\"";
        },
        "");
}

void AddInputs(CLI::App& command, Request& request)
{
    command
        .add_option("INPUT", request.Inputs,
                    "Match files (handheld .pdb or Cricsheet .json), folders of them and Cricsheet zip archives")
        ->required();
    command.add_flag("-r,--recursive", request.Recursive, "Take the matches in the folders' folders too");
}

void AddJobs(CLI::App& command, Request& request, const std::string& help)
{
    command.add_option("-j,--jobs", request.Jobs, help)->type_name("N")->check(NumberFrom(1, MostJobs));
}

}  // namespace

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

void AddMatchOptions(CLI::App& command, Request& request)
{
    AddInputs(command, request);
    AddJobs(command, request, "Matches done at once (default: the number of cores)");
    AddOutputOption(
        command, request,
        "The output file, - for stdout; or the folder the outputs go to, each named after its match: a name "
        "ending in / or a folder that is there, and with more than one match any name but a file's");
}

void AddSheetOptions(CLI::App& command, Request& request)
{
    AddMatchOptions(command, request);
    CLI::Option* summary =
        command.add_flag("--summary", request.Summary, "The summary score-sheet instead of the detail one");
    command.add_flag("--charts", request.Charts, "The charts of the innings instead of the score-sheet")
        ->excludes(summary);
}

void AddImageOptions(CLI::App& command, Request& request)
{
    AddSheetOptions(command, request);
    command.add_option("--page", request.Page, "The page to draw (default 1), or all for every page (NAME-1.png, ...)")
        ->type_name("N|all")
        ->transform(PageValidator());
    command
        .add_option("--dpi", request.Dpi,
                    "Pixels per inch, 1 to " + std::to_string(MostDpi) +
                        " (default 150; an A4 page at 600 is 35 million pixels, 140 MB while drawn)")
        ->type_name("D")
        ->check(NumberFrom(1, MostDpi));
}

void AddCsvOptions(CLI::App& command, Request& request)
{
    AddInputs(command, request);
    AddOutputOption(command, request, "The CSV file, - for stdout (the default)");
    AddJobs(command, request, "Matches read at once (default: 1)");
}

void AddSeasonOptions(CLI::App& command, Request& request)
{
    AddInputs(command, request);
    AddJobs(command, request, "Matches done at once (default: the number of cores)");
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

void AddScoreOptions(CLI::App& command, Request& request)
{
    command.add_option("INPUT", request.Inputs, "The scoring's events (JSON lines), - for stdin")->required()->expected(1);
    AddOutputOption(command, request, "The match as Cricsheet JSON, - for stdout (the default)");
}

void AddEventsOptions(CLI::App& command, Request& request)
{
    command.add_option("INPUT", request.Inputs, "A Cricsheet match (.json), - for stdin")->required()->expected(1);
    AddOutputOption(command, request, "The events as JSON lines, - for stdout (the default)");
}
