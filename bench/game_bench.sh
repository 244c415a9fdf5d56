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
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
seconds=${2:-60}
cozumo=$build/Cozumo/Cozumo
saved_game=$build/game/saved_game
[ -x "$cozumo" ] && [ -x "$saved_game" ] || { echo "no $cozumo or $saved_game: build first"; exit 1; }
# On an X server of its own, so nothing else draws meanwhile.
if [ -z "${GAME_BENCH_X:-}" ]; then
  GAME_BENCH_X=1 exec "$root/scripts/on_x" "$0" "$build" "$seconds"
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

start=$(date +%s%N)
(cd "$game" && exec ./Cozumo) > "$work/game.log" 2>&1 &
pid=$!
until picture_shown; do
  kill -0 "$pid" 2>/dev/null || { cat "$work/game.log"; exit 1; }
done
shown=$(date +%s%N)

sleep 3
hz=$(getconf CLK_TCK)
# Each thread's ticks: "tid name ticks" (the name may hold spaces).
thread_ticks() {
  local stat
  for stat in /proc/"$pid"/task/*/stat; do
    sed -E 's/^([0-9]+) \((.*)\) (.*)$/\1 \2\t\3/' "$stat" 2>/dev/null |
      awk -F'\t' '{split($2, f, " "); print $1 "\t" f[12] + f[13]}'
  done
}
read -r ticks0 < <(awk '{print $14 + $15}' "/proc/$pid/stat")
thread_ticks > "$work/threads0"
t0=$(date +%s%N)
if [ -n "${GAME_BENCH_PERF:-}" ]; then
  # Where the minute goes: a call-graph profile of every thread of the game.
  perf record -q -F 2000 ${GAME_BENCH_PERF_ARGS:--g} -p "$pid" -o "$GAME_BENCH_PERF" -- sleep "$seconds" > /dev/null 2>&1
else
  sleep "$seconds"
fi
read -r ticks1 < <(awk '{print $14 + $15}' "/proc/$pid/stat")
thread_ticks > "$work/threads1"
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
# The share of each thread that ran (the main thread is the one of the
# game's own id; OpenAL Soft's mixer and Qt's X event reader are the others).
awk -F'\t' -v hz="$hz" -v ns="$((t1 - t0))" -v main="$pid" '
  NR == FNR { before[$1] = $2; next }
  { t = $2 - before[$1]; if (t > 0) printf "  thread %s%s: %.2f %%\n", $1, ($1 == main " Cozumo" ? " (main)" : ""), 100 * t / hz / (ns / 1e9) }' \
  "$work/threads0" "$work/threads1"
