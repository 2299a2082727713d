#include <chrono>
#include <filesystem>

#include <stumpline/MatchData.h>
#include "OutputFile.h"
#include "WriteWorkbook.h"
#include "XlsxBytes.h"

namespace stumpline {

namespace {

// The output file is opened only once the workbook is whole.
WriteResult PutInPlace(const std::string& path, const XlsxBytes& made)
{
    if (!made.Failure.empty()) return {false, "Cannot write " + path + ": " + made.Failure + "."};
    OutputFile out;
    if (!out.Open(path) || !out.Write(made.Bytes.data(), made.Bytes.size()) || !out.Commit())
        return {false, out.FailureText()};
    return {true, {}};
}

}  // namespace

WriteResult WriteXlsxWorkbook(const MatchData& match, const std::string& path, std::time_t created)
{
    return PutInPlace(path, XlsxWorkbookBytes(match, created));
}

WriteResult WriteXlsxFile(const std::string& path, const std::function<void(lxw_workbook* book)>& fill, bool rowByRow)
{
    return PutInPlace(path, MakeXlsxBytes(fill, rowByRow));
}

std::time_t MatchSavedTime(const MatchData& match)
{
    std::error_code error;
    const auto saved = std::filesystem::last_write_time(PathOf(match.DatabasePath), error);
    if (error) return std::time(nullptr);
#ifdef __EMSCRIPTEN__
    // Its libc++ has no file_clock::to_sys; its file clock counts from the Unix epoch.
    return std::chrono::duration_cast<std::chrono::seconds>(saved.time_since_epoch()).count();
#else
    return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(saved));
#endif
}

}  // namespace stumpline
