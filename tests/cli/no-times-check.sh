#!/usr/bin/env bash
# Every real match opened from its ball-by-ball data prints no time of play on any page, detail or
# summary (read back from the PDF); the handheld file made of one still does, so the check can fail.
# Usage: no-times-check.sh STUMPLINE MATCHES_FOLDER HANDHELD_SAMPLE
set -euo pipefail
stumpline="$1" matches="$2" handheld="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

times_in() { pdftotext -layout "$1" - | grep -Eo '\b([01][0-9]|2[0-3]):[0-5][0-9]\b' || true; }

for match in "$matches"/*.json; do
  for view in "" --summary; do
    "$stumpline" pdf "$match" $view -o "$work/match.pdf" 2>/dev/null
    found="$(times_in "$work/match.pdf")"
    if [ -n "$found" ]; then
      echo "$(basename "$match") ${view:-detail}: times on the page: $(echo $found | head -c 80)" >&2
      exit 1
    fi
  done
done
"$stumpline" pdf "$handheld" -o "$work/handheld.pdf"
[ -n "$(times_in "$work/handheld.pdf")" ] || { echo "no times found on the handheld sample's pages either" >&2; exit 1; }
echo "no times on the pages of $(ls "$matches"/*.json | wc -l) ball-by-ball matches"
