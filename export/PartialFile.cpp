#include "PartialFile.h"

std::string PartialFileName(const std::string& target, long process, int attempt)
{
    return target + ".~" + std::to_string(process) + "-" + std::to_string(attempt) + ".tmp";
}
