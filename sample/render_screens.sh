#!/bin/sh
# Renders every sample menu page (and the HUD) to OUTDIR/<page>.png with
# BINDIR/lattix-host, as a player would see it: the player's config run
# first, the page reached from the main menu, the mouse over one control.
#   render_screens.sh BINDIR OUTDIR
set -eu
[ $# -eq 2 ] || { echo "usage: $0 BINDIR OUTDIR" >&2; exit 2; }
bin=$1
out=$2
data="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$out"

# shot NAME STEPS...: the steps after the config, the last frame to NAME.png.
shot() {
  name=$1
  shift
  "$bin/lattix-host" --data "$data" --exec "exec autoexec.cfg" "$@" --png "$out/$name.png" >/dev/null
}

# The mouse starts in the middle of the screen (320, 240).
shot main --exec "menu main" --mouse 0,-40 --frames 4
shot options --exec "menu main" --exec "menu options" --mouse 0,-140 --frames 4
shot controls --exec "menu main" --exec "menu controls" --mouse -40,-148 --frames 4
shot controls_waiting --exec "menu main" --exec "menu controls" --mouse 0,-84 --frames 1 \
  --keys mouse1 --frames 4
shot video --exec "menu main" --exec "menu video" --mouse -100,-148 --frames 80
shot load --exec "menu main" --exec "menu load" --mouse 40,-47 --frames 1 --keys mouse1 --frames 4
shot player --exec "menu main" --exec "menu player" --mouse -110,-30 --frames 20
shot demos --exec "menu main" --exec "menu demos" --mouse 30,-125 --frames 1 --keys mouse1 \
  --frames 1 --mouse 0,200 --frames 1 --keys mwheeldown --keys mwheeldown --frames 4
shot confirm --exec "menu main" --exec "menu confirm" --mouse 200,200 --frames 4
shot hud --exec "hud main" --frames 4 --world gfx/world/harbour

# Other screens: the same pages scaled; the mouse moves in these screens' pixels.
shot main_1024x768 --screen 1024x768 --exec "menu main" --mouse 0,-64 --frames 4
shot video_1024x768 --screen 1024x768 --exec "menu main" --exec "menu video" --mouse -160,-237 \
  --frames 80
shot hud_1024x768 --screen 1024x768 --exec "hud main" --frames 4 --world gfx/world/harbour
shot main_1920x1080 --screen 1920x1080 --exec "menu main" --mouse 0,-90 --frames 4
shot video_1920x1080 --screen 1920x1080 --exec "menu main" --exec "menu video" --mouse -300,-333 \
  --frames 80
shot hud_1920x1080 --screen 1920x1080 --exec "hud main" --frames 4 --world gfx/world/harbour
# The wide screen with "ui_keepaspect" on: the menus 4:3 over the world, the HUD at the edges.
shot main_1920x1080_keepaspect --screen 1920x1080 --exec "set ui_keepaspect 1" --exec "menu main" \
  --mouse 0,-90 --frames 4 --world gfx/world/harbour
shot hud_1920x1080_keepaspect --screen 1920x1080 --exec "set ui_keepaspect 1" --exec "hud main" \
  --frames 4 --world gfx/world/harbour
