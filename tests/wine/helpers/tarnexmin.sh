# Shared steps of the tarnexmin Wine suites; source after the harness.
TARNEX_SETTINGS='HKCU\Software\VB and VBA Program Settings\Tarnex Minimizer v1.45\program'
TARNEX_CONTROL=@TarnexMinimizerControl
TARNEX_SETTINGS_WINDOW='Tarnex Minimizer Settings'
wine_need tarnexmin.exe winprobe.exe

# ask ARGS: asks winprobe; the answer is in WINE_ANSWER, the status returned.
ask() {
  wine_ask 20 "$WIN_BIN/winprobe.exe" "$@"
}

# probe ARGS: winprobe's answer on the output; status 1 when it is "none".
# A probe that cannot answer fails the test (in $(...) only that subshell).
probe() {
  local status=0
  ask "$@" || status=$?
  printf '%s\n' "$WINE_ANSWER"
  return "$status"
}

# state_is TARGET STATE: the window is visible, hidden, iconic or none.
state_is() {
  ask state "$1" || fail "winprobe state '$1': $WINE_ANSWER"
  [ "$WINE_ANSWER" = "$2" ]
}

mode_is() {
  ask mode || fail "no display mode: $WINE_ANSWER"
  [ "$WINE_ANSWER" = "$1" ]
}

# box_shown TEXT: a message box holding TEXT is open. no_box_shown TEXT: the
# probe listed the open boxes (or said "none") and none holds TEXT.
box_shown() {
  ask boxes || fail "winprobe boxes: $WINE_ANSWER"
  printf '%s\n' "$WINE_ANSWER" | grep -F -- "$1" >/dev/null
}

no_box_shown() {
  ! box_shown "$1"
}

setting_is() {
  local got
  got=$(wine_reg_query "$TARNEX_SETTINGS" "$1") || return 1
  [ "$got" = "$2" ]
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
  ask post "$TARNEX_CONTROL" 0x111 3 0 || fail "no control window to exit"
}

tarnexmin_gone() {
  ! kill -0 "$TARNEX_PID" 2>/dev/null
}

# --- the two skinned windows ------------------------------------------------
TARNEX_MAIN_WINDOW='Tarnex Minimizer Main'
TARNEX_SKINS="$REPO/hider/win32/skins"
# Child ids: 100 + place in the main window's layout, 200 + place in the
# settings window's (hider/form_layout.h).
MAIN_ABOUT=100 MAIN_ABOUT_SCROLL=101 MAIN_GAMES=102 MAIN_OKAY=106 MAIN_DRAG=111
MAIN_CHECKS="103 104 105" MAIN_SHADOWS="107 108 109"
SET_INSTRUCTIONS=200 SET_INSTRUCTIONS_SCROLL=201 SET_HIDE_KEYZ=204 SET_HIDE_CHAR=206
SET_RESTORE_KEYZ=209 SET_RESTORE_CHAR=211 SET_OKAY=212

# control WINDOW ID: the child's line of `winprobe controls` (see winprobe.cpp).
control() {
  ask controls "$1" || fail "no window '$1' to list the controls of"
  printf '%s\n' "$WINE_ANSWER" | awk -v id="$2" '$1 == id { print; exit }'
}

# field WINDOW ID N: field N of the child's line (3 visibility, 4-7 the
# rectangle, 8 scroll bar, 9 region, 10 on the text).
field() {
  control "$1" "$2" | awk -v n="$3" '{ if (n == 10) { for (i = 11; i <= NF; i++) $10 = $10 " " $i }
    print $n }'
}

# The child's text (its window text, line breaks as blanks).
control_text() {
  field "$1" "$2" 10
}

# Clicks the centre of a child control.
click_control() {
  local line x y at
  line=$(control "$1" "$2")
  [ -n "$line" ] || fail "no control $2 in '$1'"
  x=$(awk '{ print $4 + int($6 / 2) }' <<<"$line")
  y=$(awk '{ print $5 + int($7 / 2) }' <<<"$line")
  ask clientpos "$1" "$x" "$y" || fail "window '$1' not found"
  at=$WINE_ANSWER
  # shellcheck disable=SC2086
  wine_xdotool mousemove $at click 1
  sleep 0.5
}

# The check boxes are cut to their pixels once the first tick saw the window.
checks_transparent() {
  local id
  for id in $MAIN_CHECKS; do
    # A window region answered, not "none" (nor no answer at all).
    case "$(field "$TARNEX_MAIN_WINDOW" "$id" 9)" in
      empty | simple:* | complex:*) ;;
      *) return 1 ;;
    esac
  done
}

# Pixels of a rectangle of a picture as one hex colour a line, rows top first.
pixels() {  # picture left top width height
  timeout 60 convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- | awk 'NR > 1 { print $3 }'
}

# shape_report SHOT DESK SKIN LEFT TOP: compares the window's rectangle in a
# screenshot with the same rectangle of the bare desktop and with the picture.
# Prints "outside changed inside unchanged same": pixels outside the picture's
# outline (black in it) that differ from the desktop, the number of pixels
# inside, those of them that still show the desktop, and those that show the
# picture exactly.
shape_report() {
  local size w h dir
  size=$(identify -format '%w %h' "$3")
  read -r w h <<<"$size"
  dir=$(mktemp -d)
  pixels "$1" "$4" "$5" "$w" "$h" >"$dir/shot"
  pixels "$2" "$4" "$5" "$w" "$h" >"$dir/desk"
  pixels "$3" 0 0 "$w" "$h" >"$dir/skin"
  paste -d' ' "$dir/shot" "$dir/desk" "$dir/skin" | awk '
    $3 == "#000000" { if ($1 != $2) outside++; next }
    { inside++; if ($1 == $2) unchanged++; if ($1 == $3) same++ }
    END { printf "%d %d %d %d\n", outside, inside, unchanged, same }'
  rm -rf "$dir"
}

# A light column where the box's scroll bar is (its right edge), over most of
# the box's height; without the bar it is the box's dark face.
scroll_bar_shown() {  # SHOT WINDOW-LEFT WINDOW-TOP CONTROL-LINE
  local x y w h light
  read -r _ _ _ x y w h _ <<<"$4"
  light=$(pixels "$1" $(($2 + x + w - 5)) $(($3 + y + 2)) 1 $((h - 4)) |
    awk 'toupper(substr($1, 2, 2)) > "96" { n++ } END { print n + 0 }') ||  # red above 150
    fail "cannot read the pixels of $1"
  [ "$light" -ge $(((h - 4) * 8 / 10)) ]
}

# count_colour PICTURE LEFT TOP WIDTH HEIGHT HEX: pixels of that colour.
count_colour() {
  local all
  all=$(pixels "$1" "$2" "$3" "$4" "$5") || fail "cannot read the pixels of $1"
  [ -n "$all" ] || fail "no pixels in $4x$5 at $2,$3 of $1"
  printf '%s\n' "$all" | grep -c -i -- "$6" || true
}
