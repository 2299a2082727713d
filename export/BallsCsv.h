#pragma once
#include <string>

#include "CricsheetData.h"

namespace stumpline {

// The table of every ball of many matches, one CSV file (RFC 4180: fields quoted where they hold a
// comma, a quote or a line break; lines end in CR LF), UTF-8 as Cricsheet gives its texts.

// The header row.
std::string BallsCsvHeader();

// One row per delivery of the match, innings by innings in the order of the file, super overs
// included and marked. `over` counts from 1 as the sheet does; `ball` is the delivery's place in its
// over, extras included. `matchId` is Cricsheet's id, the name of its file.
void AppendBallsCsv(const CsMatch& match, const std::string& matchId, std::string& out);

}  // namespace stumpline
