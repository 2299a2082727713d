#pragma once
#include <cstdint>
#include <vector>

// The kind of a match file, told by its content: ball-by-ball data is a JSON object (after any
// byte-order mark and white space); anything else is for the handheld's reader to judge.
bool HoldsJsonObject(const std::vector<uint8_t>& bytes);
