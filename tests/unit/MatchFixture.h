#pragma once
#include <string>
#include <vector>

#include "HandheldFile.h"
#include "MatchBuilders.h"

// Writes the bytes to a file of the test's own and opens it as the viewer does: 1 when opened.
int LoadBytes(const std::vector<uint8_t>& bytes);
int LoadMatch(const HandheldMatch& match);

// Notices shown during the test, as "caption|text".
std::vector<std::string>& Notices();

// A fresh test match and no notices; for every test that loads.
void StartClean();
