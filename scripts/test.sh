#!/usr/bin/env bash
# Runs every test: the native build, the same tests built with AddressSanitizer
# and UndefinedBehaviorSanitizer, and the Windows DLL's tests under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
bash scripts/deps.sh

echo "== native build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build and tests"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQFX_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -j "$jobs"

if [ -f scripts/build-windows.sh ]; then
  echo "== Windows DLL under wine"
  # The native generator serves the cross build; the native results are the
  # reference for the Windows ones.
  QFX_HOST_GENERATOR="$PWD/build/qfxgen" QFX_NATIVE_HASHES="$PWD/build/result_hashes.txt" \
    bash scripts/build-windows.sh
fi

# The benchmarks keep building and running; nothing about timing is checked.
echo "== benchmarks, quick mode"
bash scripts/bench.sh --quick
