#!/usr/bin/env bash
# Renders the summary view of every sample match with `stumpline pdf --summary` and reads it
# back with poppler's tools: two innings to a page, and the totals block of every innings
# (extras, total, wickets, overs, rate) the same as on the detail sheet of the same match.
set -euo pipefail
tool=$1
samples=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# "Extras 7", "Total 232", "Overs 20.0"... in the order they stand in the text.
totals() {
    grep -oE '(Extras|Total|Wickets|Overs|Rate) +[0-9]+(\.[0-9])?' "$1" | tr -s ' ' | tr '\n' ';'
}

checked=0
for sample in "$samples"/*.pdb; do
    name=$(basename "$sample" .pdb)
    "$tool" pdf "$sample" -o "$out/$name-detail.pdf"
    "$tool" pdf "$sample" --summary -o "$out/$name-summary.pdf"
    pdftotext -layout "$out/$name-detail.pdf" "$out/$name-detail.txt"
    pdftotext -layout "$out/$name-summary.pdf" "$out/$name-summary.txt"
    detail=$(totals "$out/$name-detail.txt")
    summary=$(totals "$out/$name-summary.txt")
    [ -n "$summary" ] || fail "$name: no totals on the summary"
    # The two sheets set the totals block out differently: compare each kind in its own order.
    for kind in Extras Total Wickets Overs Rate; do
        d=$(tr ';' '\n' <<<"$detail" | grep "^$kind " | tr '\n' ';')
        s=$(tr ';' '\n' <<<"$summary" | grep "^$kind " | tr '\n' ';')
        [ -n "$s" ] || [ "$kind" = Overs ] || [ "$kind" = Rate ] || fail "$name: no $kind on the summary"
        [ "$d" = "$s" ] || fail "$name: $kind differs: detail '$d', summary '$s'"
    done
    checked=$((checked + 1))
done
[ $checked -ge 3 ] || fail "only $checked samples"

test=$samples/test-1249875.pdb
info=$(pdfinfo "$out/test-1249875-summary.pdf")
grep -q '^Pages: *2$' <<<"$info" || fail "four innings give 2 summary pages: $info"
grep -q 'Page size: *595.2[0-9]* x 841.89 pts (A4)' <<<"$info" || fail "not A4: $info"
grep -q '^Title: *Test, Final, India vs New Zealand, The Rose Bowl, 18-23 Jun 2021$' <<<"$info" || fail "title: $info"
grep -q '^Subject: *Score-sheet, summary$' <<<"$info" || fail "subject: $info"
for page in 1 2; do
    pdftotext -f $page -l $page -layout "$out/test-1249875-summary.pdf" "$out/page.txt"
    grep -qF "Page $page" "$out/page.txt" || fail "summary page $page has no page number"
    [ "$(grep -c 'How out' "$out/page.txt")" = 2 ] || fail "summary page $page does not hold two innings"
done
grep -q '1st Innings' "$out/test-1249875-summary.txt" || fail "no '1st Innings'"

# The summary words a catch by the bowler in full, the detail card as c&b.
grep -qF 'caught & bowled' "$out/t20-1239540-summary.txt" || fail "t20: no 'caught & bowled'"
grep -qF 'c&b' "$out/t20-1239540-detail.txt" || fail "t20: no 'c&b' on the detail sheet"
! grep -qF 'c&b' "$out/t20-1239540-summary.txt" || fail "t20: 'c&b' on the summary"

"$tool" png "$test" --summary --page 2 -o "$out/summary2.png"
size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$out/summary2.png")
[ "$size" = "1240 1754" ] || fail "a 150 dpi A4 page is 1240 x 1754, got $size"
set +e
"$tool" png "$test" --summary --page 3 -o "$out/summary3.png" 2>/dev/null; rc=$?
set -e
[ $rc -eq 1 ] || fail "summary page 3 of 2: rc $rc"
echo "summary-check: $checked samples agree with their detail sheets"
