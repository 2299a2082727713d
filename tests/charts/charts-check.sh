#!/usr/bin/env bash
# The charts pages of the four-innings sample as `stumpline pdf --charts` writes them, read back
# with poppler's tools: pages, paper, innings names with their scores, the axes' titles and numbers.
set -euo pipefail
tool=$1
sample=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tool" pdf "$sample" --charts -o "$out/charts.pdf"
info=$(pdfinfo "$out/charts.pdf")
grep -q '^Pages: *2$' <<<"$info" || fail "expected 2 pages: $info"
grep -q 'Page size: *595.2[0-9]* x 841.89 pts (A4)' <<<"$info" || fail "not A4: $info"

for page in 1 2; do
    pdftotext -f $page -l $page -layout "$out/charts.pdf" "$out/page$page.txt"
    for text in "Page $page" 'Test, Final, India vs New Zealand, The Rose Bowl' 'The worm: runs after each over' \
        'Runs per over' 'Partnerships: runs (balls)' 'Overs' 'Runs' 'Batter' 'Bowler' 'Econ' 'SR'; do
        grep -qF -- "$text" "$out/page$page.txt" || fail "page $page: missing '$text'"
    done
done
# Every innings in the worm's legend on both pages; each page's own two innings as its titles.
for name in 'India, 1st Innings: 217/10 (92.1 overs)' 'New Zealand, 1st Innings: 249/10 (99.2 overs)' \
    'India, 2nd Innings: 170/10 (73.0 overs)' 'New Zealand, 2nd Innings: 140/2 (45.5 overs)'; do
    for page in 1 2; do
        [ "$(tr -s ' ' <"$out/page$page.txt" | grep -cF -- "$name")" -ge 1 ] || fail "page $page: no '$name'"
    done
done
[ "$(tr -s ' ' <"$out/page1.txt" | grep -cF 'India, 1st Innings: 217/10')" -eq 2 ] || fail "page 1: India's 1st innings twice"
[ "$(tr -s ' ' <"$out/page2.txt" | grep -cF 'New Zealand, 2nd Innings: 140/2')" -eq 2 ] || fail "page 2: NZ's 2nd innings twice"
# The worm's overs axis reaches 100 for New Zealand's 99.2 overs, its runs axis 250 for 249.
grep -qE '^ *0 +10 +20 +30 +40 +50 +60 +70 +80 +90 +100 *$' "$out/page1.txt" || fail "worm overs axis"
grep -qE '^ *250 *$' "$out/page1.txt" || fail "worm runs axis"
# Each partnership with its runs and balls: New Zealand's unbroken third wicket.
grep -qE 'Williamson & Taylor +96\* \(173\)' "$out/page2.txt" || fail "unbroken partnership"

"$tool" png "$sample" --charts --page 2 --dpi 100 -o "$out/page2.png"
[ -s "$out/page2.png" ] || fail "no png of page 2"
set +e
"$tool" png "$sample" --charts --page 3 -o "$out/p3.png" 2>/dev/null; rc=$?
set -e
[ $rc -eq 1 ] || fail "page 3 of 2: rc $rc"
set +e
"$tool" pdf "$sample" --charts --summary -o "$out/both.pdf" 2>/dev/null; rc=$?
set -e
[ $rc -eq 2 ] && [ ! -e "$out/both.pdf" ] || fail "charts and summary together: rc $rc"
echo "charts-check: 1 passed, 0 failed"
