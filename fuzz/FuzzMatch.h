#pragma once
#include <cstddef>
#include <cstdint>

// Loads the fuzzer's bytes as the open match, straight from memory, and derives every innings.
// True when the reader accepted them.
bool LoadFuzzedMatch(const uint8_t* data, size_t size);
