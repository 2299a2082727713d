#pragma once
#include <string>
#include <vector>

#include "Cricsheet.h"
#include "HandheldFile.h"

// A side's team sheet: names (UTF-8) by player number minus 1.
struct TeamSheet {
    std::vector<std::string> Names;

    // Player number 1..15 of a name, 0 when the name is not on the sheet.
    int PlayerNo(const std::string& name) const;
};

// The sheets of teams 1 and 2: first every player in the order he went in to bat over the
// match, then the rest of the side as Cricsheet lists it; at most 15 players.
std::vector<TeamSheet> BuildTeamSheets(const CsMatch& match);

// Match details 1..12 (title, sides, venue, date, umpires, scorer, toss), in Windows-1252.
void FillMatchInfo(const CsMatch& match, HandheldMatch& out);
