#include "PrivateFolder.h"

#include <random>

namespace fs = std::filesystem;

fs::path MakePrivateFolder(std::string& reason)
{
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    std::random_device random;
    for (int attempt = 0; !error && attempt < 100; ++attempt) {
        const fs::path folder = temporary / ("stumpline-" + std::to_string(random()));
        // Fails when the name is taken, by a folder, a file or a link alike.
        if (fs::create_directory(folder, error)) {
            fs::permissions(folder, fs::perms::owner_all, error);
            if (!error) return folder;
            fs::remove(folder, error);
            break;
        }
    }
    reason = error ? error.message() : "no free name";
    return {};
}
