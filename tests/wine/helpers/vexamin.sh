# Shared steps of the vexamin Wine suites; source after the harness.
wine_need vexamin.exe vexa_game.exe vexa_probe.exe

# probe ARGS: vexa_probe's answer on the output; its status (0 yes, 1 no,
# 3 not there). A probe that cannot answer fails the test.
probe() {
  local status=0
  wine_ask 20 "$WIN_BIN/vexa_probe.exe" "$@" || status=$?
  printf '%s\n' "$WINE_ANSWER"
  return "$status"
}
probe_ok() { probe "$@" >/dev/null; }
# The probe answered that no popup menu is open.
no_popup() {
  local status=0
  wine_ask 20 "$WIN_BIN/vexa_probe.exe" popup || status=$?
  [ "$status" -eq 1 ] && [ "$WINE_ANSWER" = none ]
}
# The probe could register Ctrl+Z ("free") or could not ("held").
hotkey_is() {
  wine_ask 20 "$WIN_BIN/vexa_probe.exe" hotkey-free || true
  [ "$WINE_ANSWER" = "$1" ]
}
