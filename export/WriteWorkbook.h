#pragma once
#include <string>

// Writes the loaded match (with its derived figures) as a workbook at `path`, after the Windows
// command's file choice or from the command line. The file at `path` is replaced only by a
// complete workbook. 0 on success; -1 when it failed, with XlsFailureText() saying what failed
// and the old file, if any, left as it was.
int WriteWorkbook(const std::string& path);
