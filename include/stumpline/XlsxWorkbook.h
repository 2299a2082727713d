#pragma once
#include <ctime>
#include <string>

namespace stumpline {

struct MatchData;

// An XLSX workbook in memory; empty bytes and the reason when it could not be made.
struct XlsxBytes {
    std::string Bytes;
    std::string Failure;  // the library's words, or the system's
};

// The XLSX workbook of a match (with its derived figures): the score-card sheet with the Excel 2.x
// worksheet's cells, the tables of the match, its charts and the document properties, `created`
// as the creation time. Made in memory: no file is written.
XlsxBytes XlsxWorkbookBytes(const MatchData& match, std::time_t created);

}  // namespace stumpline
