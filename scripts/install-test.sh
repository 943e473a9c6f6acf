#!/usr/bin/env bash
# Installs the native build (build/) into a temporary prefix and builds and
# runs a small C consumer against that copy twice: through the CMake package
# (find_package(qfxsyn)) and through pkg-config (pkg-config --cflags --libs
# qfxsyn).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$root/build" --prefix "$prefix" >/dev/null
libdir="$(dirname "$(find "$prefix" -name 'libqfxsyn.so' | head -n 1)")"

echo "-- consumer through find_package(qfxsyn)"
cmake -S "$root/tests/library/install" -B "$work/cmake-consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake-consumer" >/dev/null || cmake --build "$work/cmake-consumer"
LD_LIBRARY_PATH="$libdir" "$work/cmake-consumer/consumer"

echo "-- consumer through pkg-config"
export PKG_CONFIG_PATH="$libdir/pkgconfig"
[ "$(pkg-config --modversion qfxsyn)" = "7.0.205.570" ] || { echo "pkg-config reports another version"; exit 1; }
# shellcheck disable=SC2046
cc -std=c99 -o "$work/pc-consumer" "$root/tests/library/install/consumer.c" $(pkg-config --cflags --libs qfxsyn) -lm
LD_LIBRARY_PATH="$libdir" "$work/pc-consumer"
