#pragma once
#include <string>

namespace stumpline {

// How writing an output file went: written, or the words naming the file that say what failed.
struct WriteResult {
    bool Written = false;
    std::string Failure;
};

}  // namespace stumpline
