#!/usr/bin/env bash
# The walk road on an X server (run under scripts/on_x): the game's walk button
# sends a hamster out, pip shows it on the desktop in its own coat, the return
# button closes pip through the channel and the hamster is back in its cage,
# as the game's saved record shows after the exit.
#   walk_road.sh GAME_FOLDER RECORD_HELPER OUT_DIR NO_RUNAWAY_TABLE
set -euo pipefail
source_game=$1
helper=$2
out=$3
calm_desertion=$4
rm -rf "$out"
mkdir -p "$out/config" "$out/run" "$out/data"
chmod 700 "$out/run"
export XDG_CONFIG_HOME=$out/config XDG_RUNTIME_DIR=$out/run XDG_DATA_HOME=$out/data ALSOFT_DRIVERS=null
# The X and font libraries keep their caches for the life of the process.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*"; exit 1; }
same() { cmp -s "$1" "$2"; }

# A game folder of its own, with one hamster in cage 0 that never runs away:
# only the walk button sends it out.
cp -r "$source_game" "$out/game"
rm -rf "$out/game/rooms"
cp "$calm_desertion" "$out/game/dat/desertion.qd"
# X, Y, WIDTH, HEIGHT of a window; fails when the window went away meanwhile
# (a splash or a scene closes between the search and the question).
geometry() {
  local shell
  shell=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1
  eval "$shell"
  [ -n "${WIDTH:-}" ]
}

game=$out/game
record=$game/rooms/a/hamster.dat
"$helper" write "$record" a 0 Mochi
cp "$record" "$out/record.before"

(cd "$game" && exec ./Cozumo > "$out/game.log" 2>&1) &
cozumo=$!

# The menu panel: the game's window of the panel's size.
panel=""
for _ in $(seq 1 300); do
  sleep 0.2
  for w in $(xdotool search --pid "$cozumo" --onlyvisible 2>/dev/null); do
    geometry "$w" || continue
    if [ "$WIDTH" -lt 200 ] && [ "$HEIGHT" -gt 400 ]; then panel=$w; px=$X; py=$Y; fi
  done
  [ -n "$panel" ] && break
done
[ -n "$panel" ] || fail "no menu panel"
# The panel maps before it is painted (import waits for ever on a window
# that has gone, hence its time limit): the picture before the walk is taken
# once it shows its colours.
lit() {
  timeout 20 import -window "$panel" "$out/panel.png" 2>/dev/null || return 1
  [ "$(convert "$out/panel.png" -colorspace gray -threshold 3% -format '%[fx:mean > 0.9 ? 1 : 0]' info:)" = 1 ]
}
for _ in $(seq 1 300); do lit && break; sleep 0.2; done
lit || fail "the menu panel shows no picture"
import -window root "$out/before.png"

# The first pet's walk (and, later, return) button.
press() { xdotool mousemove $((px + 68)) $((py + 153)) click 1; }
press

pip_pid() {
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/exe" 2>/dev/null)" = "$game/sl/pip" ] && { basename "$p"; return; }
  done
  return 0
}
pip=""
for _ in $(seq 1 300); do
  sleep 0.2
  pip=$(pip_pid)
  [ -n "$pip" ] && break
done
[ -n "$pip" ] || fail "pip did not start"
same "$game/sl/data/figure.t" "$game/3d/hamster/a1.qd" || fail "the walking hamster's coat was not handed over"

# The hamster on the desktop, in its window shaped to it, left of the game.
shown=""
for _ in $(seq 1 240); do
  sleep 0.25
  for w in $(xdotool search --pid "$pip" --onlyvisible 2>/dev/null); do
    geometry "$w" || continue
    [ "$X" -lt 8000 ] && shown=yes
  done
  [ -n "$shown" ] && break
done
[ -n "$shown" ] || fail "no hamster window"
# The pixels around the hamster's window (it moves a few pixels a tick) that
# changed since before the walk; polled until its first picture is drawn.
count=0
drawn() {
  import -window root "$out/walking.png"
  local hx= hy=
  for w in $(xdotool search --pid "$pip" --onlyvisible 2>/dev/null); do
    geometry "$w" || continue
    [ "$X" -lt 8000 ] && { hx=$((X > 60 ? X - 60 : 0)); hy=$((Y > 60 ? Y - 60 : 0)); }
  done
  [ -n "$hx" ] || return 1
  convert "$out/before.png" "$out/walking.png" -compose difference -composite -colorspace gray -threshold 0 \
    -crop "240x240+$hx+$hy" +repage "$out/diff.png"
  count=$(convert "$out/diff.png" -precision 12 -format '%[fx:round(mean*w*h)]' info:)
  [ "$count" -gt 400 ]
}
for _ in $(seq 1 240); do drawn && break; sleep 0.25; done
[ "$count" -gt 400 ] || fail "the hamster is not on the desktop ($count pixels)"
echo "hamster out: $count pixels"

# Back home: the return button closes pip through the channel. The panel's
# buttons rest for a few seconds after the walk starts, greyed: the button is
# pressed once it shows its colours again.
return_ready() {
  timeout 20 import -window "$panel" -crop 60x12+38+147 +repage "$out/button.png" 2>/dev/null || return 1
  [ "$(convert "$out/button.png" -colorspace HSL -channel G -separate -format '%[fx:mean > 0.25 ? 1 : 0]' info:)" = 1 ]
}
for _ in $(seq 1 300); do return_ready && break; sleep 0.2; done
return_ready || fail "the return button stays greyed"
press
for _ in $(seq 1 300); do
  [ -z "$(pip_pid)" ] && break
  sleep 0.1
done
[ -z "$(pip_pid)" ] || fail "pip still runs after the return"
for _ in $(seq 1 300); do
  same "$game/sl/data/figure.t" "$game/3d/hamster/figure.t" && break
  sleep 0.1
done
same "$game/sl/data/figure.t" "$game/3d/hamster/figure.t" || fail "the default coat was not put back"

# The exit saves the hamster where it is: in cage 0, its walk on its record.
kill -TERM "$cozumo"
wait "$cozumo" || fail "the game ended with $?"
[ "$("$helper" cage "$record")" = 0 ] || fail "the hamster is not in cage 0"
same "$record" "$out/record.before" && fail "the hamster's record was not saved: it never came home"
echo "ok"
