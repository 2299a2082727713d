#pragma once
#include <string>
#include <string_view>
#include <vector>

// Bytes as upper-case hex pairs separated by blanks: "04 00 0E 00".
std::string Hex(std::string_view bytes);

// The whole file, or an empty text when it cannot be read.
std::string FileText(const std::string& path);

void WriteFileText(const std::string& path, std::string_view bytes);

// The number formats every workbook writes, in order, as Excel 2.x's built-in table has them; the
// tests hold the writer against this copy of their own, not against the writer's table.
extern const std::vector<std::string> FormatTable;

// A workbook of `rows` cells holding `text`, one under another in column A.
std::string CellsWorkbook(std::string_view text, int rows = 1);

// A fresh, empty folder of the running test's own under the working folder.
std::string ScratchFolder();

// The names of the entries of a folder, sorted.
std::string FolderListing(const std::string& folder);

// One record of a workbook file: its type and body.
struct XlsRecordSeen {
    int Type = 0;
    std::string Body;
};

// The records of a workbook file, in order; a record cut short ends the list with type -1.
std::vector<XlsRecordSeen> RecordsOf(std::string_view bytes);
