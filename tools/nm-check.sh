#!/usr/bin/env bash
# Lists the writable data symbols (nm classes B, b, D, d) of the core's libraries, each with the
# reason it never changes after start-up, and fails on one that has none. A symbol in a
# .data.rel.ro section (a constant table of texts or functions, a class's virtual functions or
# type information) is written only by the loader as it relocates the library and is read-only
# after; one anywhere else is state that may change while the program runs. It fails too on a
# library that calls a function ending the process (exit, _exit, _Exit, quick_exit, abort): a
# library's caller decides when its program ends.
# Usage: bash tools/nm-check.sh LIBRARY.a...
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 LIBRARY.a..." >&2
  exit 2
fi

relocated="a constant, relocated once as the library loads and read-only after"

status=0
for library in "$@"; do
  echo "$(basename "$library"):"
  enders=$(nm -u "$library" 2>/dev/null | awk '{ print $NF }' | { grep -xE '(exit|_exit|_Exit|quick_exit|abort)' || true; } | sort -u | tr '\n' ' ')
  if [ -n "$enders" ]; then
    echo "  calls ${enders% }: NO REASON: a library never ends the process"
    status=1
  fi
  symbols=$(nm -C "$library" 2>/dev/null | awk '$2 ~ /^[BbDd]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print }' | sort -u)
  if [ -z "$symbols" ]; then
    echo "  no writable data"
    continue
  fi
  # The section of every data object, by its demangled name.
  sections=$(objdump -t -C "$library" | awk -F '\t' '{ n = split($1, left, " "); if (left[n - 1] == "O") { sub(/^[0-9a-f]+ /, "", $2); print left[n] "\t" $2 } }')
  while IFS= read -r symbol; do
    section=$(awk -F '\t' -v name="$symbol" '$2 == name { print $1; exit }' <<<"$sections")
    if [[ "$section" == .data.rel.ro* ]]; then
      echo "  $symbol ($section): $relocated"
    else
      echo "  $symbol (${section:-?}): NO REASON: state that may change while the program runs"
      status=1
    fi
  done <<<"$symbols"
done
exit $status
