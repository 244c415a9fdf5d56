#!/usr/bin/env bash
# The real game under an X server (run it under scripts/on_x): a first start from
# a fresh game folder, then a start from a folder holding saved hamsters in a
# furnished cage. Each start is checked by what the main window shows against
# the cage's background picture, each exit (SIGTERM, which saves like a
# confirmed close) by the files it leaves, and a second start by finding the
# same hamsters; there the player cleans the cage from the menu panel and
# switches to another cage in the cage dialog.
# Last, the real program killed (SIGKILL) at varied moments of the save its
# SIGTERM starts: each next start finds every hamster, and the temp files of
# torn writes are gone.
#
#   game_e2e.sh COZUMO SAVED_GAME GAME_FOLDER NO_RUNAWAY_TABLE
set -euo pipefail

source "$(dirname "$0")/e2e_common.sh" "$@"

# The game's windows are all titled Pelliwink: the main window is the one of
# the cage picture's size, the menu panel the one to its left, the cage dialog
# the one to its right.
window_x() { xdotool getwindowgeometry "$1" | awk '/Position/ {split($2, p, ","); print p[1]}'; }
main_window() { sized_window 470x476; }
# side_window left|right: the visible game window on that side of the main one.
side_window() {
  local main id x mx
  main=$(main_window) || return 1
  mx=$(window_x "$main")
  for id in $(xdotool search --onlyvisible --name '^Pelliwink$' 2>/dev/null); do
    [ "$id" != "$main" ] || continue
    x=$(window_x "$id")
    if { [ "$1" = left ] && [ "$x" -lt "$mx" ]; } || { [ "$1" = right ] && [ "$x" -gt "$mx" ]; }; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
# Every visible top-level window (the scenes have no title).
visible_windows() { xdotool search --onlyvisible --maxdepth 1 --name '' 2>/dev/null | wc -l; }
# windows_now -gt|-eq N: the count of visible windows compared with N now.
windows_now() { [ "$(visible_windows)" "$1" "$2" ]; }

# Pixels of the cage picture (the toggles' strip at the bottom left out) that
# differ between two pictures by more than the 16-bit picture's rounding.
differing() {
  convert "$1" -crop 470x400+0+0 +repage "$work/a.png"
  convert "$2" -crop 470x400+0+0 +repage "$work/b.png"
  local n
  n=$(compare -metric AE -fuzz 4% "$work/a.png" "$work/b.png" null: 2>&1 || true)
  echo "$(basename "$1") against $(basename "$2"): $n pixels differ" >&2
  echo "$n"
}
# shot_compares NAME PICTURE -lt|-gt N: a shot NAME of the main window now,
# its count of differing pixels against PICTURE (kept in $count) compared
# with N. Polled, so a check waits for the ticks that bring what it looks for.
count=
shot_compares() {
  shot "$1" || return 1
  count=$(differing "$work/$1.png" "$2")
  [ "${count%.*}" "$3" "$4" ]
}

# The hamster lines of two lists (the cages' lines hold their sanitation,
# which the cage's life changes).
same_hamsters() { diff <(grep -v '^cage' "$1") <(grep -v '^cage' "$2"); }

convert "bmp:$game_dir/2d/b.qd" "$work/background.png"

# --- A first start: no rooms folder, cage 0 shown empty.
fresh=$(make_game_folder fresh)
start_game "$fresh"
wait_for 30 shot_compares fresh "$work/background.png" -lt 500 ||
  fail "the empty cage differs from its background in $count pixels"
stop_game "$fresh"
grep -q '^lt=[0-9]' "$fresh/rooms/Carivo.ini" || fail "exit saved no settings"
for cage in 0 1 2 3 4 5 6 7; do
  [ -f "$fresh/rooms/room$cage.dat" ] || fail "exit saved no room file for cage $cage"
done

# --- The same cage furnished, without hamsters: the objects show.
furnished=$(make_game_folder furnished)
"$saved_game" write "$furnished" 1
rm -rf "$furnished"/rooms/?/
start_game "$furnished"
wait_for 30 shot_compares furnished "$work/background.png" -gt 2000 ||
  fail "the furnished cage shows no objects ($count pixels differ)"
stop_game "$furnished"

# --- Saved hamsters in the furnished cage: they show, exit keeps them, and a
# second start finds them again.
saved=$(make_game_folder saved)
"$saved_game" write "$saved" 1
"$saved_game" list "$saved" > "$work/hamsters-before"
[ "$(grep -vc '^cage' "$work/hamsters-before")" -eq 2 ] || fail "the saved game holds no two hamsters"
start_game "$saved"
wait_for 30 shot_compares saved "$work/furnished.png" -gt 300 ||
  fail "the hamsters do not show ($count pixels differ from the furnished cage)"
stop_game "$saved"
"$saved_game" list "$saved" > "$work/hamsters-after"
same_hamsters "$work/hamsters-before" "$work/hamsters-after" || fail "exit changed which hamsters live where"

start_game "$saved"
wait_for 30 shot_compares again "$work/furnished.png" -gt 300 ||
  fail "the second start shows no hamsters ($count pixels differ)"

# Clean, on the menu panel: its scene shows, then goes.
wait_for 60 side_window left > /dev/null || fail "no menu panel"
panel=$(side_window left)
windows=$(visible_windows)
click "$panel" 40 308
wait_for 60 windows_now -gt "$windows" || fail "cleaning showed no scene"
wait_for 60 windows_now -le "$windows" || fail "the cleaning scene stays"

# The Cage toggle on the main window, then cage 1 in the cage dialog. The end
# of the cleaning scene's sound still throws clicks away, so the toggle is
# clicked again until the dialog shows.
for attempt in 1 2 3 4 5 6 7 8; do
  click "$window" 425 428
  if wait_for 5 side_window right > /dev/null; then break; fi
done
side_window right > /dev/null || fail "the Cage toggle showed no cage dialog"
cages=$(side_window right)
convert "bmp:$game_dir/2d/y.qd" "$work/background1.png"
click "$cages" 58 140
wait_for 30 shot_compares switched "$work/background1.png" -lt 500 ||
  fail "cage 1 is not shown after its icon was clicked ($count pixels differ from its background)"
stop_game "$saved"

"$saved_game" list "$saved" > "$work/hamsters-again"
same_hamsters "$work/hamsters-before" "$work/hamsters-again" || fail "the second start lost hamsters"
before=$(awk '/^cage 0 / {print $4}' "$work/hamsters-before")
after=$(awk '/^cage 0 / {print $4}' "$work/hamsters-again")
[ "$after" -gt "$before" ] || fail "cleaning left the sanitation of cage 0 at $after (it was $before)"
grep -q '^currentCage=1' "$saved/rooms/Carivo.ini" || fail "the cage shown at exit is not saved"
grep -q '^cageShow=1' "$saved/rooms/Carivo.ini" || fail "the cage dialog shown at exit is not saved"
grep -q '^mainShow=1' "$saved/rooms/Carivo.ini" || fail "the menu panel shown at exit is not saved"

# --- Killed while it saves: eight furnished cages, sixteen hamsters.
killed=$(make_game_folder killed)
"$saved_game" write "$killed" 8
"$saved_game" list "$killed" > "$work/hamsters-killed"
[ "$(grep -vc '^cage' "$work/hamsters-killed")" -eq 16 ] || fail "the saved game holds no sixteen hamsters"
torn=0
# Any box a start after a kill shows (main_window answers and notes it).
: > "$work/boxes"
for delay in 0 0.002 0.005 0.01 0.02 0.03 0.05 0.1 0.2; do
  start_game "$killed" 2>> "$work/boxes"
  kill -TERM "$pid"
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
  torn=$((torn + $(find "$killed/rooms" -name '*.tmp-*' | wc -l)))
  "$saved_game" list "$killed" > "$work/hamsters-now"
  same_hamsters "$work/hamsters-killed" "$work/hamsters-now" || fail "a kill after $delay s lost hamsters"
done
echo "torn writes left by the kills: $torn" >&2
start_game "$killed" 2>> "$work/boxes"
[ ! -s "$work/boxes" ] || fail "a start after a kill showed a box: $(cat "$work/boxes")"
[ -z "$(find "$killed/rooms" -name '*.tmp-*')" ] || fail "start-up left the temp files of torn writes"
[ -z "$(find "$killed/rooms" -name '*.bad*')" ] || fail "start-up set a killed save's files aside"
stop_game "$killed"
"$saved_game" list "$killed" > "$work/hamsters-now"
same_hamsters "$work/hamsters-killed" "$work/hamsters-now" || fail "the start after the kills lost hamsters"

# --- A baby grown up since the last day: the naming dialog asks for its name
# (again after a kill), the hand-over puts it into the cage dialog's waiting row, and a drag onto
# cage 2 gives it a home, as its saved record says (while it waits, its
# record names the first cage with room, cage 1).
grown=$(make_game_folder grown)
"$saved_game" write "$grown" 1 1
printf '[STATUS]\nlt=%s\n' $(( $(date +%s) - 2 * 86400 )) > "$grown/rooms/Carivo.ini"
start_game "$grown"
wait_for 60 sized_window 314x432 > /dev/null || fail "no naming dialog for the grown baby"
# Killed while it asks: the grown baby's record names its parents' full cage,
# and the next start asks for its name again.
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=
wait_for 60 no_window 314x432 || fail "the killed game's naming dialog stays"
# The dialog opens at once, over the main window.
start_game "$grown" 314x432
naming=$(sized_window 314x432)
click "$naming" 110 241
xdotool type --delay 60 "Pochi"
click "$naming" 161 358
wait_for 60 sized_window 314x442 > /dev/null || fail "the hand-over showed no cage dialog"
sized_window 314x432 > /dev/null && fail "the naming dialog stays after the hand-over"
cages=$(sized_window 314x442)
wait_for 30 shows_picture "$cages" || fail "the cage dialog shows no picture"
settled() { "$saved_game" list "$grown" > "$work/hamsters-grown" && grep -Eq '^[a-z] 1 Pochi$' "$work/hamsters-grown"; }
wait_for 30 settled || fail "the waiting baby's record names no cage with room ($(tr '\n' ';' < "$work/hamsters-grown"))"
xdotool mousemove --window "$cages" 36 353 mousedown 1 mousemove --window "$cages" 50 250 \
  mousemove --window "$cages" 155 215 mouseup 1
# The drop saves the hamster's record with its new home.
housed() { "$saved_game" list "$grown" > "$work/hamsters-grown" && grep -Eq '^[a-z] 2 Pochi$' "$work/hamsters-grown"; }
wait_for 30 housed || fail "the named baby has no home in cage 2 ($(tr '\n' ';' < "$work/hamsters-grown"))"
stop_game "$grown"
"$saved_game" list "$grown" > "$work/hamsters-grown"
grep -Eq '^[a-z] 2 Pochi$' "$work/hamsters-grown" ||
  fail "the named baby lost its home in cage 2 at exit ($(tr '\n' ';' < "$work/hamsters-grown"))"
[ "$(grep -c ' 0 Hamu' "$work/hamsters-grown")" -eq 2 ] || fail "the parents left cage 0"

echo "end to end: passed"
