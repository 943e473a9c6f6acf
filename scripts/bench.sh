#!/usr/bin/env bash
# Builds the benchmarks in the native build tree build/ (Release, the same
# library the tests use; the tree is configured with QFX_BUILD_BENCH=ON, its
# other settings kept), runs every benchmark program there (build/bench/*_bench),
# and writes a Markdown table and an SVG chart of the times and ratios from
# their JSON output.
#
#   bash scripts/bench.sh            full run for a quiet machine: FFTW_PATIENT plans (DCT-IV:
#                                    FFTW_MEASURE; wisdom kept in build/bench), 8 repetitions, the least time of each
#                                    (the DFT and Hartley repetitions interleaved in random order, see below);
#                                    writes bench/results/latest.md and latest.svg
#   bash scripts/bench.sh --quick    for CI: FFTW_ESTIMATE plans, one short repetition, DCT-IV
#                                    lengths up to 2^13 only; writes build/bench/results/quick.md
#                                    and quick.svg
#   --cpu N                          runs the benchmarks pinned to CPU N (taskset)
#   --windows                        the same benchmarks of the 32-bit Windows DLLs under wine,
#                                    against two FFTW 3.3.10 builds for i686 made from Debian's
#                                    fftw3 sources, with SSE2 and AVX code and with SSE2 code only
#                                    (scripts/windows-bench-deps.sh builds them and Google Benchmark
#                                    once); always pinned, to the last CPU unless --cpu says;
#                                    writes bench/results/windows.md and windows.svg, with --quick
#                                    build-windows/bench/results/quick.md and quick.svg
#   --filter REGEX                   a short run: only the DFT and Hartley benchmarks whose names
#                                    match REGEX (e.g. '/(8|16)$'), the other programs not run;
#                                    the table and chart say so
#
# Nothing about timing is checked; the script fails only if a build or a
# benchmark program fails.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=0
cpu=""
windows=0
filter=""
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) quick=1 ;;
    --cpu) cpu="${2:?--cpu needs a CPU number}"; shift ;;
    --cpu=*) cpu="${1#--cpu=}" ;;
    --windows) windows=1 ;;
    --filter) filter="${2:?--filter needs a regular expression}"; shift ;;
    --filter=*) filter="${1#--filter=}" ;;
    -h|--help) sed -n '2,28p' "$0"; exit 0 ;;
    *) echo "bench.sh: unknown option $1 (use --quick, --cpu N, --windows, --filter REGEX)" >&2; exit 2 ;;
  esac
  shift
done

# --windows: the cross build in build-windows/ (the DLLs as
# scripts/build-windows.sh builds them; a tree it did not configure is
# configured here with the native tree's generator and generated files) with
# its benchmark programs, which run under wine in the Windows tests' prefix.
windows_build() {
  local wbuild=build-windows deps=build-windows/bench-deps
  cmake --build "$build" --target qfx_generate -j "$jobs"
  bash scripts/windows-bench-deps.sh "$deps"
  if [ -f "$wbuild/CMakeCache.txt" ]; then
    cmake "$wbuild" -DQFX_BUILD_BENCH=ON -DQFX_BENCH_DEPS="$PWD/$deps" >/dev/null
  else
    cmake -S . -B "$wbuild" -G Ninja -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/i686-w64-mingw32.cmake" -DQFX_HOST_GENERATOR="$PWD/$build/qfxgen" \
          -DQFX_PREGENERATED_DIR="$PWD/$build/generated" -DQFX_BUILD_BENCH=ON -DQFX_BENCH_DEPS="$PWD/$deps" >/dev/null
  fi
  cmake --build "$wbuild" --target qfx_benchmarks -j "$jobs"

  export WINEPREFIX="$PWD/$wbuild/wineprefix" WINEDEBUG=-all WINEARCH=win32 WINEPATH="Z:$PWD/$wbuild"
  unset DISPLAY WAYLAND_DISPLAY
  if [ ! -f "$WINEPREFIX/.qfx-ready" ]; then
    echo "initialising the wine prefix $WINEPREFIX"
    find "$WINEPREFIX" -mindepth 1 -delete 2>/dev/null || true
    WINEDLLOVERRIDES='mscoree,mshtml=' wineboot -i && wineserver -w && [ -s "$WINEPREFIX/system.reg" ] ||
      { echo "bench.sh: wineboot failed" >&2; exit 1; }
    touch "$WINEPREFIX/.qfx-ready"
  fi
}

