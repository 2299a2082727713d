#pragma once
#include "Cricsheet.h"
#include "HandheldFile.h"

// The whole match as the handheld would have stored it: match details, both team sheets and up
// to four innings. Throws std::runtime_error when the match does not fit the handheld.
HandheldMatch ConvertMatch(const CsMatch& match);
