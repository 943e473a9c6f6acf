#!/usr/bin/env bash
# Rewrites the golden files of tests/golden from what the library computes
# now: graphs.tsv (the generator's fingerprint of every kernel's graph and
# table) and results.tsv (golden_test's hashes of every export's results).
# Only for a commit that changes results on purpose: its message says which
# results change and why. Builds the native tree build/ first.
#
#   bash scripts/golden.sh
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
bash scripts/deps.sh
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build build --target qfx_generate golden_test -j "$jobs"
cp build/generated/graphs.tsv tests/golden/graphs.tsv
QFX_GOLDEN_WRITE="$PWD/tests/golden/results.tsv" build/tests/golden_test --gtest_filter='Golden.Results*'
ctest --test-dir build -R '^golden_test$' --output-on-failure
git status --short tests/golden
echo "golden files rewritten; commit them with a message that says which results changed and why"
