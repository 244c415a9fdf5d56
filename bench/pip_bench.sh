#!/usr/bin/env bash
# pip's cost on a desktop: its share of one processor core over a minute while
# the hamster walks about, and its resident memory. Not a test: run it by hand
# on an optimised build (scripts/build), on an idle machine.
#   bench/pip_bench.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
seconds=${2:-60}
pip=$build/Cozumo/sl/pip
[ -x "$pip" ] || { echo "no $pip: build first"; exit 1; }
# On an X server of its own, so nothing else draws meanwhile.
if [ -z "${PIP_BENCH_X:-}" ]; then
  PIP_BENCH_X=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build" "$seconds"
fi

measure() {
  local work
  work=$(mktemp -d)
  mkdir -m 700 "$work/run"
  export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
  unset QT_QPA_PLATFORM
  local start=$(date +%s%N)
  "$pip" > "$work/pip.log" 2>&1 &
  local pid=$!
  # Past the start-up and the first appearance.
  sleep 3
  local hz ticks0 ticks1 t0 t1
  hz=$(getconf CLK_TCK)
  read -r ticks0 < <(awk '{print $14 + $15}' "/proc/$pid/stat")
  t0=$(date +%s%N)
  sleep "$seconds"
  read -r ticks1 < <(awk '{print $14 + $15}' "/proc/$pid/stat")
  t1=$(date +%s%N)
  local rss peak
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  kill -TERM "$pid"
  wait "$pid" || true
  awk -v t="$((ticks1 - ticks0))" -v hz="$hz" -v ns="$((t1 - t0))" -v rss="$rss" -v peak="$peak" 'BEGIN {
    printf "processor: %.2f %% of one core over %.0f s\n", 100 * t / hz / (ns / 1e9), ns / 1e9
    printf "resident memory: %.1f MB now, %.1f MB at most\n", rss / 1024, peak / 1024 }'
  rm -rf "$work"
}
measure