bash scripts/deps.sh
build=build
jobs=$(nproc 2>/dev/null || echo 2)
if [ -f "$build/CMakeCache.txt" ]; then
  cmake "$build" -DQFX_BUILD_BENCH=ON >/dev/null
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQFX_BUILD_BENCH=ON >/dev/null
fi
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" ||
  { echo "bench.sh: $build is not a Release build" >&2; exit 1; }

if [ "$windows" = 1 ]; then
  windows_build
  dir=build-windows/bench
  exe=.exe
  # Paths stay relative to the repository: wine starts in it, on its drive Z:.
  run=(wine)
  full=bench/results/windows
  report=(--title "qfxsyn benchmarks: the 32-bit Windows DLLs under wine"
          --baseline fftw="SSE2+AVX" --baseline fftwsse2="SSE2 only")
  # Always pinned, the wine process and the wine server it starts alike.
  cpu="${cpu:-$(($(nproc) - 1))}"
else
  cmake --build "$build" --target qfx_benchmarks -j "$jobs"
  dir="$build/bench"
  exe=""
  run=()
  full=bench/results/latest
  report=()
fi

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
  gbench=(--benchmark_min_time=0.06 --benchmark_repetitions=8 --benchmark_display_aggregates_only=true)
  planner=patient
  md="$full.md"
  svg="$full.svg"
  note="8 repetitions interleaved, FFTW_PATIENT"
fi
pin=()
if [ -n "$cpu" ]; then
  pin=(taskset -c "$cpu")
  note="$note, pinned to CPU $cpu"
fi
if [ -n "$filter" ]; then
  note="$note, only the DFT and Hartley benchmarks matching $filter"
fi

# The runtime transforms' instruction counts, from which the Walsh-Hadamard
# and DCT-IV benchmarks form their bounds (bench/bound.h; a 32-bit build has
# none).
if [ "$windows" = 0 ]; then
  "$dir/runtime_counts" >"$results/runtime_counts.txt"
  export QFX_RUNTIME_COUNTS="$PWD/$results/runtime_counts.txt"
fi

for program in "$dir"/*_bench$exe; do
  [ -x "$program" ] || continue
  name=$(basename "$program" "$exe")
  [ -z "$filter" ] || [ "$name" = dft_bench ] || continue
  args=("${gbench[@]}")
  case "$name" in
    dft_bench)
      # FFTW_PATIENT plans are kept as wisdom for the next full run.
      args+=(--fftw_plan="$planner")
      [ "$quick" = 1 ] || args+=(--fftw_wisdom="$dir/fftw-wisdom")
      # This machine slows down by up to 1.5x for seconds at a time, longer
      # than one benchmark's repetitions take in a row, so the least of them
      # can come from one slow stretch. Interleaved in random order, a
      # kernel's repetitions (and its FFTW plan's) fall at different times of
      # the run: over 40 complex kernels and their plans, three runs differed in their
      # times by 4% on average against 15% in a row.
      [ "$quick" = 1 ] || args+=(--benchmark_enable_random_interleaving=true)
      [ -z "$filter" ] || args+=(--filter="$filter") ;;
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
  "${pin[@]}" "${run[@]}" "$program" "${args[@]}" --benchmark_out="$results/$name.json" \
    --benchmark_out_format=json >"$results/$name.log" 2>&1 ||
    { cat "$results/$name.log" >&2; echo "bench.sh: $name failed" >&2; exit 1; }
  echo "   $(($(date +%s) - start)) s, console output in $results/$name.log"
done

python3 bench/report.py --md "$md" --svg "$svg" --note "$note" "${report[@]}" "$results"/*.json
echo "table: $md"
echo "chart: $svg"
