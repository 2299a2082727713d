#pragma once
#include <ctime>
#include <functional>
#include <string>

#include <stumpline/WriteResult.h>

namespace stumpline {

struct MatchData;

// An XLSX workbook in memory; empty bytes and the reason when it could not be made.
struct XlsxBytes {
    std::string Bytes;
    std::string Failure;  // "the workbook was lost", or the library's words
};

// The XLSX workbook of a match (with its derived figures): the score-card sheet with the Excel 2.x
// worksheet's cells, the tables of the match, its charts and the document properties, `created`
// as the creation time.
XlsxBytes XlsxWorkbookBytes(const MatchData& match, std::time_t created);

// The same for any workbook: `write` makes it at the scratch path it is given, in a folder of the
// user's own, and answers libxlsxwriter's lxw_error.
XlsxBytes MakeXlsxBytes(const std::function<int(const std::string& scratch)>& write);

// The match's XLSX workbook at `path`, which is replaced only by a complete workbook; when that
// fails the result says what failed and the old file, if any, is left as it was.
WriteResult WriteXlsxWorkbook(const MatchData& match, const std::string& path, std::time_t created);

// Any workbook `write` makes, put at `path` in the same way.
WriteResult WriteXlsxFile(const std::string& path, const std::function<int(const std::string& scratch)>& write);

// The creation time both the command line and the Windows program give the workbook: when the
// match file was last saved, so the same match always makes the same bytes. Now, when the
// file cannot say.
std::time_t MatchSavedTime(const MatchData& match);

}  // namespace stumpline
