#!/usr/bin/env bash
# Builds the benchmarks in the native build tree build/ (Release, the same
# library the tests use; the tree is configured with QFX_BUILD_BENCH=ON, its
# other settings kept), runs every benchmark program there (build/bench/*_bench),
# and writes a Markdown table and an SVG chart of the times and ratios from
# their JSON output.
#
#   bash scripts/bench.sh            full run for a quiet machine: FFTW_PATIENT plans (DCT-IV:
#                                    FFTW_MEASURE; wisdom kept in build/bench), 5 repetitions, the least time of each;
#                                    writes bench/results/latest.md and latest.svg
#   bash scripts/bench.sh --quick    for CI: FFTW_ESTIMATE plans, one short repetition, DCT-IV
#                                    lengths up to 2^13 only; writes build/bench/results/quick.md
#                                    and quick.svg
#   --cpu N                          runs the benchmarks pinned to CPU N (taskset)
#
# Nothing about timing is checked; the script fails only if a build or a
# benchmark program fails.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
cpu=""
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) quick=1 ;;
    --cpu) cpu="${2:?--cpu needs a CPU number}"; shift ;;
    --cpu=*) cpu="${1#--cpu=}" ;;
    -h|--help) sed -n '2,18p' "$0"; exit 0 ;;
    *) echo "bench.sh: unknown option $1 (use --quick, --cpu N)" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/deps.sh
build=build
dir="$build/bench"
jobs=$(nproc 2>/dev/null || echo 2)
if [ -f "$build/CMakeCache.txt" ]; then
  cmake "$build" -DQFX_BUILD_BENCH=ON >/dev/null
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQFX_BUILD_BENCH=ON >/dev/null
fi
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" ||
  { echo "bench.sh: $build is not a Release build" >&2; exit 1; }
cmake --build "$build" --target qfx_benchmarks -j "$jobs"

results="$dir/results"
mkdir -p "$results"
rm -f "$results"/*.json
if [ "$quick" = 1 ]; then
  gbench=(--benchmark_min_time=0.002 --benchmark_repetitions=1)
  planner=estimate
  md="$results/quick.md"
  svg="$results/quick.svg"
  note="quick mode"
else
  gbench=(--benchmark_min_time=0.1 --benchmark_repetitions=5 --benchmark_display_aggregates_only=true)
  planner=patient
  md=bench/results/latest.md
  svg=bench/results/latest.svg
  note="5 repetitions, FFTW_PATIENT"
fi
pin=()
if [ -n "$cpu" ]; then
  pin=(taskset -c "$cpu")
  note="$note, pinned to CPU $cpu"
fi

# The runtime transforms' instruction counts, from which the Walsh-Hadamard
# and DCT-IV benchmarks form their bounds (bench/bound.h).
"$dir/runtime_counts" >"$results/runtime_counts.txt"
export QFX_RUNTIME_COUNTS="$PWD/$results/runtime_counts.txt"

for program in "$dir"/*_bench; do
  [ -x "$program" ] || continue
  name=$(basename "$program")
  args=("${gbench[@]}")
  case "$name" in
    dft_bench)
      # FFTW_PATIENT plans are kept as wisdom for the next full run.
      args+=(--fftw_plan="$planner")
      [ "$quick" = 1 ] || args+=(--fftw_wisdom="$dir/fftw-wisdom") ;;
    dct4_bench)
      # It times both sides itself (best of three batches, reported as counters)
      # each time Google Benchmark calls it: one call per length is enough. CI's
      # quick mode keeps the lengths up to 2^13 (FFTW plans up to 2^24 are slow).
      args=(--benchmark_min_time=0 --benchmark_repetitions=1)
      # Its FFTW_MEASURE plans are kept as wisdom too.
      [ "$quick" = 1 ] || args+=(--fftw_wisdom="$dir/fftw-wisdom-dct4")
      [ "$quick" = 1 ] && args+=(--benchmark_filter='^DCT4/(32f|64f)/[0-9]{1,4}$|geomean') ;;
  esac
  echo "== $name"
  start=$(date +%s)
  "${pin[@]}" "$program" "${args[@]}" --benchmark_out="$results/$name.json" \
    --benchmark_out_format=json >"$results/$name.log" 2>&1 ||
    { cat "$results/$name.log" >&2; echo "bench.sh: $name failed" >&2; exit 1; }
  echo "   $(($(date +%s) - start)) s, console output in $results/$name.log"
done

python3 bench/report.py --md "$md" --svg "$svg" --note "$note" "$results"/*.json
echo "table: $md"
echo "chart: $svg"
