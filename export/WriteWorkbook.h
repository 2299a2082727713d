#pragma once
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include <stumpline/WriteResult.h>

struct lxw_workbook;

namespace stumpline {

struct MatchData;

// Writes the match (with its derived figures) as an Excel 2.x workbook at `path`, after the Windows
// command's file choice or from the command line. The file at `path` is replaced only by a
// complete workbook; when that fails the result says what failed and the old file, if any, is
// left as it was.
WriteResult WriteWorkbook(const MatchData& match, const std::string& path);

// Any Excel 2.x workbook's bytes put in the place of the file at `path`, in the same way.
WriteResult WriteWorkbookBytes(const std::string& path, std::string_view bytes);

// The match's XLSX workbook at `path`, which is replaced only by a complete workbook; when that
// fails the result says what failed and the old file, if any, is left as it was.
WriteResult WriteXlsxWorkbook(const MatchData& match, const std::string& path, std::time_t created);

// Any XLSX workbook `fill` makes (MakeXlsxBytes in XlsxBytes.h), put at `path` in the same way.
WriteResult WriteXlsxFile(const std::string& path, const std::function<void(lxw_workbook* book)>& fill,
                          bool rowByRow = false);

// The creation time both the command line and the Windows program give the workbook: when the
// match file was last saved, so the same match always makes the same bytes. Now, when the
// file cannot say.
std::time_t MatchSavedTime(const MatchData& match);

}  // namespace stumpline
