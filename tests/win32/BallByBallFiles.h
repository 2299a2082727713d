#pragma once
#include <string>

// Ball-by-ball matches for the Windows tests, made from the World Cup final of the samples (two
// innings and a super over) in the test's folder.

// The final with its event named `event`, so that a printed page can be told by its title.
std::string FinalNamed(const std::string& event);

// The final with two more super overs than the sheet has room for.
std::string FinalWithThreeSuperOvers();
