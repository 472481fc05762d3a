#!/usr/bin/env bash
# The release: its checksums hold; the zip's read-me lists the supported games;
# a silent install puts the programs, the Start-menu entries and the uninstall
# key in place and no start-up entry; a silent uninstall takes them all away
# and keeps the settings, or removes them too when asked. (Running programs:
# tarnexmin_uninstall_running_test.sh.)
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/helpers/tarnexmin.sh"
source "$(dirname "$0")/helpers/install.sh"
wine_test_start

make_release
release=$RELEASE
(cd "$release" && timeout 30 sha256sum --quiet -c SHA256SUMS) || fail "release checksums do not hold"
unpacked=$WINE_TEST_DIR/unpacked
mkdir -p "$unpacked"
timeout 30 unzip -q "$release/tarnexmin-1.45.zip" -d "$unpacked" || fail "zip does not unpack"
[ "$(cd "$unpacked" && ls | sort | tr '\n' ' ')" = "README.txt SHA256SUMS.txt tarnexmin.exe vexamin.exe " ] ||
  fail "zip holds: $(cd "$unpacked" && ls | tr '\n' ' ')"
(cd "$unpacked" && timeout 30 sha256sum --quiet -c SHA256SUMS.txt) || fail "zip checksums do not hold"
cmp -s "$unpacked/tarnexmin.exe" "$WIN_BIN/tarnexmin.exe" || fail "zip's tarnexmin.exe is not the built one"
pass "zip: both programs, read-me and checksums that hold"

# The read-me lists tarnexmin's games as its games list shows them, in that
# order, each with its window caption (hider/games.h, whose \xNN bytes are
# code page 1252), and says that vexamin minimises its game.
readme=$WINE_TEST_DIR/readme.txt
sed -e '1s/^\xef\xbb\xbf//' -e 's/\r$//' "$unpacked/README.txt" >"$readme"
games_h="$REPO/hider/games.h"
shown() { printf '%b' "$1" | iconv -f CP1252 -t UTF-8; }
entries=$(awk '/kGamesListEntries = \{/ { on = 1; next } on && /^\};/ { on = 0 }
  on && match($0, /"[^"]*"/) { print substr($0, RSTART + 1, RLENGTH - 2) }' "$games_h")
rows=$(awk '/kGames = \{\{/ { on = 1; next } on && /^\}\};/ { on = 0 }
  on && /^ *\{"/ { n = split($0, q, "\""); print q[4] "\t" q[2] }' "$games_h")
[ "$(wc -l <<<"$entries")" -eq 18 ] && [ "$(wc -l <<<"$rows")" -eq 18 ] ||
  fail "read $(wc -l <<<"$entries") list entries and $(wc -l <<<"$rows") rows of $games_h, not 18 each"
last=0
while IFS= read -r entry; do
  at=$(grep -n -m 1 -F -- "$(shown "$entry")" "$readme" | cut -d: -f1) || at=""
  [ -n "$at" ] || fail "the zip's read-me does not list '$(shown "$entry")'"
  [ "$at" -gt "$last" ] || fail "the zip's read-me lists '$(shown "$entry")' out of the games list's order"
  last=$at
done <<<"$entries"
while IFS=$'\t' read -r title caption; do
  grep -F -- "$(shown "$title")" "$readme" | grep -F -- "$(shown "$caption")" >/dev/null ||
    fail "the zip's read-me does not give '$(shown "$title")' the caption '$(shown "$caption")'"
done <<<"$rows"
grep -F -- "-=Automatic Game Detection=-" "$readme" >/dev/null ||
  fail "the zip's read-me does not name the automatic detection"
awk '/^vexamin.exe/ { on = 1 } on && /^$/ { exit } on' "$readme" | grep -i 'minimi[sz]e' >/dev/null ||
  fail "the zip's read-me does not say that vexamin minimises the game"
pass "zip's read-me: every supported game as the games list and the game's window show it"

dir=$INSTALL_DIR
RUN_KEYS=("$RUNONCE"
  'HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
  'HKLM\Software\Microsoft\Windows\CurrentVersion\RunOnce'
  'HKLM\Software\Microsoft\Windows\CurrentVersion\Run')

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
