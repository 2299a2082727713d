#!/usr/bin/env bash
# cmake --install as a user runs it: the tool, its man page, its bash completion and the sheet's
# face land under the prefix, man renders the page, bash completes the tool's commands and options
# from it, and the installed tool draws a match in that face.
# usage: install-check.sh BUILD_FOLDER WORK_FOLDER MATCH
set -uo pipefail
build=$1 work=$2 match=$3
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || fail "cmake --install: $(cat "$work/install.log")"
page=$work/prefix/share/man/man1/stumpline.1
completion=$work/prefix/share/bash-completion/completions/stumpline
[ -x "$work/prefix/bin/stumpline" ] || fail "no bin/stumpline"
cmp -s "$work/prefix/share/stumpline/LiberationSerif-Regular.ttf" \
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf || fail "no share/stumpline/LiberationSerif-Regular.ttf"
[ -s "$work/prefix/share/stumpline/LiberationSerif-LICENCE.txt" ] || fail "no licence beside the face"
"$work/prefix/bin/stumpline" pdf "$match" -o "$work/match.pdf" || fail "the installed tool does not draw $match"

rendered=$(MANWIDTH=100 man --warnings -l "$page" 2>"$work/man-warnings")
[ -s "$work/man-warnings" ] && fail "man warns: $(cat "$work/man-warnings")"
for heading in NAME SYNOPSIS COMMANDS OPTIONS EXAMPLES "EXIT STATUS"; do
  grep -q "^$heading" <<<"$rendered" || fail "the man page has no $heading"
done
grep -q "stumpline pdf - -o out.pdf < 1384410.json" <<<"$rendered" || fail "the man page lacks the stdin example"

# The completion in a shell with bash-completion loaded, the tool found on the PATH.
complete_words() {
  PATH="$work/prefix/bin:$PATH" bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"; shift
    complete -p stumpline
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _stumpline
    echo "${COMPREPLY[*]}"' complete "$completion" "$@"
}
said=$(complete_words stumpline "")
[ "$(head -1 <<<"$said")" = "complete -F _stumpline stumpline" ] || fail "complete -p stumpline: $said"
[ "$(tail -1 <<<"$said")" = "json pdf png xls xlsx csv season score events help --help --version" ] || fail "commands: $(tail -1 <<<"$said")"
said=$(complete_words stumpline png --p | tail -1)
[ "$said" = "--page" ] || fail "png --p completes to '$said'"
# score takes a scoring's events, the others match files.
touch "$work/final.jsonl" "$work/final.json"
said=$(cd "$work" && complete_words stumpline score fin | tail -1)
[ "$said" = "final.jsonl" ] || fail "score fin completes to '$said'"
said=$(complete_words stumpline help x | tail -1)
[ "$said" = "xls xlsx" ] || fail "help x completes to '$said'"

echo "install checks: $failures failed"
[ "$failures" -eq 0 ]
