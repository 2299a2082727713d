#pragma once
#include "Request.h"

namespace CLI {
class App;
}

// The season's filters of a kind of match and a gender: --format and --gender.
void AddSeasonFilters(CLI::App& command, Request& request);

// stumpline season: the averages of every player over the matches given (and kept by --team,
// --event and --season), as an XLSX workbook or as tables on A4 in a PDF. A match that cannot be
// read is named and the rest go on. The exit code.
int SeasonCommand(const Request& request);
