#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace stumpline {

// The kind of a match file, told by its content: ball-by-ball data is JSON (after any UTF-8
// byte-order mark and white space); what is plainly no match file is named; anything else is for
// the handheld's reader to judge.
// Far above the largest match the handheld writes (about a third of a megabyte): a larger file is
// no match, and is refused before it is read into memory.
constexpr int64_t MaxMatchFileBytes = 64 * 1024 * 1024;

enum class FileKind { BallByBall, Handheld, NoMatch };

struct FileKindCheck {
    FileKind Kind = FileKind::Handheld;
    std::string Problem;  // for NoMatch: "a zip archive", "an empty file", ...
};

FileKindCheck TellFileKind(const std::vector<uint8_t>& bytes);

// "too large (N MB; the limit is 64 MB)" for a file of `length` bytes over the limit, else empty.
std::string TooLargeProblem(int64_t length);

}  // namespace stumpline
