/*
 * Picks out possible matches by name alone: the folders are cut off before the ending is tested.
 */
#include "MatchMembers.h"

#include <cctype>

namespace stumpline {

std::string MemberFileName(const std::string& name)
{
    const std::size_t slash = name.find_last_of("/\\:");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool IsMatchMemberName(const std::string& name)
{
    std::string file = MemberFileName(name);
    // tolower is undefined for a negative char, hence the unsigned cast.
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto endsWith = [&file](const std::string& ending) {
        // Strictly longer, so "t20s/.json", cut to the bare ending, is refused.
        return file.size() > ending.size() && file.compare(file.size() - ending.size(), ending.size(), ending) == 0;
    };
    return endsWith(".json") || endsWith(".pdb");
}

}  // namespace stumpline
