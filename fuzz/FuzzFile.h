#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Writes the fuzzer's bytes to a file of this process's own and loads it as the open match.
// True when the reader accepted it.
bool LoadFuzzedMatch(const uint8_t* data, size_t size);

// A second file of this process's own, for what a target writes.
std::string FuzzOutputPath(const char* ending);
