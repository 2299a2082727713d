#pragma once
#include <filesystem>
#include <string>

// A new folder among the temporary files that only this user may enter, made under a random name
// so that nobody can have put a file or a link there first. Empty when none can be made, with the
// system's words in `reason`.
std::filesystem::path MakePrivateFolder(std::string& reason);
