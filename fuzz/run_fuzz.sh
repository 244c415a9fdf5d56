#!/usr/bin/env bash
# Runs one fuzz target: run_fuzz.sh TARGET WORK_DIR SECONDS GAME_DIR [SEED...]
# Seeds are the game folder's files matching each SEED pattern (relative to
# GAME_DIR, or absolute), plus the files the target's own writers make. New
# inputs go to WORK_DIR/corpus; a finding is kept as WORK_DIR/crash-*.
set -euo pipefail
target=$1 work=$2 seconds=$3 game=$4
shift 4
seeds=$work/seeds
rm -rf "$seeds"
mkdir -p "$seeds" "$work/corpus"
shopt -s nullglob globstar
for pattern in "$@"; do
  [[ $pattern = /* ]] || pattern=$game/$pattern
  for file in $pattern; do
    [ -f "$file" ] && cp "$file" "$seeds/$(echo "${file#/}" | tr / _)"
  done
done
# A target that reads the game's assets reads them from there too.
export COZUMO_FUZZ_GAME_DIR=$game
COZUMO_FUZZ_WRITE_SEEDS=$seeds "$target"
# -malloc_limit_mb: no input may make the reader ask for more than 64 MiB at once.
exec "$target" -max_total_time="$seconds" -malloc_limit_mb=64 -rss_limit_mb=2048 -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "$seeds"
