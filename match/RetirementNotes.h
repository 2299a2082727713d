#pragma once
#include <string>

#include <stumpline/MatchData.h>

namespace stumpline {

// What a score book notes under an innings' batting: who retired, when, and when he came back,
// and each over the umpire miscounted.

// "Retired: HM Amla, retired hurt at 14 in 3.5 ov, returned at 167 in 31.5 ov", the scores where
// the fall of wickets holds them; several are joined by "; ". Empty when nobody retired not out.
std::string RetirementsText(const MatchData& m, int innings);

// "Miscounted: over 26 of 5 balls (umpire Asad Rauf)", the umpire where the data names him;
// several are joined by ", ". Empty when every over was counted right.
std::string MiscountsText(const MatchData& m, int innings);

}  // namespace stumpline
