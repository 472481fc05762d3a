#!/usr/bin/env bash
# The uninstaller and the installer while tarnexmin and vexamin run from the
# install folder: the running copies are asked to exit (a hidden game comes
# back, an open tray menu is closed), the files go or are replaced, the exit
# status is 0, and no copy is left to write the settings or a start-up entry
# again. A copy that does not exit (its "already open" box waits for an answer)
# fails the run with a non-zero status: nothing is removed or replaced and the
# uninstall entry stays, until a later run succeeds.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
source "$(dirname "$0")/helpers/install.sh"
wine_need vexamin.exe vexa_probe.exe
VEXA_FORM=@VexaMinimizerForm
wine_test_start
make_release

# Start the programs from the install folder: TARNEX_PID, VEXA_PID.
start_installed_tarnexmin() {
  wine_bg "$INSTALL_DIR/tarnexmin.exe"
  TARNEX_PID=$WINE_BG_PID
  wine_wait_until 30 state_is "$TARNEX_CONTROL" hidden
}
start_installed_vexamin() {
  wine_bg "$INSTALL_DIR/vexamin.exe"
  VEXA_PID=$WINE_BG_PID
  wine_wait_until 30 state_is "$VEXA_FORM" hidden
}
start_installed() {
  start_installed_tarnexmin
  start_installed_vexamin
}

# A second tarnexmin from the install folder, held by its "already open" box.
start_held_copy() {
  wine_bg "$INSTALL_DIR/tarnexmin.exe"
  HELD_PID=$WINE_BG_PID
  wine_wait_until 20 box_shown "Tarnex Minimizer is already open!"
}

gone() { ! kill -0 "$1" 2>/dev/null; }
programs_ended() {
  gone "$TARNEX_PID" && gone "$VEXA_PID" && state_is "$TARNEX_CONTROL" none &&
    state_is "$VEXA_FORM" none
}
all_files_there() {
  local f
  for f in tarnexmin.exe vexamin.exe README.txt uninstall.exe; do
    [ -f "$INSTALL_DIR/$f" ] || return 1
  done
}
entry_kept() {
  [ "$(wine_reg_query "$UNINSTALL" DisplayName)" = "Tarnex Minimizer 1.45" ]
}
vexa_popup_open() {
  local status=0
  wine_ask 20 "$WIN_BIN/vexa_probe.exe" popup || status=$?
  [ "$status" -eq 0 ]
}

# 1. As from the Start menu: tarnexmin has hidden a game and its tray menu is
# open. Afterwards a click where its main window was changes nothing.
install
start_installed_tarnexmin
open_game "Frontline Zone"
wine_wait_until 10 setting_is currentgame "Frontline Zone"
sleep 1
ask hotkey "$TARNEX_SETTINGS_WINDOW" 0 || fail "no settings window to send the hide key to"
wine_wait_until 10 state_is "Frontline Zone" hidden
# After tarnexmin took Ctrl+Z for the game (vexamin's own Ctrl+Z then fails
# silently; the other way round tarnexmin's message box would wait).
start_installed_vexamin
ask post "$TARNEX_CONTROL" 512 0 517 || fail "no control window for the tray's right click"
wine_wait_until 10 state_is @#32768 visible
uninstall /REMOVESETTINGS
state_is "Frontline Zone" visible || fail "the hidden game was not shown"
# "Open this Program on Windows Boot-up", as a leftover copy would take it.
ask post "$TARNEX_MAIN_WINDOW" 0x111 "${MAIN_CHECKS##* }" 0 || true
sleep 1.5
! wine_reg_list "$TARNEX_SETTINGS" || fail "the settings were written again after the uninstall"
! wine_reg_query "$RUNONCE" "Tarnex Minimizer v1.45" >/dev/null ||
  fail "a start-up entry was written again after the uninstall"
wine_wait_until 5 programs_ended
pass "uninstall.exe /S: the hidden game shown, both programs ended, everything removed, nothing written after"
# No game from here on, so that tarnexmin never wants Ctrl+Z.
ask close "Frontline Zone" || fail "the game window went"
wine_wait_until 10 state_is "Frontline Zone" none

# 2. Run so that its status counts: 0, and the programs ended before it did.
# vexamin's tray menu is open.
install
start_installed
ask_status=0
wine_ask 20 "$WIN_BIN/vexa_probe.exe" tray "Vexa Minimizer" 517 || ask_status=$?
[ "$ask_status" -eq 0 ] || fail "no Picture1 window for vexamin's tray click: $WINE_ANSWER"
wine_wait_until 10 vexa_popup_open
status=0
uninstall_status || status=$?
[ "$status" -eq 0 ] || fail "the uninstaller's exit status is $status, not 0"
programs_ended || fail "a program still runs after the uninstaller ended"
uninstalled || fail "files or Start-menu entries left: $(ls "$INSTALL_DIR" 2>/dev/null | tr '\n' ' ')"
uninstall_key_gone || fail "the uninstall entry stayed"
pass "uninstaller: exit status 0 once both programs ended and everything is removed"

