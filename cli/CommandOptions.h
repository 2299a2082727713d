#pragma once
#include "Request.h"

#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

// The options of each kind of command, each offering only what its command takes.

// -o with its help: a file, a folder or - (standard output), never an empty name. For a command
// of options of its own.
CLI::Option* AddOutputOption(CLI::App& command, Request& request, const std::string& help);

// json, xls, xlsx: the match files, -r, -j, and -o for a file or, with many matches, a folder.
void AddMatchOptions(CLI::App& command, Request& request);
// pdf: the same, with --summary or --charts.
void AddSheetOptions(CLI::App& command, Request& request);
// png: the same as pdf, with --page and --dpi.
void AddImageOptions(CLI::App& command, Request& request);
// csv: the match files, -r, -j (one by default) and -o for the one CSV file or standard output.
void AddCsvOptions(CLI::App& command, Request& request);
// season: the match files, -r, -j, -o for the one workbook (required) and the filters.
void AddSeasonOptions(CLI::App& command, Request& request);
// score: one events file and -o for the match; events: one Cricsheet match and -o for its events.
void AddScoreOptions(CLI::App& command, Request& request);
void AddEventsOptions(CLI::App& command, Request& request);
