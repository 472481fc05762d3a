# Shared harness for the Wine suites; source it from a *_test.sh script.
#
# One template prefix per checkout (Wine's virtual desktop turned on) is copied
# per test, because a fresh `wineboot` costs seconds and a copy under two.
# Every test gets its own Xvfb display and prefix and stops what it started.
#
# Sourcing it turns on `set -euo pipefail`: a step that fails ends the test
# with its line, so no `|| fail` guard is needed for the status of a program.
# Every Wine step runs under a timeout. A check that something is absent must
# get the probe's positive answer that it is ("none"): a probe that crashed,
# hung or printed nothing fails the test (see wine_ask).
#
# WINE_BREAK (used by the self-test, run_all.sh --self-test) breaks programs on
# purpose: a comma-separated list of NAME:MODE, where NAME is the program's
# file name without ".exe" and MODE one of
#   hang    the program never ends;
#   status  it runs and then exits with status 3;
#   lie     it runs, exits 0, and its output ends with a line "FAIL injected";
#   nonone  it runs, but where its answer is "none" (or "free") it prints
#           nothing and exits 5, as a crashed probe; nonone@CMD does so only
#           when its first argument is CMD;
#   crash   it does not run, prints nothing and exits 5.

set -euo pipefail
set -E
shopt -s inherit_errexit

REPO=${REPO:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)}
WIN_BIN=${WIN_BIN:-$REPO/build/windows/bin}
WINE_TEMPLATE=${WINE_TEMPLATE:-$REPO/build/wine-template}
WINE_BREAK=${WINE_BREAK:-}
# How long a program broken to hang stays in the background.
WINE_BG_LIMIT=${WINE_BG_LIMIT:-900}
export REPO WIN_BIN WINE_BREAK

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

_wine_on_error() {  # status line command
  echo "FAIL [$_wine_test_name]: line $2: '$3' exited with status $1" >&2
}
trap '_wine_on_error $? $LINENO "$BASH_COMMAND"' ERR
# A suite stopped by its time limit still stops what it started.
trap 'exit 143' TERM

# The mode WINE_BREAK gives the program at PATH, empty for none.
_wine_break_mode() {
  local name entry
  name=$(basename "$1")
  name=${name%.exe}
  name=${name%.EXE}
  local IFS=,
  for entry in $WINE_BREAK; do
    if [ "${entry%%:*}" = "$name" ]; then
      printf '%s\n' "${entry#*:}"
      return 0
    fi
  done
}

# wine_exec SECONDS PROGRAM ARGS...: runs a Windows program (or a Wine tool
# such as reg) to its end under a timeout; its output, its status (124 on
# timeout).
wine_exec() {
  local t=$1
  shift
  local mode status=0 out
  mode=$(_wine_break_mode "$1")
  case "$mode" in
    "") timeout -k 5 "$t" wine "$@" || status=$? ;;
    hang) timeout -k 5 "$t" sleep 100000 || status=$? ;;
    crash) status=5 ;;
    status)
      timeout -k 5 "$t" wine "$@" || true
      status=3
      ;;
    lie)
      timeout -k 5 "$t" wine "$@" || true
      echo "FAIL injected"
      ;;
    nonone | nonone@*)
      out=$(timeout -k 5 "$t" wine "$@") || status=$?
      if [ "$mode" = nonone ] || [ "$mode" = "nonone@${2:-}" ]; then
        case "$(printf '%s' "$out" | tr -d '\r')" in
          none | free) return 5 ;;
        esac
      fi
      printf '%s\n' "$out"
      ;;
    *)
      echo "harness: unknown break mode '$mode'" >&2
      return 2
      ;;
  esac
  return "$status"
}

# wine_ask SECONDS PROGRAM ARGS...: asks a probe; its answer (output without
# carriage returns) is in WINE_ANSWER and its answer status (0 to 3: yes, no,
# misuse, not there) is returned. Fails the test when the probe could not
# answer: it timed out, crashed (any other status) or printed nothing.
# Call it directly, not in $(...), so that the failure ends the test.
wine_ask() {
  local status=0
  WINE_ANSWER=$(wine_exec "$@" 2>/dev/null | tr -d '\r') || status=$?
  case "$status" in
    0 | 1 | 3) ;;
    *) fail "probe '${2##*/} ${*:3}' failed with status $status" ;;
  esac
  [ -n "$WINE_ANSWER" ] || fail "probe '${2##*/} ${*:3}' gave no answer"
  return "$status"
}

