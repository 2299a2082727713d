#pragma once
#include <string>

namespace stumpline {

// The last part of a member's name, whichever separator the archive's maker used; a drive's colon
// ("C:x.json") separates too.
std::string MemberFileName(const std::string& name);

// A member that may be a match: its file name ends in .json or .pdb, in any case (Cricsheet's
// README.txt is passed over).
bool IsMatchMemberName(const std::string& name);

}  // namespace stumpline
