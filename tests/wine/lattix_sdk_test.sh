#!/usr/bin/env bash
# The mod kit as a mod author gets it: the zip unpacked into a folder of its
# own and the read-me's commands run there as written (the sample mod linted,
# a picture of its main menu, the live preview), through the kit's own
# lattix-host.exe and lattix86.dll; the reference in HTML with its links.
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
wine_need_lattix_hosts
[ -f "$WIN_BIN/winprobe.exe" ] || fail "missing $WIN_BIN/winprobe.exe"

version=$(sed -n 's/^version=//p' "$REPO/scripts/release")
[ -n "$version" ] || fail "no version in scripts/release"
wine_test_start
cd "$WINE_TEST_DIR" || fail "no test folder"
timeout 300 bash "$REPO/scripts/release" --sdk "$WIN_BIN" out >/dev/null
zip="out/lattix86-sdk-$version.zip"
[ -f "$zip" ] || fail "no $zip"
timeout 60 unzip -q "$zip" -d unpacked
kit="$WINE_TEST_DIR/unpacked/lattix86-sdk-$version"
for f in lattix86.dll lattix-host.exe README.txt reference.md reference.html \
  mymod/autoexec.cfg mymod/menus/main.rmf mymod/strings/menus.str; do
  [ -f "$kit/$f" ] || fail "the kit has no $f"
done
cmp -s "$kit/lattix86.dll" "$WIN_BIN/lattix86.dll" || fail "the kit's lattix86.dll is not the built one"
cmp -s "$kit/lattix-host.exe" "$WIN_BIN/lattix-host.exe" || fail "the kit's lattix-host.exe is not the built one"
pass "the kit unpacks with the programs, the sample mod and the reference"

# The read-me's commands, as a mod author types them in the kit's folder.
mapfile -t commands < <(tr -d '\r' <"$kit/README.txt" | sed -n 's/^   \(lattix-host .*\)$/\1/p')
[ "${#commands[@]}" -eq 3 ] || fail "the read-me has ${#commands[@]} commands, not 3"
args=()
words() { eval "args=(${commands[$1]})"; }
cd "$kit"

words 0
[[ " ${args[*]} " == *" --lint "* ]] || fail "the first command does not lint: ${commands[0]}"
lint=$(wine_run --timeout 60 "$kit/lattix-host.exe" "${args[@]:1}" | tr -d '\r')
printf '%s\n' "$lint" | tail -n 1 | grep -Eq '^[1-9][0-9]* files, 0 errors, 0 warnings$' ||
  fail "the sample mod does not lint clean: $lint"
# Typed in cmd as the reference writes it: "lattix-host", no folder, no ".exe".
via_cmd=$(wine_run --timeout 60 cmd /c "${commands[0]}" | tr -d '\r')
[ "$via_cmd" = "$lint" ] || fail "cmd's 'lattix-host' is not the kit's: $via_cmd"
pass "the sample mod lints clean, from cmd too"

words 1
png=""
for ((i = 1; i < ${#args[@]}; i++)); do
  [ "${args[i]}" = --png ] && png=${args[i + 1]}
done
[ -n "$png" ] || fail "the second command writes no picture: ${commands[1]}"
wine_run --timeout 60 "$kit/lattix-host.exe" "${args[@]:1}" >/dev/null
[ "$(identify -format '%w %h' "$png")" = "640 480" ] || fail "$png is not a 640x480 picture"
native_args=("${args[@]:1}")
for ((i = 0; i < ${#native_args[@]}; i++)); do
  [ "${native_args[i]}" = --png ] && native_args[i + 1]="$WINE_TEST_DIR/native.png"
done
timeout 30 "$NATIVE_BIN/lattix-host" "${native_args[@]}" >/dev/null
d=$(compare -metric AE -fuzz 8% "$png" "$WINE_TEST_DIR/native.png" null: 2>&1 | cut -d' ' -f1 || true)
[ "${d%.*}" -le 400 ] || fail "the kit's picture differs from the native one in $d pixels"
pass "the picture of the main menu is the page"

words 2
[[ " ${args[*]} " == *" --view "* ]] || fail "the third command opens no preview: ${commands[2]}"
wine_bg "$kit/lattix-host.exe" "${args[@]:1}" >"$WINE_TEST_DIR/view.log" 2>&1
view_pid=$WINE_BG_PID
wine_wait_until 30 grep -q 'preview open' "$WINE_TEST_DIR/view.log"
wine_wait_until 20 wine_run --timeout 10 "$WIN_BIN/winprobe.exe" state @LattixHostPreview
state=$(wine_run --timeout 10 "$WIN_BIN/winprobe.exe" state @LattixHostPreview | tr -d '\r')
[ "$state" = visible ] || fail "the preview window is $state"
sleep 1
kill -0 "$view_pid" 2>/dev/null || fail "the preview ended on its own: $(cat "$WINE_TEST_DIR/view.log")"
pass "the live preview opens"

help=$(wine_run --timeout 30 "$kit/lattix-host.exe" --help | tr -d '\r')
for option in "--data DIR" "--lint" "--png FILE" "--view" "--exec LINE"; do
  grep -qF -- "$option" <<<"$help" || fail "--help does not name $option"
done
pass "--help lists the options"

# The contents of the HTML reference lead to its headings.
grep -q '<table>' reference.html || fail "the HTML reference has no tables"
grep -q '<pre><code class="language-rmf">' reference.html || fail "the HTML reference has no examples"
if grep -qF '```' reference.html; then
  fail "the HTML reference has fences it did not read: $(grep -F '```' reference.html | head -n 1)"
fi
links=$(grep -o 'href="#[^"]*"' reference.html | sed 's/href="#\(.*\)"/\1/' | sort -u)
[ -n "$links" ] || fail "the HTML reference has no links"
for link in $links; do
  grep -q "id=\"$link\"" reference.html || fail "the HTML reference's link #$link leads nowhere"
done
pass "the HTML reference's links lead to its headings"
