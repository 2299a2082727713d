#include "Commands.h"

#include "CommandOptions.h"
#include "CsvCommand.h"
#include "JsonCommand.h"
#ifndef _WIN32
#include "PdfCommand.h"
#endif
#include "ScoringCommands.h"
#include "SeasonCommand.h"
#include "XlsCommand.h"
#include "XlsxCommand.h"

namespace {

// The season's tables are drawn on A4 where the pages are: not in the Windows tool.
#ifndef _WIN32
const char* const SeasonWhat =
    "The batting, bowling and fielding averages of every player over the matches given, as XLSX or PDF.";
const char* const SeasonOutput = "none: -o names the workbook (NAME.xlsx) or the tables on A4 (NAME.pdf)";
const char* const SeasonExamples =
    "  stumpline season t20s_json.zip -o season.xlsx\n"
    "  stumpline season -r all_json/ --team England --season 2019 -o england.pdf\n";
#else
const char* const SeasonWhat =
    "The batting, bowling and fielding averages of every player over the matches given, as XLSX.";
const char* const SeasonOutput = "none: -o names the workbook (NAME.xlsx)";
const char* const SeasonExamples =
    "  stumpline season t20s_json.zip -o season.xlsx\n"
    "  stumpline season -r all_json/ --team England --season 2019 -o england.xlsx\n";
#endif

const Command Table[] = {
    {.Name = "json",
     .What = "The loaded match as JSON, keyed by the model's own names (stdout without -o).",
     .Output = "standard output; with many matches -o names the folder for NAME.json each",
     .Examples = "  stumpline json 1384410.json\n"
                 "  stumpline json t20s_json/ -o loaded/\n",
     .Extension = ".json",
     .AddOptions = AddMatchOptions,
     .RunMatch = [](const Task& task, const Request&) { return JsonCommand(task); },
     .RunAll = nullptr,
     .ToStdout = true},
#ifndef _WIN32  // pages are drawn with cairo
    {.Name = "pdf",
     .What = "Every page of the detail (or summary) score-sheet, or of the charts, A4 portrait.",
     .Output = "NAME.pdf beside each match",
     .Examples = "  stumpline pdf 1384410.json                     # 1384410.pdf beside it\n"
                 "  stumpline pdf --summary t20s_json/ -o sheets/  # sheets/NAME.pdf each\n"
                 "  stumpline pdf - -o out.pdf < 1384410.json      # the match from standard input\n",
     .Extension = ".pdf",
     .AddOptions = AddSheetOptions,
     .RunMatch = PdfCommand,
     .RunAll = nullptr,
     .Binary = true,
     .Draws = true},
    {.Name = "png",
     .What = "One page of the score-sheet, or every page, as an image.",
     .Output = "NAME-1.png beside each match (page 1); with --page all NAME-1.png, NAME-2.png, ...",
     .Examples = "  stumpline png 1384410.json                     # page 1 as 1384410-1.png\n"
                 "  stumpline png 1384410.json --page all --dpi 100\n"
                 "  stumpline png --charts 1384410.json --page 2 -o - > charts.png\n",
     .Extension = ".png",
     .AddOptions = AddImageOptions,
     .RunMatch = PngCommand,
     .RunAll = nullptr,
     .Binary = true,
     .NumberedPages = true,
     .Draws = true},
#endif
    {.Name = "xls",
     .What = "The match as an Excel 2.x workbook.",
     .Output = "NAME.xls beside each match",
     .Examples = "  stumpline xls 1384410.json                     # 1384410.xls beside it\n"
                 "  stumpline xls -r all_json/ -o workbooks/\n",
     .Extension = ".xls",
     .AddOptions = AddMatchOptions,
     .RunMatch = [](const Task& task, const Request&) { return XlsCommand(task); },
     .RunAll = nullptr,
     .Binary = true},
    {.Name = "xlsx",
     .What = "The match as an XLSX workbook: the score-card, tables of every ball, charts.",
     .Output = "NAME.xlsx beside each match",
     .Examples = "  stumpline xlsx 1384410.json                    # 1384410.xlsx beside it\n"
                 "  stumpline xlsx 1384410.json -o - > match.xlsx\n",
     .Extension = ".xlsx",
     .AddOptions = AddMatchOptions,
     .RunMatch = [](const Task& task, const Request&) { return XlsxCommand(task); },
     .RunAll = nullptr,
     .Binary = true},
    {.Name = "csv",
     .What = "Every ball of every match given, one row each, in one CSV file (stdout without -o).",
     .Output = "standard output",
     .Examples = "  stumpline csv t20s_json.zip -o balls.csv       # every ball of every match in the zip\n"
                 "  stumpline csv 1384410.json 1384429.json > balls.csv\n",
     .Extension = "",
     .AddOptions = AddCsvOptions,
     .RunMatch = nullptr,
     .RunAll = CsvCommand,
     .DefaultJobs = 1},
    {.Name = "season",
     .What = SeasonWhat,
     .Output = SeasonOutput,
     .Examples = SeasonExamples,
     .Extension = "",
     .AddOptions = AddSeasonOptions,
     .RunMatch = nullptr,
     .RunAll = SeasonCommand},
    {.Name = "score",
     .What = "A scoring's events (JSON lines) replayed to the match as Cricsheet JSON.",
     .Output = "standard output",
     .Examples = "  stumpline score final.jsonl -o final.json\n"
                 "  stumpline score final.jsonl | stumpline pdf - -o final.pdf\n",
     .Extension = "",
     .AddOptions = AddScoreOptions,
     .RunMatch = nullptr,
     .RunAll = ScoreCommand},
    {.Name = "events",
     .What = "The events a scorer would have entered for a Cricsheet match, as JSON lines for score.",
     .Output = "standard output",
     .Examples = "  stumpline events 1384410.json -o 1384410.jsonl\n",
     .Extension = "",
     .AddOptions = AddEventsOptions,
     .RunMatch = nullptr,
     .RunAll = EventsCommand},
};

}  // namespace

std::span<const Command> Commands()
{
    return Table;
}

const Command* FindCommand(std::string_view name)
{
    for (const Command& command : Table)
        if (name == command.Name) return &command;
    return nullptr;
}
