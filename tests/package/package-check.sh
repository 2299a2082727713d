#!/usr/bin/env bash
# Installs the build's package into a folder of the build tree, builds the example program against
# it as another project would (find_package, the installed include folder and nothing of this
# tree), runs it on a sample match and reads its PNG back.
# Usage: package-check.sh BUILD_DIR SOURCE_DIR STUMPLINE MATCH WORK_DIR
set -euo pipefail
build=$1 source=$2 tool=$3 match=$4 work=$5
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
cmake -S "$source/examples" -B "$work/example" -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$work/example" 2>&1 | tee "$work/example-build.log"
if grep -q "warning:" "$work/example-build.log"; then
  echo "the example does not build warning-free" >&2
  exit 1
fi

# The example's compiler sees the installed include folder and no folder of this tree.
python3 - "$work/example/compile_commands.json" "$prefix/include" "$source" "$build" <<'PY'
import json, os, shlex, sys
commands, installed, source, build = sys.argv[1:]
command = json.load(open(commands))[0]["command"]
words = shlex.split(command)
folders = [words[i + 1] if w in ("-I", "-isystem") else w[2:] for i, w in enumerate(words)
           if w in ("-I", "-isystem") or (w.startswith("-I") and len(w) > 2)]
folders = [os.path.realpath(f) for f in folders]
print("include folders:", folders)
if os.path.realpath(installed) not in folders:
    sys.exit("the installed include folder is not on the example's path")
tree = [f for f in folders if f != os.path.realpath(installed)
        and any(f.startswith(os.path.realpath(t) + os.sep) or f == os.path.realpath(t) for t in (source, build))
        and not f.startswith(os.path.realpath(installed))]
if tree:
    sys.exit("the example sees folders of the source or build tree: %s" % tree)
PY

"$work/example/page_png" "$match" "$work/page1.png" 100
"$tool" png "$match" --page 1 --dpi 100 -o "$work/tool-page1.png"
python3 "$(dirname "$0")/check_png.py" "$work/page1.png" 100
cmp "$work/page1.png" "$work/tool-page1.png"
echo "the example's page 1 is the tool's, byte for byte"
