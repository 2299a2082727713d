#include "FileArguments.h"

#include <cstring>

bool ReadFileArguments(int argc, char** argv, std::string& input, std::string& output)
{
    for (int k = 0; k < argc; ++k) {
        if (std::strcmp(argv[k], "-o") == 0 && k + 1 < argc && output.empty())
            output = argv[++k];
        else if (input.empty() && argv[k][0] != '-')
            input = argv[k];
        else
            return false;
    }
    return !input.empty();
}
