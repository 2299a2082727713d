#!/usr/bin/env bash
# Lists the writable data symbols (nm classes B, b, D, d) of the core's libraries, each with the
# reason it never changes after start-up, and fails on one that has no reason below.
# Usage: bash tools/nm-check.sh LIBRARY.a...
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 LIBRARY.a..." >&2
  exit 2
fi

# A pattern (grep -E, matched against the demangled name) and why such a symbol never changes
# once the program has started.
reasons=(
  '^vtable for |a class'"'"'s table of virtual functions: relocated once as the library loads, read-only after'
  '^typeinfo for |a class'"'"'s type information: relocated once as the library loads, read-only after'
)

status=0
for library in "$@"; do
  echo "$(basename "$library"):"
  symbols=$(nm -C "$library" 2>/dev/null | awk '$2 ~ /^[BbDd]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print }' | sort -u)
  if [ -z "$symbols" ]; then
    echo "  no writable data"
    continue
  fi
  while IFS= read -r symbol; do
    reason=""
    for entry in "${reasons[@]}"; do
      if grep -qE -- "${entry%%|*}" <<<"$symbol"; then
        reason=${entry#*|}
        break
      fi
    done
    if [ -n "$reason" ]; then
      echo "  $symbol: $reason"
    else
      echo "  $symbol: NO REASON: state that may change while the program runs"
      status=1
    fi
  done <<<"$symbols"
done
exit $status
