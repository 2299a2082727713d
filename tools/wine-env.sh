# Sourced by the scripts that run Windows programs: a wine prefix of the build's own, no wine
# chatter, and an X display (a private Xvfb when none is set).
export WINEPREFIX="${WINEPREFIX:-$PWD/build/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

if [ -z "${DISPLAY:-}" ]; then
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$displayfile")"
  rm -f "$displayfile"
  # Ended with the shell; a script with an exit trap of its own calls it from there.
  wine_env_stop() {
    wineserver -k 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
  }
  [ -n "$(trap -p EXIT)" ] || trap wine_env_stop EXIT
fi

mkdir -p "$WINEPREFIX"
wineboot -i >/dev/null 2>&1 || true
