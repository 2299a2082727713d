#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include <stumpline/MatchData.h>

// Opens the fuzzer's bytes as a match file, straight from memory, every innings derived. None
// when the open refused them.
std::unique_ptr<stumpline::MatchData> OpenFuzzedMatch(const uint8_t* data, size_t size);
