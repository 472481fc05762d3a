#!/usr/bin/env bash
# The release: its checksums hold; a silent install puts the programs, the
# Start-menu entries and the uninstall key in place and no start-up entry; a
# silent uninstall takes them all away and keeps the settings, or removes
# them too when asked.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
# No desktop entries of the host for the shortcuts the installer makes.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
wine_test_start

release=$WINE_TEST_DIR/release
timeout 300 bash "$REPO/scripts/release" "$WIN_BIN" "$release" >/dev/null ||
  fail "scripts/release failed"
(cd "$release" && timeout 30 sha256sum --quiet -c SHA256SUMS) || fail "release checksums do not hold"
unpacked=$WINE_TEST_DIR/unpacked
mkdir -p "$unpacked"
timeout 30 unzip -q "$release/tarnexmin-1.45.zip" -d "$unpacked" || fail "zip does not unpack"
[ "$(cd "$unpacked" && ls | sort | tr '\n' ' ')" = "README.txt SHA256SUMS.txt tarnexmin.exe vexamin.exe " ] ||
  fail "zip holds: $(cd "$unpacked" && ls | tr '\n' ' ')"
(cd "$unpacked" && timeout 30 sha256sum --quiet -c SHA256SUMS.txt) || fail "zip checksums do not hold"
cmp -s "$unpacked/tarnexmin.exe" "$WIN_BIN/tarnexmin.exe" || fail "zip's tarnexmin.exe is not the built one"
pass "zip: both programs, read-me and checksums that hold"

setup=$release/tarnexmin-1.45-setup.exe
drive=$WINEPREFIX/drive_c
dir="$drive/Program Files/Tarnex Minimizer"
UNINSTALL='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnex Minimizer'
RUN_KEYS=('HKCU\Software\Microsoft\Windows\CurrentVersion\RunOnce'
  'HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
  'HKLM\Software\Microsoft\Windows\CurrentVersion\RunOnce'
  'HKLM\Software\Microsoft\Windows\CurrentVersion\Run')
shortcuts() { find "$drive" -path '*Start Menu*' -path "*Tarnex Minimizer*" -name '*.lnk' | wc -l; }
menu_folder() { find "$drive" -path '*Start Menu*' -type d -name 'Tarnex Minimizer'; }
installed() { [ -f "$dir/tarnexmin.exe" ]; }
uninstalled() { [ ! -e "$dir" ] && [ "$(shortcuts)" -eq 0 ] && [ -z "$(menu_folder)" ]; }
uninstall_key_gone() { ! wine_reg_query "$UNINSTALL" DisplayName >/dev/null; }

install() {
  wine_run --timeout 120 "$setup" /S || fail "silent install failed"
  wine_wait_until 30 installed
}

# Runs the uninstaller silently; it goes on from a copy of itself, so wait.
uninstall() {
  wine_run --timeout 120 "$dir/uninstall.exe" /S "$@" || fail "silent uninstall failed"
  wine_wait_until 60 uninstalled
  wine_wait_until 30 uninstall_key_gone
}

install
for f in tarnexmin.exe vexamin.exe README.txt uninstall.exe; do
  [ -f "$dir/$f" ] || fail "$f not installed"
done
cmp -s "$dir/vexamin.exe" "$WIN_BIN/vexamin.exe" || fail "installed vexamin.exe is not the built one"
[ "$(shortcuts)" -eq 5 ] || fail "$(shortcuts) Start-menu shortcuts, expected 5"
for name in "Tarnex Minimizer" "Vexa Minimizer" "Show hidden games" "Uninstall"; do
  [ -f "$(menu_folder)/$name.lnk" ] || fail "no Start-menu entry '$name'"
done
[ "$(wine_reg_query "$UNINSTALL" DisplayName)" = "Tarnex Minimizer 1.45" ] ||
  fail "uninstall key: '$(wine_reg_query "$UNINSTALL" DisplayName)'"
wine_reg_query "$UNINSTALL" UninstallString | grep -i 'uninstall.exe' >/dev/null ||
  fail "no UninstallString"
for key in "${RUN_KEYS[@]}"; do
  wine_reg_list "$key" || continue # no such key: no entry in it
  ! printf '%s\n' "$WINE_ANSWER" | grep -i -e tarnex -e vexa >/dev/null ||
    fail "the installer made a start-up entry under $key"
done
pass "silent install: programs, Start-menu entries, uninstall key, no start-up entry"

# The installed program runs and keeps settings; the uninstaller keeps them.
wine_bg "$dir/tarnexmin.exe"
TARNEX_PID=$WINE_BG_PID
wine_wait_until 30 state_is "$TARNEX_CONTROL" hidden
wine_wait_until 10 setting_is HideTarnFunc Control
exit_tarnexmin
wine_wait_until 15 tarnexmin_gone
wine_reg_add "$TARNEX_SETTINGS" /v startonboot /d 1 /f
wine_reg_add 'HKCU\Software\Microsoft\Windows\CurrentVersion\RunOnce' /v "Tarnex Minimizer v1.45" \
  /d '"C:\Program Files\Tarnex Minimizer\TARNEXMIN.EXE"' /f
uninstall
setting_is HideTarnFunc Control || fail "a plain uninstall removed the settings"
setting_is startonboot 1 || fail "a plain uninstall changed the settings"
! wine_reg_query 'HKCU\Software\Microsoft\Windows\CurrentVersion\RunOnce' "Tarnex Minimizer v1.45" \
  >/dev/null || fail "the start-up entry of the removed program stayed"
pass "silent uninstall: programs, entries and key gone, settings kept"

install
uninstall /REMOVESETTINGS
! wine_reg_list "$TARNEX_SETTINGS" || fail "settings kept despite /REMOVESETTINGS"
pass "silent uninstall with /REMOVESETTINGS removes the settings too"
