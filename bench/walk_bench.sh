#!/usr/bin/env bash
# The time from the game's walk button to the hamster on the desktop: the
# game's departure, pip's start and its first picture. Not a test: run it by
# hand on an optimised build (scripts/build), on an idle machine.
#   bench/walk_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
bench_needs=(Cozumo/Cozumo desktop/walk_road_hamster game/e2e/desertion.qd)
bench_count=5
. "$(dirname "$0")/bench_prologue.sh" "$@"
runs=$count
helper=$build/desktop/walk_road_hamster
calm=$build/game/e2e/desertion.qd
ms() { echo $((($2 - $1) / 1000000)); }

# The pip of this game folder (other pips may run on the machine).
pip_pid() {
  local p
  for p in $(pgrep -x pip); do
    [ "$(readlink "/proc/$p/exe" 2>/dev/null)" = "$1" ] && { echo "$p"; return; }
  done
  return 0
}
. "$root/bench/pip_window.sh"

one_walk() {
  local run=$1
  local out=$work/$run game
  mkdir -p "$out/config" "$out/run" "$out/data"
  chmod 700 "$out/run"
  export XDG_CONFIG_HOME=$out/config XDG_RUNTIME_DIR=$out/run XDG_DATA_HOME=$out/data
  game=$out/game
  cp -r "$build/Cozumo" "$game"
  rm -rf "$game/rooms"
  cp "$calm" "$game/dat/desertion.qd"
  "$helper" write "$game/rooms/a/hamster.dat" a 0 Mochi
  (cd "$game" && exec ./Cozumo > "$out/game.log" 2>&1) &
  local cozumo=$! panel="" w shell
  for _ in $(seq 1 200); do
    sleep 0.1
    for w in $(xdotool search --pid "$cozumo" --onlyvisible 2>/dev/null); do
      shell=$(xdotool getwindowgeometry --shell "$w" 2>/dev/null) || continue
      eval "$shell"
      if [ "$WIDTH" -lt 200 ] && [ "$HEIGHT" -gt 400 ]; then panel="$X $Y"; fi
    done
    [ -n "$panel" ] && break
  done
  [ -n "$panel" ] || { echo "no menu panel"; exit 1; }
  sleep 2
  local px py pid="" start started shown
  read -r px py <<< "$panel"
  start=$(now)
  xdotool mousemove $((px + 68)) $((py + 153)) click 1
  until [ -n "$pid" ]; do pid=$(pip_pid "$game/sl/pip"); done
  started=$(now)
  until pip_shown "$pid"; do kill -0 "$pid" 2>/dev/null || { echo "pip ended"; exit 1; }; done
  shown=$(now)
  echo "$(ms "$start" "$started") $(ms "$started" "$shown") $(ms "$start" "$shown")" >> "$work/times"
  kill -TERM "$cozumo"
  wait "$cozumo" || true
  while [ -n "$(pip_pid "$game/sl/pip")" ]; do sleep 0.1; done
}

for run in $(seq 1 "$runs"); do one_walk "$run"; done
sort -n -k3 "$work/times" | awk '{ d[NR] = $1; p[NR] = $2; t[NR] = $3 }
  END {
    m = int((NR + 1) / 2)
    printf "walk button to pip started: %d ms (median of %d; polled)\n", d[m], NR
    printf "pip started to the hamster on screen: %d ms\n", p[m]
    printf "walk button to the hamster on screen: %d ms (%d to %d)\n", t[m], t[1], t[NR] }'
