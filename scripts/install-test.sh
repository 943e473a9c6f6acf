#!/usr/bin/env bash
# Installs the native build (build/) into a temporary prefix and builds and
# runs a small C consumer against that copy twice: through the CMake package
# (find_package(qfxsyn), linking qfxsyn::qfxsyn alone, which must bring the
# allocator the consumer calls) and through pkg-config (pkg-config --cflags
# --libs qfxsyn, linked with the prefix's library directory as its run path,
# as README.md says). Both run as a user's program runs: without
# LD_LIBRARY_PATH, from a working directory that holds a stray
# libqfxcore.so.7, which must not be loaded (the library finds its allocator
# beside itself and nowhere else). The installed libraries' search paths are
# checked too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$root/build" --prefix "$prefix" >/dev/null
libdir="$(dirname "$(find "$prefix" -name 'libqfxsyn.so' | head -n 1)")"
for h in qfxsyn.h qfxcore.h; do
  [ -f "$prefix/include/$h" ] || { echo "include/$h is not installed"; exit 1; }
done

echo "-- search paths of the installed libraries"
cmake -DREADELF=readelf "-DLIBS=$libdir/libqfxsyn.so.7;$libdir/libqfxcore.so.7" \
      "-DNEED_ORIGIN=$libdir/libqfxsyn.so.7" -P "$root/tests/library/check_runpath.cmake"

# A stray allocator in the working directory: loaded, it says so and ends
# the program.
cwd="$work/cwd"
mkdir -p "$cwd"
cat >"$work/stray.c" <<'STRAY'
#include <stdio.h>
#include <unistd.h>
__attribute__((constructor)) static void stray(void) {
  fputs("a stray libqfxcore.so.7 from the working directory was loaded\n", stderr);
  _exit(3);
}
STRAY
cc -shared -fPIC -o "$cwd/libqfxcore.so.7" "$work/stray.c"
run() { (cd "$cwd" && env -u LD_LIBRARY_PATH "$@"); }

echo "-- consumer through find_package(qfxsyn)"
cmake -S "$root/tests/library/install" -B "$work/cmake-consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake-consumer" >/dev/null || cmake --build "$work/cmake-consumer"
run "$work/cmake-consumer/consumer"

echo "-- consumer through pkg-config"
export PKG_CONFIG_PATH="$libdir/pkgconfig"
[ "$(pkg-config --modversion qfxsyn)" = "7.0.205.570" ] || { echo "pkg-config reports another version"; exit 1; }
# shellcheck disable=SC2046
cc -std=c99 -o "$work/pc-consumer" "$root/tests/library/install/consumer.c" $(pkg-config --cflags --libs qfxsyn) \
   -Wl,-rpath,"$libdir" -lm
run "$work/pc-consumer"
