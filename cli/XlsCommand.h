#pragma once
#include "Request.h"

// stumpline xls: the workbook the viewer's Excel export writes. The exit code.
int XlsCommand(const Task& task);
