#!/usr/bin/python3
"""Reads the number formats every workbook declares back with python3-xlrd, a reader nobody here
wrote: each of the 24 formats a cell can name is there, xlrd's own reading of the format texts
finds the dates and times exactly where the table puts them, and a day serial in them reads back
as the day and time it stands for.

usage: xls_formats.py XLS_FORMATS_SHEET WORK_FOLDER
"""
import os
import subprocess
import sys

import xlrd

# Excel 2.x's table: yyyy-mm-dd to dd/mm/yy hh:mm, and mm:ss, show days and times.
DATE_FORMATS = set(range(12, 21)) | {22}
FORMATS = 24
FIGURE = 1234.5
AUGUST_FIRST_2002_AT_SIX = (2002, 8, 1, 18, 0, 0)


def main():
    tool, work = sys.argv[1:3]
    os.makedirs(work, exist_ok=True)
    path = os.path.join(work, "formats.xls")
    subprocess.run([tool, path], check=True)
    book = xlrd.open_workbook(path, formatting_info=True)
    sheet = book.sheet_by_index(0)
    failures = []

    def check(ok, message):
        if not ok:
            failures.append(message)

    check(book.biff_version == 20, "BIFF version %d, not 2" % book.biff_version)
    check(sorted(book.format_map) == list(range(FORMATS)), "formats %s" % sorted(book.format_map))
    check(sheet.nrows == FORMATS, "%d rows" % sheet.nrows)
    for k in range(min(FORMATS, sheet.nrows)):
        key = book.xf_list[sheet.cell_xf_index(k, 0)].format_key
        check(key == k, "row %d names format %d" % (k + 1, key))
        fmt = book.format_map.get(key)
        if fmt is None:
            continue
        is_date = fmt.type == xlrd.formatting.FDT
        check(is_date == (k in DATE_FORMATS), "format %d %r read as %s" % (k, fmt.format_str, "a date" if is_date else "no date"))
        figure, serial = sheet.cell(k, 0), sheet.cell(k, 1)
        if k in DATE_FORMATS:
            check(serial.ctype == xlrd.XL_CELL_DATE, "format %d: the serial is no date" % k)
            when = xlrd.xldate_as_tuple(serial.value, book.datemode)
            check(when == AUGUST_FIRST_2002_AT_SIX, "format %d: the serial reads as %s" % (k, when))
        else:
            check(figure.ctype == xlrd.XL_CELL_NUMBER and figure.value == FIGURE, "format %d: figure %r" % (k, figure.value))
    for failure in failures:
        print(failure)
    print("xlrd: %d formats, %d failures" % (len(book.format_map), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
