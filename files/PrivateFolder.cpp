#include "PrivateFolder.h"

#include <random>

#include "ScratchFiles.h"

namespace stumpline {

namespace fs = std::filesystem;

PrivateFolder::~PrivateFolder()
{
    Remove();
}

bool PrivateFolder::Make(std::string& reason)
{
    Remove();
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    std::random_device random;
    for (int attempt = 0; !error && attempt < 100; ++attempt) {
        StopIfAsked();
        // The process's id in the name only keeps runs' names apart; who holds it is in its lock.
        const fs::path folder =
            temporary / ("stumpline-" + std::to_string(ThisProcess()) + "-" + std::to_string(random()));
        // Held before it exists, so that no interruption falls between its making and its
        // holding (only an empty folder is ever removed).
        const bool held = HoldScratch(folder.string(), true);
        // Fails when the name is taken, by a folder, a file or a link alike.
        const bool made = fs::create_directory(folder, error);
        if (made) fs::permissions(folder, fs::perms::owner_all, error);
        // A later run may take a folder not yet locked for a left one: a new name then.
        const intptr_t lock = made && !error ? LockFolder(folder.string()) : -1;
        if (lock != -1) {
            HoldScratchLock(folder.string(), lock);
            path_ = folder;
            lock_ = lock;
            held_ = held;
            return true;
        }
        std::error_code ignored;
        if (made) fs::remove(folder, ignored);
        ReleaseScratch(folder.string());
        if (made && error) break;
    }
    reason = error ? error.message() : "no free name";
    return false;
}

void PrivateFolder::Remove()
{
    if (path_.empty()) return;
    // Held until it is gone, so that an interruption meanwhile finishes the removal; its lock goes
    // first (Windows removes no folder that a handle holds without sharing its deletion), unless
    // an interruption has let go of it already.
    UnlockFolder(held_ ? TakeScratchLock(path_.string()) : lock_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    if (held_) ReleaseScratch(path_.string());
    path_.clear();
    lock_ = -1;
    held_ = false;
}

namespace {

// A name "stumpline-PID-N".
bool IsPrivateFolderName(const std::string& name)
{
    const std::string head = "stumpline-";
    if (name.compare(0, head.size(), head) != 0) return false;
    const std::size_t dash = name.find('-', head.size());
    if (dash == std::string::npos || dash == head.size() || dash - head.size() > 9 || dash + 1 == name.size())
        return false;
    for (std::size_t k = head.size(); k < name.size(); ++k)
        if (k != dash && (name[k] < '0' || name[k] > '9')) return false;
    return true;
}

}  // namespace

void RemoveLeftoverPrivateFolders()
{
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) return;
    for (fs::directory_iterator it(temporary, error), end; !error && it != end; it.increment(error))
        if (IsPrivateFolderName(it->path().filename().string())) RemoveIfUnheld(it->path().string(), true);
}

}  // namespace stumpline
