#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace stumpline {

// A new folder among the temporary files that only this user may enter, made under a random name
// so that nobody can have put a file or a link there first, and removed with everything in it when
// the value ends. While it lives the process holds it through a lock the system lets go of however
// the process ends, so a later run tells a live run's folder from one a killed run left. It is
// also held for removal on an interruption (ScratchFiles.h).
//
//     PrivateFolder folder;
//     if (!folder.Make(reason)) report(reason);
//     write(folder.Path() / "workbook.xlsx");
class PrivateFolder {
public:
    PrivateFolder() = default;
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder();

    // False, with the system's words in `reason`, when none can be made.
    bool Make(std::string& reason);
    // Empty until made.
    const std::filesystem::path& Path() const { return path_; }

private:
    void Remove();

    std::filesystem::path path_;
    intptr_t lock_ = -1;  // the platform's hold on the folder; -1 when none
    bool held_ = false;   // where an interruption finds it
};

// Removes the folders that runs killed outright left among the temporary files: only this user's
// own, named as PrivateFolder names them, that no live process holds; never a link.
void RemoveLeftoverPrivateFolders();

}  // namespace stumpline
