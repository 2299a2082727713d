#pragma once
#include <string>

#include "ScoredInnings.h"

namespace stumpline {

// The scored match as Cricsheet JSON, data version 1.1.0: the set-up's details in `info`, each
// innings as Cricsheet lays it out, the outcome once the match has ended.
std::string ScoredMatchJson(const ScoringSetup& setup, const ScoredGame& game);

}  // namespace stumpline
