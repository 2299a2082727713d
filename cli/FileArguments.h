#pragma once
#include <string>

// FILE [-o OUT]: the match file and the output named, each at most once; false on anything else.
bool ReadFileArguments(int argc, char** argv, std::string& input, std::string& output);