# Fails unless each named program is in WIN_BIN.
wine_need() {
  local exe
  for exe in "$@"; do
    [ -f "$WIN_BIN/$exe" ] || fail "missing $WIN_BIN/$exe"
  done
}

# Starts an Xvfb on a display it picks itself (no two runs can pick the same
# one); sets DISPLAY. A server that loses the race for a display number to
# another one starting at the same time gives up: then it is started again.
_wine_start_xvfb() {
  local attempt
  for attempt in 1 2 3; do
    _wine_try_xvfb && return 0
    [ -z "$_wine_xvfb_pid" ] || kill "$_wine_xvfb_pid" 2>/dev/null || true
    _wine_xvfb_pid=""
  done
  echo "harness: no X display could be started" >&2
  return 1
}

_wine_try_xvfb() {
  local fifo_dir n="" i
  fifo_dir=$(mktemp -d "${TMPDIR:-/tmp}/winexvfb.XXXXXX")
  mkfifo "$fifo_dir/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo_dir/display" >/dev/null 2>&1 &
  _wine_xvfb_pid=$!
  # The server writes its display number once it takes connections.
  read -r -t 20 n <"$fifo_dir/display" || true
  rm -rf "$fifo_dir"
  [ -n "$n" ] || return 1
  export DISPLAY=":$n"
  for i in $(seq 1 100); do
    timeout 10 xdpyinfo >/dev/null 2>&1 && kill -0 "$_wine_xvfb_pid" 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
}

_wine_server() {  # wineserver options, timed
  timeout -k 5 60 wineserver "$@" >/dev/null 2>&1 || true
}

# Sets the size of the virtual desktop of the current prefix.
_wine_desktop_size() {
  wine_reg_add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f
  wine_reg_add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$1" /f
}

# Builds the template prefix once; later calls find the stamp and return.
# Suites that start together take turns on a lock, so one of them makes it
# and none copies it half made.
wine_template_ensure() {
  mkdir -p "$(dirname "$WINE_TEMPLATE")"
  (
    flock -w 600 9 || {
      echo "harness: no lock on the template prefix" >&2
      exit 1
    }
    _wine_template_make
  ) 9>"$WINE_TEMPLATE.lock"
}

