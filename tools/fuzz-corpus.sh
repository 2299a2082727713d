# Sourced by the fuzz scripts: the fuzz targets, and for each its seeded corpus folder and options.
FuzzTargets=(load_fuzz pages_fuzz workbook_fuzz xls_writer_fuzz cricsheet_fuzz archive_fuzz season_fuzz xlsx_fuzz
  cairo_fuzz open_fuzz scoring_fuzz)

# fontconfig keeps its caches for the life of the process (the cairo device's fonts), as the tests
# know too.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"

# The real Cricsheet matches the seeds come from: the bundled ones, and the development corpus
# where the clang-san build has unpacked it.
MatchFolders=(samples/matches)
[ -d build/clang-san/corpus/cricsheet-dev ] && MatchFolders+=(build/clang-san/corpus/cricsheet-dev)

# Makes build/clang-san/fuzz-corpus/TARGET with the target's seeds; sets `corpus` and `options`.
# The ball-by-ball reader starts from small real pieces of the Cricsheet matches (an innings'
# first overs, an over of each kind of dismissal and extra) with a dictionary of their words, and
# a length that fits them; the open of a match file, and every target that opens a match and
# draws or writes it, from those pieces and the bundled handheld files; the season's figures from
# whole real matches; the zip reader from zips of them; the record writer needs no seeds; the
# scoring engine from the first events of a few real matches, derived by the build's own tool.
SeedCorpus() {
  corpus=build/clang-san/fuzz-corpus/$1
  mkdir -p "$corpus"
  options=()
  case "$1" in
  cricsheet_fuzz)
    python3 tools/fuzz-seeds.py "${MatchFolders[@]}" "$corpus" > /dev/null
    options=(-dict=fuzz/cricsheet.dict -max_len=8192)
    ;;
  season_fuzz)
    cp samples/matches/*.json "$corpus"/
    options=(-dict=fuzz/cricsheet.dict -max_len=1048576)
    ;;
  archive_fuzz)
    # Small zips of real matches, one stored and one deflated.
    python3 - "$corpus" <<'ZIPS'
import sys, zipfile
for name, method, members in [("stored", zipfile.ZIP_STORED, ["t20-1239540.json"]),
                              ("deflated", zipfile.ZIP_DEFLATED, ["dl-1144489.json", "README.md"])]:
    with zipfile.ZipFile(f"{sys.argv[1]}/{name}.zip", "w", method) as z:
        for member in members:
            z.write(f"samples/matches/{member}", member)
ZIPS
    options=(-max_len=1048576)
    ;;
  xls_writer_fuzz) ;;
  scoring_fuzz)
    for match in t20-1239540 superover-1144530 hundred-1252666 retired-hurt-1250290 penalty-innings-1268191; do
      build/clang-san/cli/stumpline events samples/matches/$match.json -o - | head -n 80 > "$corpus/$match.jsonl"
    done
    options=(-dict=fuzz/scoring.dict -max_len=16384)
    ;;
  *)
    python3 tools/fuzz-seeds.py "${MatchFolders[@]}" "$corpus" > /dev/null
    cp samples/*.pdb "$corpus"/
    options=(-dict=fuzz/cricsheet.dict)
    ;;
  esac
}
