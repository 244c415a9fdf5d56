#!/usr/bin/env bash
# The game's cost on a desktop, with eight furnished cages and sixteen
# hamsters and the first cage shown: the time from start to the first cage
# picture on screen, its share of one processor core over a minute of its
# paced tick, and its resident memory. Not a test: run it by hand on an
# optimised build (scripts/build), on an idle machine.
#   bench/game_bench.sh [BUILD_DIR] [SECONDS]
# With GAME_BENCH_PERF=FILE, perf records where the minute goes into FILE
# (the recording itself costs the game a little; GAME_BENCH_PERF_ARGS are
# perf's call-graph options, -g by default).
set -euo pipefail
bench_needs=(Cozumo/Cozumo game/saved_game)
bench_count=60
. "$(dirname "$0")/bench_prologue.sh" "$@"
seconds=$count
cozumo=$build/Cozumo/Cozumo
saved_game=$build/game/saved_game

game=$work/game
mkdir "$game"
cp "$cozumo" "$game/"
for data in dat 2d 3d sound sl; do
  if [ -e "$build/Cozumo/$data" ]; then ln -s "$build/Cozumo/$data" "$game/$data"; fi
done
"$saved_game" write "$game" 8
# GAME_BENCH_MUSIC=off starts the game with its music off, as the options
# dialog leaves it: the sound device then mixes only the hamsters' sounds.
if [ "${GAME_BENCH_MUSIC:-on}" = off ]; then
  printf '[STATUS]\nbgm=0\nlt=%s\n' "$(date +%s)" > "$game/rooms/Carivo.ini"
fi

# The main window is the one of the cage picture's size; its picture is on
# screen once a pixel of the wall (top left) is no longer black.
main_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Pelliwink$' 2>/dev/null); do
    if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q 'Geometry: 470x476'; then echo "$id"; return 0; fi
  done
  return 1
}
picture_shown() {
  local id pixel
  id=$(main_window) || return 1
  pixel=$(import -window "$id" -crop 1x1+20+20 txt:- 2>/dev/null | tail -1)
  [ -n "$pixel" ] && ! grep -q '#000000' <<< "$pixel"
}

start=$(now)
(cd "$game" && exec ./Cozumo) > "$work/game.log" 2>&1 &
pid=$!
until picture_shown; do
  kill -0 "$pid" 2>/dev/null || { cat "$work/game.log"; exit 1; }
done
shown=$(now)

sleep 3
if [ -n "${GAME_BENCH_PERF:-}" ]; then
  # Where the minute goes: a call-graph profile of every thread of the game.
  measure "$pid" "$seconds" perf record -q -F 2000 ${GAME_BENCH_PERF_ARGS:--g} -p "$pid" -o "$GAME_BENCH_PERF" \
    -- sleep "$seconds" > /dev/null 2>&1
else
  measure "$pid" "$seconds"
fi
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
kill -TERM "$pid"
wait "$pid" || true
awk -v first="$((shown - start))" -v rss="$rss" -v peak="$peak" 'BEGIN {
  printf "first cage picture on screen: %.0f ms after the start (polled, within about 50 ms)\n", first / 1e6
  printf "resident memory: %.1f MB now, %.1f MB at most\n", rss / 1024, peak / 1024 }'
# The main thread is the one of the game's own id; OpenAL Soft's mixer and
# Qt's X event reader are the others.
echo "$processor"
echo "$threads"
