#pragma once
#include <functional>

#include <stumpline/XlsxWorkbook.h>

struct lxw_workbook;

namespace stumpline {

// Any XLSX workbook made in memory: `fill` writes its sheets into the open workbook it is given.
// With `rowByRow` each sheet's rows are written out as they come (libxlsxwriter's constant
// memory), for a workbook whose sheets are too large to hold whole.
XlsxBytes MakeXlsxBytes(const std::function<void(lxw_workbook* book)>& fill, bool rowByRow = false);

}  // namespace stumpline
