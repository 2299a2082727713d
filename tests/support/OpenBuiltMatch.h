#pragma once
#include <string>

#include "HandheldFile.h"

// Writes the match to `path` as the handheld stores it and opens that file into a fresh model and
// view, as the viewer does (OpenMatchFile). False when it could not be written or did not open.
bool OpenBuiltMatch(const HandheldMatch& match, const std::string& path);
