#!/usr/bin/env bash
# pip's cost on a desktop: the time from its start to the hamster on screen,
# its share of one processor core over a minute while the hamster walks about
# (and each thread's: the main one, Qt's X event reader, OpenAL Soft's
# mixer), and its resident memory, also at its busiest: the hamster sent to
# sleep by its key (a sound plays) over a wallpaper shown all the time. Not a
# test: run it by hand on an optimised build (scripts/build), on an idle
# machine.
#   bench/pip_bench.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
bench_needs=(Cozumo/sl/pip)
bench_count=60
. "$(dirname "$0")/bench_prologue.sh" "$@"
seconds=$count
# Resident kilobytes of a process by kind: the heap, other private memory,
# Qt's libraries, the other files mapped, and shared memory.
resident() {
  awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6 }
       /^Rss:/ { if (name == "[heap]") heap += $2; else if (name ~ /libQt6/) qt += $2;
                 else if (name ~ /^\/memfd:|SYSV/) shm += $2; else if (name ~ /^\//) file += $2; else anon += $2 }
       END { printf "heap %.1f, other anonymous %.1f, Qt %.1f, other files %.1f, shared %.1f MB",
             heap / 1024, anon / 1024, qt / 1024, file / 1024, shm / 1024 }' "$1"
}
. "$root/bench/pip_window.sh"

# The walk: processor over the minute, memory at its end and at most.
cp -r "$build/Cozumo/sl" "$work/sl"
start=$(now)
"$work/sl/pip" > "$work/walk.log" 2>&1 &
pid=$!
until pip_shown "$pid"; do kill -0 "$pid" 2>/dev/null || { cat "$work/walk.log"; exit 1; }; done
on_screen=$(now)
# Past the start-up and the first appearance.
sleep 3
measure "$pid" "$seconds"
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
kill -TERM "$pid"
wait "$pid" || true
awk -v shown="$((on_screen - start))" -v rss="$rss" -v peak="$peak" -v load="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
  printf "load average at the end: %s\n", load
  printf "start to the hamster on screen: %.0f ms (polled)\n", shown / 1e6
  printf "resident memory while walking: %.1f MB now, %.1f MB at most\n", rss / 1024, peak / 1024 }'
# The main thread, Qt's X event reader, OpenAL Soft's mixer.
echo "$processor"
echo "$threads"

# The busiest moment: the meadow over the desktop all the time, and the nap
# (Z through the main frame, which has the keyboard): its snoring and its tip.
sed -i 's/^WallPaper=.*/WallPaper=meadow/' "$work/sl/pip.zrd"
"$work/sl/pip" > "$work/nap.log" 2>&1 &
pid=$!
until pip_shown "$pid"; do kill -0 "$pid" 2>/dev/null || { cat "$work/nap.log"; exit 1; }; done
sleep 3
frame=""
for w in $(xdotool search --pid "$pid" 2>/dev/null); do
  xdotool getwindowgeometry "$w" 2>/dev/null | grep -q 'Geometry: 256x256' && frame=$w
done
[ -n "$frame" ] || { echo "no main frame"; exit 1; }
xdotool windowfocus --sync "$frame"
xdotool key z
most=0
for _ in $(seq 1 60); do
  sleep 0.25
  now_kb=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  if [ "$now_kb" -gt "$most" ]; then most=$now_kb; cp "/proc/$pid/smaps" "$work/smaps"; fi
done
peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
kill -TERM "$pid"
wait "$pid" || true
printf "resident memory asleep over the wallpaper: %.1f MB at most (%s)\n" \
  "$(echo "$peak / 1024" | bc -l)" "$(resident "$work/smaps")"
