#pragma once
#include <string>

#include "HandheldFile.h"

// Writes the match to `path` as the handheld stores it and opens that file as the test's match
// (OpenTestMatch), after a fresh one. False when it could not be written or did not open.
bool OpenBuiltMatch(const HandheldMatch& match, const std::string& path);
