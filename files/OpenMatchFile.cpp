#include "OpenMatchFile.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "FileBytes.h"
#include <stumpline/MatchFileKind.h>

namespace stumpline {

OpenedMatch OpenMatchFile(std::string path)
{
    OpenedMatch opened;
    if (!NormalFileExists(path)) return opened;
    opened.Result.Outcome = OpenOutcome::NotAMatch;
    opened.Result.FileProblem = TooLargeProblem(FileLength(path));
    if (!opened.Result.FileProblem.empty()) return opened;
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) return opened;
    return OpenMatchBytes(std::move(path), bytes);
}

}  // namespace stumpline
