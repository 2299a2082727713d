#pragma once

// stumpline xlsx FILE [-o OUT.xlsx]: the match as an XLSX workbook, beside the file by default.
int XlsxCommand(int argc, char** argv);
