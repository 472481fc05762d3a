# Shared steps of the vexamin Wine suites; source after the harness.
for exe in vexamin vexa_game vexa_probe; do
  [ -f "$WIN_BIN/$exe.exe" ] || fail "missing $WIN_BIN/$exe.exe"
done
probe() { wine_run --timeout 20 "$WIN_BIN/vexa_probe.exe" "$@" 2>/dev/null | tr -d '\r'; }
probe_ok() { wine_run --timeout 20 "$WIN_BIN/vexa_probe.exe" "$@" >/dev/null 2>&1; }
no_popup() { ! probe_ok popup; }
