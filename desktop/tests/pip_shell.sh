#!/usr/bin/env bash
# The real pip on an X server (run under scripts/on_x, kept from resetting) with a
# notification area (trayer): the default wallpaper tiled over the desktop
# below the hamster, the desktop's screen saver started at the X server's
# time-out and again after new input, the tray icon's menu with About and
# Exit, and the desktop whole again after the exit.
#   pip_shell.sh PIP_PROGRAM OUT_DIR
set -euo pipefail
out=$2
rm -rf "$out"
mkdir -p "$out/config" "$out/run" "$out/bin"
chmod 700 "$out/run"
# A copy of the character's folder, with the meadow as its default wallpaper.
cp -r "$(dirname "$1")" "$out/sl"
pip=$out/sl/$(basename "$1")
sed -i 's/^WallPaper=.*/WallPaper=meadow/' "$out/sl/pip.zrd"
grep -q '^WallPaper=meadow' "$out/sl/pip.zrd"
# The desktop's screen-saver tool, as pip finds it on the PATH: it notes each start.
cat > "$out/bin/xdg-screensaver" <<EOF
#!/bin/sh
echo "\$*" >> "$out/saver.log"
EOF
chmod +x "$out/bin/xdg-screensaver"
export PATH=$out/bin:$PATH
export XDG_CONFIG_HOME=$out/config XDG_RUNTIME_DIR=$out/run ALSOFT_DRIVERS=null
# The X and font libraries keep their caches for the life of the process.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*"; exit 1; }
# Polls a condition every 0.2 s for up to $1 seconds.
wait_for() {
  local seconds=$1; shift
  for _ in $(seq 1 $((seconds * 5))); do
    if "$@"; then return 0; fi
    sleep 0.2
  done
  return 1
}
# The whole screen's picture; import gets a time limit, as a loaded X server
# may keep it waiting.
shot() { timeout 20 import -window root "$1"; }
# Pixels in which two pictures of one size differ.
differing() {
  convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 0 \
    -precision 12 -format '%[fx:round(mean*w*h)]' info:
}
saver_starts() { if [ -f "$out/saver.log" ]; then grep -c '^activate$' "$out/saver.log"; else echo 0; fi; }
saver_started() { [ "$(saver_starts)" -ge "$1" ]; }

convert -size 1280x1024 pattern:checkerboard -fill "#3a6ea5" -tint 60 -depth 8 "$out/desktop.png"
display -window root "$out/desktop.png" || true
trayer --edge bottom --align right --widthtype pixel --width 120 --heighttype pixel --height 28 \
  --transparent false --tint 0x404040 > "$out/trayer.log" 2>&1 &
