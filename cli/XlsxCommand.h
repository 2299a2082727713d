#pragma once
#include "Request.h"

// stumpline xlsx: the match as an XLSX workbook, with its tables and charts. The exit code.
int XlsxCommand(const Task& task);
