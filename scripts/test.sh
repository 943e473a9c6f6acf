#!/usr/bin/env bash
# Runs every test: the native build, the same tests built with AddressSanitizer
# (leak detection on: a plan, work area or block never released fails) and
# UndefinedBehaviorSanitizer, the Windows DLL's tests under wine, and the
# benchmarks in quick mode. Prints the wall time of each stage and the total.
#
# The generated kernels are compiled once for both native trees: the sanitizer
# build links the native build's kernel archive (build/libqfxkernels.a) and
# takes its generated files (build/generated); the library's other code and
# the tests are compiled there again, instrumented. The benchmarks are built in the native tree.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

names=()
times=()
total_start=$(date +%s)
# stage NAME COMMAND...: runs COMMAND and records its wall time under NAME.
stage() {
  local name="$1" start end
  shift
  echo "== $name"
  start=$(date +%s)
  "$@"
  end=$(date +%s)
  names+=("$name")
  times+=($((end - start)))
  echo "== $name: $((end - start)) s"
}
report() {
  local status=$? i
  echo
  echo "stage times (wall clock, $jobs jobs):"
  for i in "${!names[@]}"; do
    printf '  %-22s %5d s\n' "${names[$i]}" "${times[$i]}"
  done
  printf '  %-22s %5d s%s\n' "total" $(($(date +%s) - total_start)) "$([ "$status" = 0 ] || echo ", failed")"
}
trap report EXIT

# Every package any later stage needs is checked, and installed where it is
# missing, before the first build: a package manager that is busy or an
# archive that cannot be reached stops the run here, not after the native work.
stage "dependencies" bash scripts/deps.sh --windows

# The native generator also writes the kernels scheduled for the 32-bit
# target's 8 registers (build/generated-registers-8), which the cross build
# takes: one run of the generator for both.
stage "native build" eval 'cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQFX_BUILD_BENCH=ON \
    -DQFX_ALSO_GENERATE_REGISTERS=8 >/dev/null &&
  cmake --build build -j "$jobs"'
stage "native tests" ctest --test-dir build --output-on-failure -j "$jobs"
stage "installed consumer" bash scripts/install-test.sh

stage "sanitizer build" eval 'cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQFX_SANITIZE=ON \
    -DQFX_HOST_GENERATOR="$PWD/build/qfxgen" -DQFX_PREBUILT_KERNELS="$PWD/build/libqfxkernels.a" \
    -DQFX_PREGENERATED_DIR="$PWD/build/generated" >/dev/null &&
  cmake --build build-asan -j "$jobs"'
stage "sanitizer tests" ctest --test-dir build-asan --output-on-failure -j "$jobs"

if [ -f scripts/build-windows.sh ]; then
  # The native generator and its generated files serve the cross build; the
  # native results are the reference for the Windows ones.
  export QFX_HOST_GENERATOR="$PWD/build/qfxgen" QFX_NATIVE_HASHES="$PWD/build/result_hashes.txt" \
    QFX_PREGENERATED_DIR="$PWD/build/generated-registers-8"
  stage "Windows build" bash scripts/build-windows.sh --no-test
  stage "Windows VM setup" bash scripts/build-windows.sh --machine
  stage "Windows tests" bash scripts/build-windows.sh --test-only
fi

# The benchmarks keep building and running; nothing about timing is checked.
stage "bench (quick)" bash scripts/bench.sh --quick
