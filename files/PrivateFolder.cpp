#include "PrivateFolder.h"

#include <random>

#include "ScratchFiles.h"

namespace stumpline {

namespace fs = std::filesystem;

fs::path MakePrivateFolder(std::string& reason)
{
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    std::random_device random;
    for (int attempt = 0; !error && attempt < 100; ++attempt) {
        StopIfAsked();
        // The process's id tells a later run whether its maker is gone.
        const fs::path folder =
            temporary / ("stumpline-" + std::to_string(ThisProcess()) + "-" + std::to_string(random()));
        // Held before it exists, so that no interruption falls between its making and its
        // holding (only an empty folder is ever removed).
        HoldScratch(folder.string(), true);
        // Fails when the name is taken, by a folder, a file or a link alike.
        const bool made = fs::create_directory(folder, error);
        if (made) fs::permissions(folder, fs::perms::owner_all, error);
        if (made && !error) return folder;
        if (made) fs::remove(folder, error);
        ReleaseScratch(folder.string());
        if (made) break;
    }
    reason = error ? error.message() : "no free name";
    return {};
}

void RemovePrivateFolder(const fs::path& folder)
{
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    ReleaseScratch(folder.string());
}

namespace {

// The process in a name "stumpline-PID-N", or -1.
long FolderProcess(const std::string& name)
{
    const std::string head = "stumpline-";
    if (name.compare(0, head.size(), head) != 0) return -1;
    const std::size_t dash = name.find('-', head.size());
    if (dash == std::string::npos || dash == head.size() || dash - head.size() > 9) return -1;
    for (std::size_t k = head.size(); k < name.size(); ++k)
        if (k != dash && (name[k] < '0' || name[k] > '9')) return -1;
    return std::stol(name.substr(head.size(), dash - head.size()));
}

}  // namespace

void RemoveLeftoverPrivateFolders()
{
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(temporary, error)) {
        const std::string path = entry.path().string();
        if (ProcessEnded(FolderProcess(entry.path().filename().string())) && OwnFolder(path)) {
            std::error_code ignored;
            fs::remove_all(entry.path(), ignored);
        }
    }
}

}  // namespace stumpline