# 3. The installer over running copies replaces them.
install
start_installed
status=0
wine_run --timeout 120 "$SETUP" /S || status=$?
[ "$status" -eq 0 ] || fail "the installer's exit status is $status over running copies, not 0"
programs_ended || fail "a program still runs after the installer ended"
cmp -s "$INSTALL_DIR/tarnexmin.exe" "$WIN_BIN/tarnexmin.exe" || fail "tarnexmin.exe not installed"
cmp -s "$INSTALL_DIR/vexamin.exe" "$WIN_BIN/vexamin.exe" || fail "vexamin.exe not installed"
pass "installer over running copies: both asked to exit, files in place, exit status 0"

# 4. A copy that does not exit: the installer replaces nothing and fails.
start_installed
start_held_copy
printf 'marker\r\n' >>"$INSTALL_DIR/README.txt"
status=0
wine_run --timeout 120 "$SETUP" /S || status=$?
[ "$status" -ne 0 ] || fail "the installer succeeded while tarnexmin.exe was in use"
gone "$HELD_PID" && fail "the held copy ended without its box answered"
gone "$TARNEX_PID" || fail "the first tarnexmin was not asked to exit along with the held one"
gone "$VEXA_PID" || fail "vexamin was not asked to exit"
grep -F marker "$INSTALL_DIR/README.txt" >/dev/null || fail "the failed installer replaced the read-me"
pass "installer with a copy that does not exit: exit status $status, nothing replaced"

# 5. The same copy stops the uninstaller, which keeps everything and its entry;
# once the box is answered, the next run removes everything.
status=0
uninstall_status || status=$?
[ "$status" -ne 0 ] || fail "the uninstaller succeeded while tarnexmin.exe was in use"
all_files_there || fail "files removed although one is in use: $(ls "$INSTALL_DIR" | tr '\n' ' ')"
entry_kept || fail "the uninstall entry went although the program stayed"
[ "$(shortcuts)" -eq 5 ] || fail "$(shortcuts) Start-menu entries left, not 5"
pass "uninstaller with a copy that does not exit: exit status $status, files and entry kept"
ask answer ok "already open" || fail "no box to answer: $WINE_ANSWER"
wine_wait_until 15 gone "$HELD_PID"
status=0
uninstall_status || status=$?
[ "$status" -eq 0 ] || fail "the second uninstall's exit status is $status, not 0"
uninstalled || fail "files or Start-menu entries left after the second run"
uninstall_key_gone || fail "the uninstall entry stayed after the second run"
pass "the next uninstall, once the copy has ended, removes everything"

# 6. Through its pages: the file in use is named in a Retry/Cancel box, and
# Retry, once the copy has ended, carries on to the end.
install
start_installed_tarnexmin
start_held_copy
copy=$WINE_TEST_DIR/uninstall-pages.exe
cp "$INSTALL_DIR/uninstall.exe" "$copy"
read -ra in_place <<<"_?=$INSTALL_WIN_DIR"
wine_bg "$copy" "${in_place[@]}"
UNINSTALLER_PID=$WINE_BG_PID
confirm_page() { ask post "Tarnex Minimizer 1.45 Uninstall: Confirmation" 0x111 1 0; }
wine_wait_until 20 confirm_page
wine_wait_until 30 box_shown "cannot be removed"
box_shown "$INSTALL_WIN_DIR\\tarnexmin.exe" || fail "the box does not name tarnexmin.exe: $WINE_ANSWER"
! box_shown "vexamin.exe" || fail "the box names vexamin.exe, which no copy held: $WINE_ANSWER"
ask answer ok "already open" || fail "no box to answer: $WINE_ANSWER"
wine_wait_until 15 gone "$HELD_PID"
ask post "Tarnex Minimizer 1.45 Uninstall" 0x111 4 0 || fail "no Retry box: $WINE_ANSWER"  # IDRETRY
wine_wait_until 30 box_shown "Remove your Tarnex Minimizer settings too?"
ask answer no "settings" || fail "no settings question to answer: $WINE_ANSWER"
close_page() { ask post "Tarnex Minimizer 1.45 Uninstall: Completed" 0x111 1 0; }
wine_wait_until 20 close_page
wine_wait_until 20 gone "$UNINSTALLER_PID"
status=0
wait "$UNINSTALLER_PID" || status=$?
[ "$status" -eq 0 ] || fail "the uninstaller's exit status is $status after Retry, not 0"
uninstalled || fail "files or Start-menu entries left after Retry"
uninstall_key_gone || fail "the uninstall entry stayed after Retry"
pass "uninstaller's pages: a Retry/Cancel box names the file in use; Retry then removes everything"
