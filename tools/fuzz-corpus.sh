# Sourced by the fuzz scripts: the fuzz targets, and for each its seeded corpus folder and options.
FuzzTargets=(load_fuzz pages_fuzz workbook_fuzz xls_writer_fuzz cricsheet_fuzz)

# Makes build/clang-san/fuzz-corpus/TARGET with the target's seeds; sets `corpus` and `options`.
# The handheld targets start from the bundled sample matches, the ball-by-ball reader from the
# real matches with a dictionary of their words; the record writer needs no seeds.
SeedCorpus() {
  corpus=build/clang-san/fuzz-corpus/$1
  mkdir -p "$corpus"
  options=()
  case "$1" in
  cricsheet_fuzz)
    cp samples/matches/*.json "$corpus"/
    options=(-dict=fuzz/cricsheet.dict -max_len=1048576)
    ;;
  xls_writer_fuzz) ;;
  *) cp samples/*.pdb "$corpus"/ ;;
  esac
}
