# Shared harness for the Wine suites; source it from a *_test.sh script.
#
# One template prefix per checkout (Wine's virtual desktop turned on) is copied
# per test, because a fresh `wineboot` costs seconds and a copy under two.
# Every test gets its own Xvfb display and prefix and stops what it started.

REPO=${REPO:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)}
WIN_BIN=${WIN_BIN:-$REPO/build/windows/bin}
WINE_TEMPLATE=${WINE_TEMPLATE:-$REPO/build/wine-template}
export REPO WIN_BIN

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win32

_wine_test_name=$(basename "${0%.sh}")
_wine_pids=()
_wine_xvfb_pid=""
_wine_dir=""

fail() {
  echo "FAIL [$_wine_test_name]: $*" >&2
  exit 1
}

pass() {
  echo "ok   [$_wine_test_name]: $*"
}

# Starts an Xvfb on the first free display number; sets DISPLAY.
_wine_start_xvfb() {
  local n
  for n in $(seq 90 190); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    _wine_xvfb_pid=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 100); do
      xdpyinfo >/dev/null 2>&1 && return 0
      kill -0 "$_wine_xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    kill "$_wine_xvfb_pid" 2>/dev/null
    _wine_xvfb_pid=""
  done
  echo "harness: no X display could be started" >&2
  return 1
}

# Sets the size of the virtual desktop of the current prefix.
_wine_desktop_size() {
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$1" /f >/dev/null 2>&1
}

# Builds the template prefix once; later calls find the stamp and return.
wine_template_ensure() {
  local stamp="$WINE_TEMPLATE/.suite-template"
  local want
  want="$(wine --version 2>/dev/null) $WINEARCH"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    return 0
  fi
  rm -rf "$WINE_TEMPLATE"
  mkdir -p "$(dirname "$WINE_TEMPLATE")"
  (
    export WINEPREFIX="$WINE_TEMPLATE"
    _wine_start_xvfb || exit 1
    trap 'kill $_wine_xvfb_pid 2>/dev/null' EXIT
    wineboot -i >/dev/null 2>&1
    _wine_desktop_size 1024x768
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
  ) || return 1
  echo "$want" >"$stamp"
}

# Starts Xvfb, a private prefix copied from the template and a wineserver.
wine_test_start() {
  local size=${1:-1024x768}
  wine_template_ensure || fail "template prefix could not be made"
  _wine_dir=$(mktemp -d "${TMPDIR:-/tmp}/winetest.XXXXXX")
  cp -a "$WINE_TEMPLATE" "$_wine_dir/prefix"
  export WINEPREFIX="$_wine_dir/prefix"
  export WINE_TEST_DIR="$_wine_dir"
  trap wine_test_stop EXIT
  _wine_start_xvfb || fail "no X display"
  wineserver -p >/dev/null 2>&1
  [ "$size" = 1024x768 ] || _wine_desktop_size "$size"
}

# Stops everything wine_test_start and wine_bg started.
wine_test_stop() {
  local status=$?
  local p
  for p in "${_wine_pids[@]}"; do
    kill "$p" 2>/dev/null
  done
  if [ -n "${WINEPREFIX:-}" ] && [ -n "$_wine_dir" ]; then
    wineserver -k >/dev/null 2>&1
    wineserver -w >/dev/null 2>&1
  fi
  [ -n "$_wine_xvfb_pid" ] && kill "$_wine_xvfb_pid" 2>/dev/null
  [ -n "$_wine_dir" ] && rm -rf "$_wine_dir"
  _wine_pids=()
  _wine_xvfb_pid=""
  _wine_dir=""
  return $status
}

# Runs a Windows program to completion; its exit status is returned.
wine_run() {
  local t=60
  if [ "${1:-}" = --timeout ]; then
    t=$2
    shift 2
  fi
  timeout -k 5 "$t" wine "$@"
}

# Starts a Windows program in the background; its pid is in WINE_BG_PID.
wine_bg() {
  wine "$@" &
  WINE_BG_PID=$!
  _wine_pids+=("$WINE_BG_PID")
}

# Prints the data of one registry value (empty and status 1 when absent).
wine_reg_query() {
  local out
  out=$(wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r') || return 1
  printf '%s\n' "$out" | awk -v n="$2" '
    { line = $0; sub(/^[ \t]+/, "", line) }
    index(line, n) == 1 {
      rest = substr(line, length(n) + 1); sub(/^[ \t]+/, "", rest)
      type = rest; sub(/[ \t].*$/, "", type)
      data = substr(rest, length(type) + 1); sub(/^[ \t]+/, "", data)
      print data; found = 1; exit
    }
    END { exit found ? 0 : 1 }'
}

wine_reg_add() {
  wine reg add "$@" >/dev/null 2>&1
}

# Polls a command until it succeeds; fails the test after TIMEOUT seconds.
wine_wait_until() {
  local t=$1
  shift
  local deadline=$((SECONDS + t))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $deadline ] && fail "timed out after ${t}s waiting for: $*"
    sleep 0.2
  done
}

# Gives X focus to the virtual desktop so that xdotool keys reach Wine.
wine_focus_desktop() {
  local w
  w=$(xdotool search --name "Wine desktop" 2>/dev/null | head -n 1)
  [ -n "$w" ] || return 1
  xdotool windowfocus --sync "$w" 2>/dev/null || xdotool windowfocus "$w"
}

wine_screenshot() {
  import -window root "$1"
}
