#pragma once
#include <string>
#include <vector>

#include "CricsheetData.h"
#include <stumpline/MatchData.h>

namespace stumpline {

// A side's team sheet: names (UTF-8) by player number minus 1.
struct TeamSheet {
    std::vector<std::string> Names;

    // Player number 1..15 of a name, 0 when the name is not on the sheet.
    int PlayerNo(const std::string& name) const;
};

// The sheets of teams 1 and 2: first every player in the order he went in to bat over the
// match, then the rest of the side as Cricsheet lists it, then bowlers on no list. Refuses a
// side of more than 15.
std::vector<TeamSheet> BuildTeamSheets(const CsMatch& match);

// The match details in full: title, sides, venue, dates, umpires, toss, result,
// player of the match, replacements; the scorer stays empty, as the data names none.
void FillMatchDetails(const CsMatch& match, MatchData& m);

// "Pakistan won by 31 runs", "Match tied; super over tied; England won on boundary count",
// "Match tied (D/L method)", "No result", ...
std::string ResultText(const CsMatch& match);

// The event with its stage, its group and its match number: "ICC World Cup, Group B, match 40",
// "ICC World Test Championship, Final"; a stage the name already gives is not named again, and a
// number of 0 is none.
std::string EventTitle(const std::string& name, const std::string& stage, const std::string& group, int number);

// "T20" for both kinds of twenty-over match, "ODI" for both kinds of one-day match.
std::string MatchTypeLabel(const std::string& type);

// "18-23 Jun 2021", "30 Jun - 2 Jul 2021", "9 Nov 2017".
std::string DateRange(const std::vector<std::string>& dates);

}  // namespace stumpline
