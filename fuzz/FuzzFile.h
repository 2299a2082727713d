#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Writes the fuzzer's bytes to a file of this process's own and opens it as the viewer does
// (derived, the current view planned). True when the reader accepted it.
bool LoadFuzzedMatch(const uint8_t* data, size_t size);

// A second file of this process's own, for what a target writes.
std::string FuzzOutputPath(const char* ending);
