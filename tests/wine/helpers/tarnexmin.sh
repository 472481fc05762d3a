# Shared steps of the tarnexmin Wine suites; source after the harness.
TARNEX_SETTINGS='HKCU\Software\VB and VBA Program Settings\Tarnex Minimizer v1.45\program'
TARNEX_CONTROL=@TarnexMinimizerControl
TARNEX_SETTINGS_WINDOW='Tarnex Minimizer Settings'

probe() {
  wine "$WIN_BIN/winprobe.exe" "$@" 2>/dev/null | tr -d '\r'
}

# state_is TARGET STATE: the window is visible, hidden, iconic or none.
state_is() {
  [ "$(probe state "$1")" = "$2" ]
}

mode_is() {
  [ "$(probe mode)" = "$1" ]
}

# box_shown TEXT: a message box holding TEXT is open.
box_shown() {
  probe boxes | grep -qF -- "$1"
}

setting_is() {
  [ "$(wine_reg_query "$TARNEX_SETTINGS" "$1")" = "$2" ]
}

# Starts tarnexmin and waits until its first watch tick could have run.
start_tarnexmin() {
  wine_bg "$WIN_BIN/tarnexmin.exe"
  TARNEX_PID=$WINE_BG_PID
  wine_wait_until 30 state_is "$TARNEX_CONTROL" hidden
  wine_wait_until 10 state_is "Tarnex Minimizer Main" visible
}

# Opens a window captioned like a game (optionally switching the display).
open_game() {
  wine_bg "$WIN_BIN/winprobe.exe" open "$@"
  wine_wait_until 20 state_is "$1" visible
}

# Ends tarnexmin through its tray menu's exit command.
exit_tarnexmin() {
  probe post "$TARNEX_CONTROL" 0x111 3 0 >/dev/null
}

tarnexmin_gone() {
  ! kill -0 "$TARNEX_PID" 2>/dev/null
}

no_box_shown() {
  ! box_shown "$1"
}
