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
# checked too. Then README.md's example program, app.c, is built with the
# pkg-config command README.md prints, DIR replaced by the prefix, and run
# the same way: it must print the transform README.md says.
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

echo "-- README.md's example, built with its pkg-config command"
# The program: the first C block after the heading "## Using it". The
# command: README.md's `cc app.c $(pkg-config ...) -Wl,-rpath,DIR/lib`.
readme="$root/README.md"
app="$work/readme"
mkdir -p "$app"
awk '/^## Using it$/ { in_section = 1; next }
     in_section && /^```c$/ { in_code = 1; next }
     in_code && /^```$/ { exit }
     in_code { print }' "$readme" >"$app/app.c"
[ -s "$app/app.c" ] || { echo "README.md has no C block under \"## Using it\""; exit 1; }
command="$(grep -o '`cc app.c $(pkg-config --cflags --libs qfxsyn) -Wl,-rpath,DIR/lib`' "$readme" | head -n 1 | tr -d '`')"
[ -n "$command" ] || { echo "README.md prints no 'cc app.c \$(pkg-config ...) -Wl,-rpath,DIR/lib' command"; exit 1; }
[ "$libdir" = "$prefix/lib" ] || { echo "the libraries are installed in $libdir, not DIR/lib as README.md says"; exit 1; }
echo "$command (DIR=$prefix)"
(cd "$app" && sh -c "${command//DIR/$prefix}")
out="$(run "$app/a.out")"
printf '%s\n' "$out"
expected='^X\[0\] = 0\.5[+-]0i
X\[1\] = 1[+-]0i
X\[2\] = -?0[+-]0i
X\[3\] = -?0[+-]0i$'
[[ "$out" =~ $expected ]] || { echo "README.md's example printed other values than 0.5, 1, 0, 0"; exit 1; }
