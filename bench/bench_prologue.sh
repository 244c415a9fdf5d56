# Sourced first by the benches that run the real programs on an X server:
#   bench_needs=(FILES IN THE BUILD...); bench_count=DEFAULT
#   . "$(dirname "$0")/bench_prologue.sh" "$@"
# The bench's arguments are [BUILD_DIR] [COUNT] (seconds or runs): this sets
# root, build and count, stops when a needed file is missing, runs the bench
# again on an X server of its own (so nothing else draws meanwhile), and
# gives it a work folder, $work, removed at the end, with a private runtime
# folder ($work/run) and the configuration and data folders inside it. The
# programs get the null sound device unless ALSOFT_DRIVERS names another,
# and Qt's platform for the X server.
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
count=${2:-$bench_count}
for needed in "${bench_needs[@]}"; do
  [ -e "$build/$needed" ] || { echo "no $build/$needed: build first"; exit 1; }
done
if [ -z "${BENCH_ON_OWN_X:-}" ]; then
  BENCH_ON_OWN_X=1 exec "$root/scripts/on_x" "$0" "$build" "$count"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
unset QT_QPA_PLATFORM

hz=$(getconf CLK_TCK)
now() { date +%s%N; }
# A process's or a thread's processor ticks from its stat file.
cpu_ticks() { awk '{print $14 + $15}' "$1"; }
# Each thread's ticks, "tid<TAB>name<TAB>ticks" (the name may hold spaces).
thread_ticks() {
  local stat
  for stat in /proc/"$1"/task/*/stat; do
    sed -E 's/^([0-9]+) \((.*)\) (.*)$/\1\t\2\t\3/' "$stat" 2>/dev/null |
      awk -F'\t' '{split($3, f, " "); print $1 "\t" $2 "\t" f[12] + f[13]}'
  done
}
# measure PID SECONDS [COMMAND...]: the process's share of one core while
# COMMAND runs (sleep SECONDS unless named), as the report's line in
# $processor and each thread's that ran in $threads, the main one (the
# process's own id) marked. Threads that ended meanwhile (such as the mixer
# of a clip) count in the total only.
measure() {
  local pid=$1 seconds=$2 ticks0 ticks1 t0 t1
  shift 2
  thread_ticks "$pid" > "$work/threads0"
  ticks0=$(cpu_ticks "/proc/$pid/stat")
  t0=$(now)
  if [ $# -gt 0 ]; then "$@"; else sleep "$seconds"; fi
  ticks1=$(cpu_ticks "/proc/$pid/stat")
  thread_ticks "$pid" > "$work/threads1"
  t1=$(now)
  processor=$(awk -v t="$((ticks1 - ticks0))" -v hz="$hz" -v ns="$((t1 - t0))" \
    'BEGIN { printf "processor: %.2f %% of one core over %.0f s", 100 * t / hz / (ns / 1e9), ns / 1e9 }')
  threads=$(awk -F'\t' -v hz="$hz" -v ns="$((t1 - t0))" -v main="$pid" '
    NR == FNR { before[$1] = $3; next }
    { t = $3 - before[$1]; if (t > 0) printf "  thread %s %s%s: %.2f %%\n", $1, $2, ($1 == main ? " (main)" : ""), 100 * t / hz / (ns / 1e9) }' \
    "$work/threads0" "$work/threads1")
}