_wine_template_make() {
  local stamp="$WINE_TEMPLATE/.suite-template"
  local want
  want="$(timeout 60 wine --version 2>/dev/null) $WINEARCH"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    return 0
  fi
  rm -rf "$WINE_TEMPLATE"
  mkdir -p "$(dirname "$WINE_TEMPLATE")"
  (
    export WINEPREFIX="$WINE_TEMPLATE"
    _wine_start_xvfb || exit 1
    trap 'kill $_wine_xvfb_pid 2>/dev/null' EXIT
    timeout -k 5 300 wineboot -i >/dev/null 2>&1
    _wine_desktop_size 1024x768
    _wine_server -k
    _wine_server -w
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
  _wine_server -p
  [ "$size" = 1024x768 ] || _wine_desktop_size "$size"
}

# Stops everything wine_test_start and wine_bg started.
wine_test_stop() {
  local status=$?
  local p
  set +e
  trap - ERR
  for p in "${_wine_pids[@]}"; do
    kill "$p" 2>/dev/null
  done
  if [ -n "${WINEPREFIX:-}" ] && [ -n "$_wine_dir" ]; then
    _wine_server -k
    _wine_server -w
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
  wine_exec "$t" "$@"
}

# Starts a Windows program in the background; its pid (Wine's process, so
# that tests can kill it) is in WINE_BG_PID. The waits for what it shows are
# timed, and wine_test_stop ends it.
wine_bg() {
  if [ "$(_wine_break_mode "$1")" = hang ]; then
    sleep "$WINE_BG_LIMIT" &
  else
    wine "$@" &
  fi
  WINE_BG_PID=$!
  _wine_pids+=("$WINE_BG_PID")
}

# Prints the data of one registry value; status 1 when the value is absent.
# Fails the test when reg itself did not answer.
wine_reg_query() {
  local out status=0
  out=$(wine_exec 30 reg query "$1" 2>/dev/null) || status=$?
  out=$(printf '%s' "$out" | tr -d '\r')
  # A key that exists lists itself first; an absent key is an answer too.
  if [ "$status" -ne 0 ]; then
    _wine_reg_key_absent "$1" || fail "reg query '$1' failed with status $status"
    return 1
  fi
  printf '%s\n' "$out" | awk -v n="$2" '
    { line = $0; sub(/^[ \t]+/, "", line) }
    index(line, n " ") == 1 || index(line, n "\t") == 1 {
      rest = substr(line, length(n) + 1); sub(/^[ \t]+/, "", rest)
      type = rest; sub(/[ \t].*$/, "", type)
      data = substr(rest, length(type) + 1); sub(/^[ \t]+/, "", data)
      print data; found = 1; exit
    }
    END { exit found ? 0 : 1 }'
}

# True when reg shows the key absent: its parent is listed without it (or is
# absent itself).
_wine_reg_key_absent() {
  local parent=${1%\\*} leaf=${1##*\\} out status=0
  [ "$parent" != "$1" ] || return 1
  out=$(wine_exec 30 reg query "$parent" 2>/dev/null | tr -d '\r') || status=$?
  if [ "$status" -ne 0 ]; then
    _wine_reg_key_absent "$parent"
    return
  fi
  printf '%s\n' "$out" | awk -v leaf="$leaf" '
    /^HKEY/ { n = split($0, part, "\\"); if (tolower(part[n]) == tolower(leaf)) found = 1 }
    END { exit found ? 1 : 0 }'
}

# wine_reg_list KEY: the key's listing in WINE_ANSWER, status 0; status 1 when
# reg shows the key absent. Fails the test when reg did not answer. Call it
# directly, not in $(...).
wine_reg_list() {
  local status=0
  WINE_ANSWER=$(wine_exec 30 reg query "$1" 2>/dev/null | tr -d '\r') || status=$?
  if [ "$status" -ne 0 ]; then
    WINE_ANSWER=""
    _wine_reg_key_absent "$1" || fail "reg query '$1' failed with status $status"
    return 1
  fi
}

wine_reg_add() {
  wine_exec 30 reg add "$@" >/dev/null 2>&1 || fail "reg add $* failed"
}

# Polls a command until it succeeds; fails the test after TIMEOUT seconds.
wine_wait_until() {
  local t=$1
  shift
  local deadline=$((SECONDS + t))
  until "$@" >/dev/null; do
    [ $SECONDS -ge $deadline ] && fail "timed out after ${t}s waiting for: $*"
    sleep 0.2
  done
}

# xdotool with a limit: a --sync wait for an event that never comes ends.
wine_xdotool() {
  timeout -k 2 20 xdotool "$@"
}

# Gives X focus to the virtual desktop so that xdotool keys reach Wine.
wine_focus_desktop() {
  local w
  w=$(wine_xdotool search --name "Wine desktop" 2>/dev/null | head -n 1) || true
  [ -n "$w" ] || return 1
  wine_xdotool windowfocus --sync "$w" 2>/dev/null || wine_xdotool windowfocus "$w"
}

wine_screenshot() {
  timeout -k 5 60 import -window root "$1"
}

# The lattix suites compare the native host with the Windows host and DLL:
# all three must be there, or the comparison would prove nothing.
wine_need_lattix_hosts() {
  NATIVE_BIN=${NATIVE_BIN:-$REPO/build/native/bin}
  [ -x "$NATIVE_BIN/lattix-host" ] || fail "missing $NATIVE_BIN/lattix-host"
  [ -f "$WIN_BIN/lattix-host.exe" ] || fail "missing $WIN_BIN/lattix-host.exe"
  [ -f "$WIN_BIN/lattix86.dll" ] || fail "missing $WIN_BIN/lattix86.dll"
}