tray=$!
trap 'kill "$tray" 2>/dev/null || true' EXIT
# The panel is in the window tree before it maps and paints: the picture the
# desktop is to come back to is taken once the panel shows and the screen
# holds still.
panel_shown() {
  local id
  id=$(xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ { print $1; exit }')
  [ -n "$id" ] && xwininfo -id "$id" 2> /dev/null | grep -q 'Map State: IsViewable'
}
wait_for 60 panel_shown || fail "no notification area"
screen_still() {
  shot "$out/before.png" && sleep 0.5 && shot "$out/still.png" &&
    [ "$(differing "$out/before.png" "$out/still.png")" -eq 0 ]
}
wait_for 60 screen_still || fail "the desktop with its notification area does not hold still"

"$pip" > "$out/pip.log" 2>&1 &
pid=$!

# The wallpaper's picture, tiled from the top left corner: two of its tiles on
# screen match it but for where the hamster or a tip stands (one of them at most).
meadow=$out/sl/data/meadow.bmp
read -r tw th < <(identify -format '%w %h\n' "$meadow")
tile_area=$((tw * th))
wallpaper_shown() {
  shot "$out/wallpaper.png" || return 1
  local a b
  convert "$out/wallpaper.png" -crop "${tw}x${th}+0+0" +repage "$out/tile_a.png"
  convert "$out/wallpaper.png" -crop "${tw}x${th}+$((2 * tw))+$((2 * th))" +repage "$out/tile_b.png"
  a=$(differing "$out/tile_a.png" "$meadow")
  b=$(differing "$out/tile_b.png" "$meadow")
  [ $((a < b ? a : b)) -eq 0 ] && [ $(((a > b ? a : b) * 10)) -lt "$tile_area" ]
}
wait_for 30 wallpaper_shown || fail "the default wallpaper does not cover the desktop"
kill -0 "$pid" || fail "pip ended"
# The hamster walks over the wallpaper: above the panel, the screen is not
# just the tiles. It comes on grown from a speck, so the wallpaper may show
# before it has: it is looked for until then.
convert -size 1280x990 "tile:$meadow" "$out/tiled.png"
on_top=0
hamster_over_wallpaper() {
  wallpaper_shown || return 1
  convert "$out/wallpaper.png" -crop 1280x990+0+0 +repage "$out/above_panel.png"
  on_top=$(differing "$out/above_panel.png" "$out/tiled.png")
  [ "$on_top" -gt 400 ]
}
wait_for 30 hamster_over_wallpaper ||
  fail "nothing over the wallpaper ($on_top pixels differ from the bare tiles)"
echo "wallpaper: tiled, $on_top pixels of hamster over it"

# The screen saver: a short time-out, no input, one start; then input and
# the full time-out again before the second.
xset s 3
wait_for 30 saver_started 1 || fail "the screen saver was not started"
[ "$(saver_starts)" -eq 1 ] || fail "the screen saver was started $(saver_starts) times without input"
# Stamped before the input, so a slow return from xdotool cannot shorten the
# time measured to the second start.
input_at=$(date +%s%N)
xdotool mousemove 5 5 mousemove 15 15
wait_for 30 saver_started 2 || fail "input did not arm the screen saver again"
waited_ms=$((($(date +%s%N) - input_at) / 1000000))
[ "$waited_ms" -ge 2500 ] || fail "started again ${waited_ms} ms after the input, before the time-out"
xset s 600
echo "screen saver: started at the time-out, and again ${waited_ms} ms after input"

# The tray icon, inside the notification area's panel.
icon_geometry() {
  xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ { inpanel = 1; next }
    inpanel && /"pip": \("pip" "pip"\)/ { print $(NF - 1), $NF; exit }'
}
icon_shown() { [ -n "$(icon_geometry)" ]; }
wait_for 60 icon_shown || fail "no tray icon"
read -r size corner < <(icon_geometry)
iw=${size%x*}; ih=${size#*x}; ih=${ih%%+*}
ix=$(echo "$corner" | cut -d+ -f2); iy=$(echo "$corner" | cut -d+ -f3)
cx=$((ix + iw / 2)); cy=$((iy + ih / 2))

# A right click opens the menu: a window of pip's that was not shown before.
shown_windows() {
  local id
  for id in $(xwininfo -root -children | awk '/\("pip" "pip"\)/ { print $1 }'); do
    xwininfo -id "$id" 2> /dev/null | grep -q 'Map State: IsViewable' && echo "$id"
  done | sort
}
menu_opened() { [ -n "$(shown_windows | comm -13 "$out/shown_before.txt" -)" ]; }
open_menu() {
  shown_windows > "$out/shown_before.txt"
  xdotool mousemove "$cx" "$cy" click 3
  wait_for 60 menu_opened
}
open_menu || fail "the right click opened no menu"
shot "$out/menu.png"

# About, the first item, opens the About box; its OK closes it.
xdotool key Down Return
about_title='ﾊﾞｰｼﾞｮﾝ情報'
about_open() { xdotool search --onlyvisible --name "$about_title" > /dev/null 2>&1; }
wait_for 60 about_open || fail "About opened no box"
# The box maps before it takes the keyboard; a key sent meanwhile is lost.
about_focused() { [ "$(xdotool getwindowfocus getwindowname 2> /dev/null)" = "$about_title" ]; }
wait_for 60 about_focused || fail "the About box did not take the keyboard"
shot "$out/about.png"
xdotool key Return
wait_for 60 eval '! about_open' || fail "the About box did not close"
kill -0 "$pid" || fail "pip ended with the About box"

# A left click on the icon gives pip the keyboard: its main window, far off
# the screen, takes the focus (the plug-ins' shortcuts go to it).
main_window_focused() {
  xdotool getwindowfocus getwindowgeometry 2> /dev/null | grep -q 'Geometry: 256x256'
}
xdotool mousemove "$cx" "$cy" click 1
wait_for 60 main_window_focused || fail "a left click on the icon did not give pip the keyboard"

# Exit, the last item, ends the program.
open_menu || fail "the menu did not open again"
xdotool key Up Return
wait_for 30 eval '! kill -0 "$pid" 2> /dev/null' || fail "Exit did not end pip"
wait "$pid" || fail "pip ended with $?"

# The wallpaper went with it; the tray icon's place is the panel's again.
after_exit_whole() {
  shot "$out/after.png" || return 1
  [ "$(differing "$out/before.png" "$out/after.png")" -eq 0 ]
}
wait_for 30 after_exit_whole || fail "$(differing "$out/before.png" "$out/after.png") pixels differ after the exit"
echo "ok"
