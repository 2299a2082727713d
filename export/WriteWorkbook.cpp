#include "WriteWorkbook.h"

#include "OutputFile.h"
#include <stumpline/WorkbookBytes.h>

namespace stumpline {

namespace {

// The Excel export's own words for the step that failed.
std::string Refused(const std::string& target)
{
    return "Could not write the workbook " + target + ": it may not be written.";
}
std::string NotCreated(const std::string& target)
{
    return "Could not create a new file beside " + target + ".";
}
std::string NotWritten(const std::string& target)
{
    return "Could not write the workbook " + target + ".";
}
std::string NotReplaced(const std::string& target)
{
    return "Could not replace " + target + " with the new workbook.";
}

}  // namespace

WriteResult WriteWorkbookBytes(const std::string& path, std::string_view bytes)
{
    // The whole workbook reaches the disk in one write.
    OutputFile out;
    if (!out.Open(path)) return {false, out.Failure() == OutputFailure::Refused ? Refused(path) : NotCreated(path)};
    if (!out.Write(bytes.data(), bytes.size())) return {false, NotWritten(path)};
    if (!out.Commit()) return {false, out.Failure() == OutputFailure::Replace ? NotReplaced(path) : NotWritten(path)};
    return {true, {}};
}

WriteResult WriteWorkbook(const MatchData& match, const std::string& path)
{
    return WriteWorkbookBytes(path, WorkbookBytes(match));
}

}  // namespace stumpline
