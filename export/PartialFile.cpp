#include "PartialFile.h"

// A short name of its own in the target's folder: a target name near the longest a path may be
// leaves no room for a longer one beside it.
std::string PartialFileName(const std::string& target, long process, int attempt)
{
    const std::size_t slash = target.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    return folder + "~stl" + std::to_string(process) + "-" + std::to_string(attempt) + ".tmp";
}
