#!/usr/bin/env bash
# The game's cost on a desktop, with eight furnished cages and sixteen
# hamsters and the first cage shown: the time from start to the first cage
# picture on screen, its share of one processor core over a minute of its
# paced tick, and its resident memory. Not a test: run it by hand on an
# optimised build (scripts/build), on an idle machine.
#   bench/game_bench.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
seconds=${2:-60}
cozumo=$build/Cozumo/Cozumo
saved_game=$build/game/saved_game
[ -x "$cozumo" ] && [ -x "$saved_game" ] || { echo "no $cozumo or $saved_game: build first"; exit 1; }
# On an X server of its own, so nothing else draws meanwhile.
if [ -z "${GAME_BENCH_X:-}" ]; then
  GAME_BENCH_X=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build" "$seconds"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
unset QT_QPA_PLATFORM

game=$work/game
mkdir "$game"
cp "$cozumo" "$game/"
for data in dat 2d 3d sound sl; do
  if [ -e "$build/Cozumo/$data" ]; then ln -s "$build/Cozumo/$data" "$game/$data"; fi
done
"$saved_game" write "$game" 8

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

start=$(date +%s%N)
(cd "$game" && exec ./Cozumo) > "$work/game.log" 2>&1 &
pid=$!
until picture_shown; do
  kill -0 "$pid" 2>/dev/null || { cat "$work/game.log"; exit 1; }
done
shown=$(date +%s%N)

sleep 3
hz=$(getconf CLK_TCK)
read -r ticks0 < <(awk '{print $14 + $15}' "/proc/$pid/stat")
t0=$(date +%s%N)
sleep "$seconds"
read -r ticks1 < <(awk '{print $14 + $15}' "/proc/$pid/stat")
t1=$(date +%s%N)
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
kill -TERM "$pid"
wait "$pid" || true
awk -v first="$((shown - start))" -v t="$((ticks1 - ticks0))" -v hz="$hz" -v ns="$((t1 - t0))" \
    -v rss="$rss" -v peak="$peak" 'BEGIN {
  printf "first cage picture on screen: %.0f ms after the start (polled, within about 50 ms)\n", first / 1e6
  printf "processor: %.2f %% of one core over %.0f s\n", 100 * t / hz / (ns / 1e9), ns / 1e9
  printf "resident memory: %.1f MB now, %.1f MB at most\n", rss / 1024, peak / 1024 }'
