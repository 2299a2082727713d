#pragma once
#include <filesystem>
#include <string>

namespace stumpline {

// A new folder among the temporary files that only this user may enter, made under a random name
// so that nobody can have put a file or a link there first. Empty when none can be made, with the
// system's words in `reason`.
// The folder is held for removal on an interruption (ScratchFiles.h) until RemovePrivateFolder.
std::filesystem::path MakePrivateFolder(std::string& reason);

// Removes the folder with everything in it, and lets go of its hold.
void RemovePrivateFolder(const std::filesystem::path& folder);

// Removes the folders that processes killed outright left among the temporary files: only this
// user's own, named as MakePrivateFolder names them, of a process that has ended.
void RemoveLeftoverPrivateFolders();

}  // namespace stumpline
