#!/usr/bin/env bash
# A title holding the page header's codes, in the page in Chromium: the page opens each titled
# match with the tool's title and downloads the tool's workbook, whose every sheet's header openpyxl
# reads back as the title given. Usage: header-codes-check.sh SITE_DIR STUMPLINE OUT_DIR MATCH
set -euo pipefail
site="$1" stumpline="$2" out="$3" match="$4"
here="$(cd "$(dirname "$0")" && pwd)"
codes="$here/../export/xlsx_header_codes.py"
rm -rf "$out"
/usr/bin/python3 "$codes" lay-out "$match" "$out/matches"
node --no-experimental-fetch --test-name-pattern='opens each match by the chooser|downloads the same' \
  "$here/page_test.mjs" "$site" "$stumpline" "$out/page" "$out"/matches/*.json
/usr/bin/python3 "$codes" read-back "$out/page/downloads"
