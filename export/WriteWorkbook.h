#pragma once
#include <string>
#include <string_view>

#include <stumpline/WriteResult.h>

namespace stumpline {

struct MatchData;

// Writes the match (with its derived figures) as an Excel 2.x workbook at `path`, after the Windows
// command's file choice or from the command line. The file at `path` is replaced only by a
// complete workbook; when that fails the result says what failed and the old file, if any, is
// left as it was.
WriteResult WriteWorkbook(const MatchData& match, const std::string& path);

// Any Excel 2.x workbook's bytes put in the place of the file at `path`, in the same way.
WriteResult WriteWorkbookBytes(const std::string& path, std::string_view bytes);

}  // namespace stumpline
