#!/usr/bin/env bash
# The sheet's face is the program's own: Liberation Serif from ../share/stumpline/ beside the
# program, never one the machine's fontconfig picks. No command reads fontconfig's set-up (asked to
# report it, FC_DEBUG=1024, fontconfig names each configuration file it loads); a set-up that
# lacks Liberation Serif draws the same sheets; a program without its face refuses to draw, names
# the file and makes no output.
# Usage: font-setup-check.sh STUMPLINE SAMPLES_FOLDER
set -uo pipefail
stumpline="$1" samples="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
test="$samples/test-1249875.pdb" t20="$samples/t20-1239540.pdb"
passed=0 failed=0
check() {
  if [ "$1" = 0 ]; then passed=$((passed + 1)); else echo "FAIL: $2" >&2; failed=$((failed + 1)); fi
}

configs_loaded() {
  FC_DEBUG=1024 "$@" 2>/dev/null | grep -c 'Loading config file' || true
}
for command in "--help" "json $test -o $work/m.json" "xlsx $test -o $work/m.xlsx" "pdf $test -o $work/m.pdf" \
               "png $test --page all -o $work/m.png" "pdf $test $t20 -j 2 -o $work/many"; do
  # shellcheck disable=SC2086
  loaded=$(configs_loaded "$stumpline" $command)
  check "$([ "$loaded" = 0 ]; echo $?)" "$command: fontconfig loaded $loaded configuration files"
done

# A fontconfig set-up whose only fonts are DejaVu's: the same sheet, in Liberation Serif alone.
cat > "$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>$work/fc-cache</cachedir></fontconfig>
CONF
FONTCONFIG_FILE="$work/fonts.conf" "$stumpline" pdf "$test" -o "$work/other.pdf" &&
  FONTCONFIG_FILE="$work/fonts.conf" "$stumpline" png "$test" -o "$work/other.png"
check $? "drawing with a set-up that lacks Liberation Serif failed"
faces=$(pdffonts "$work/other.pdf" | tail -n +3 | awk '{ print $1 }' | sed 's/^[A-Z]*+//' | sort -u | tr '\n' ' ')
check "$([ "$faces" = "LiberationSerif " ]; echo $?)" "the PDF's fonts with another set-up: $faces"
cmp -s "$work/other.png" "$work/m-1.png"
check $? "page 1 as PNG differs with a set-up that lacks Liberation Serif"

# The program alone, without the face beside it.
mkdir -p "$work/bare/bin"
cp "$stumpline" "$work/bare/bin/stumpline"
face="$work/bare/share/stumpline/LiberationSerif-Regular.ttf"
said="stumpline: $face: Cannot draw the score-sheet without its face, Liberation Serif, installed with the program here."
for command in "pdf $test -o $work/bare/m.pdf" "png $test -o $work/bare/m.png" "pdf $test $t20 -j 2 -o $work/bare/many" \
               "season $test -o $work/bare/season.pdf"; do
  # shellcheck disable=SC2086
  err=$("$work/bare/bin/stumpline" $command 2>&1 >/dev/null)
  code=$?
  check "$([ "$code" = 1 ] && [ "$err" = "$said" ]; echo $?)" "$command without the face: exit $code, '$err'"
done
left=$(cd "$work/bare" && find . -type f ! -path ./bin/stumpline)
check "$([ -z "$left" ]; echo $?)" "a run without the face made $left"
"$work/bare/bin/stumpline" xlsx "$test" -o "$work/bare/m.xlsx"
check $? "xlsx, which draws nothing, failed without the face"
rm -f "$work/bare/m.xlsx"

echo "font set-up: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
