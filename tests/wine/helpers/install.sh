# Shared steps of the suites that build and install the release; source after
# the harness and helpers/tarnexmin.sh, before wine_test_start.

# No desktop entries of the host for the shortcuts the installer makes.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
UNINSTALL='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnex Minimizer'
RUNONCE='HKCU\Software\Microsoft\Windows\CurrentVersion\RunOnce'
# $PROGRAMFILES of a 32-bit installer in the suites' 32-bit prefix; on 64-bit
# Windows it is "Program Files (x86)".
INSTALL_WIN_DIR='C:\Program Files\Tarnex Minimizer'

# Builds the release into the test's folder: RELEASE, SETUP, INSTALL_DIR.
make_release() {
  RELEASE=$WINE_TEST_DIR/release
  timeout 300 bash "$REPO/scripts/release" "$WIN_BIN" "$RELEASE" >/dev/null ||
    fail "scripts/release failed"
  SETUP=$RELEASE/tarnexmin-1.45-setup.exe
  INSTALL_DIR="$WINEPREFIX/drive_c/Program Files/Tarnex Minimizer"
}

shortcuts() { find "$WINEPREFIX/drive_c" -path '*Start Menu*' -path "*Tarnex Minimizer*" -name '*.lnk' | wc -l; }
menu_folder() { find "$WINEPREFIX/drive_c" -path '*Start Menu*' -type d -name 'Tarnex Minimizer'; }
installed() { [ -f "$INSTALL_DIR/tarnexmin.exe" ]; }
uninstalled() { [ ! -e "$INSTALL_DIR" ] && [ "$(shortcuts)" -eq 0 ] && [ -z "$(menu_folder)" ]; }
uninstall_key_gone() { ! wine_reg_query "$UNINSTALL" DisplayName >/dev/null; }

install() {
  wine_run --timeout 120 "$SETUP" /S || fail "silent install failed"
  wine_wait_until 30 installed
}

# Runs the uninstaller silently as the Start menu does; it goes on from a copy
# of itself and its own status says nothing, so wait for the result.
uninstall() {
  wine_run --timeout 120 "$INSTALL_DIR/uninstall.exe" /S "$@" || fail "silent uninstall failed"
  wine_wait_until 60 uninstalled
  wine_wait_until 30 uninstall_key_gone
}

# uninstall_status ARGS: runs a copy of the uninstaller on the install folder
# (its last argument "_?=FOLDER", unquoted), which waits and returns the
# uninstaller's own exit status.
uninstall_status() {
  local copy=$WINE_TEST_DIR/uninstall-copy.exe status=0 words
  cp "$INSTALL_DIR/uninstall.exe" "$copy"
  read -ra words <<<"_?=$INSTALL_WIN_DIR"
  wine_run --timeout 120 "$copy" /S "$@" "${words[@]}" || status=$?
  rm -f "$copy"
  return "$status"
}
