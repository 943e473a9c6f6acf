#!/usr/bin/env bash
# Builds what the Windows benchmarks link, for i686-w64-mingw32, from
# Debian's own source packages (apt-get source), once: later runs find the
# builds and do nothing.
#
#   fftw-avx    FFTW 3.3.10 (double and float), SSE2 and AVX code, the planner
#               picking what this CPU runs (as Debian's native build does)
#   fftw-sse2   the same sources with SSE2 code only; its exported names are
#               renamed fftw_sse2_* and fftwf_sse2_* (objcopy), so that one
#               benchmark program links both builds
#   benchmark   Google Benchmark, static
#
# Both FFTW builds are static, configured as FFTW's own Windows builds are:
# no alloca (mingw's does not align), FFTW's aligned allocator,
# -mincoming-stack-boundary=2 (a Win32 caller keeps only 4-byte stack
# alignment) and no tuning for the build machine (--enable-portable-binary).
#
# Where the machine has no deb-src entry, one is written to
# /etc/apt/sources.list.d/qfx-deb-src.sources for the same Debian archive and
# suites as its deb entries.
#
#   scripts/windows-bench-deps.sh DIR     DIR: where the sources and builds go
#                                         (default build-windows/bench-deps)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${1:-$root/build-windows/bench-deps}"
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 6 ] && jobs=6
host=i686-w64-mingw32
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

ready() { [ -f "$dir/fftw-avx/.done" ] && [ -f "$dir/fftw-sse2/.done" ] && [ -f "$dir/benchmark/.done" ]; }
ready && exit 0

# The cross compiler, and dpkg-dev: apt-get source unpacks with dpkg-source.
bash "$root/scripts/deps.sh" --windows-bench

# ---- a deb-src entry for the machine's Debian archive, only if none exists
has_deb_src() {
  grep -Eqs '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources
}
if ! has_deb_src; then
  entry=$(mktemp)
  # deb822 stanzas of the Debian archive: the same URIs, suites, components
  # and keys, as source entries.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb/ && /(^|\n)URIs:[^\n]*\/debian/ {
           sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f" >>"$entry"
  done
  # One-line entries of /etc/apt/sources.list.
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb\([[:space:]]\+.*\/debian.*\)$/deb-src\1/p' /etc/apt/sources.list >>"$entry"
  fi
  if [ ! -s "$entry" ]; then
    echo "windows-bench-deps.sh: no Debian deb entry in /etc/apt to derive a deb-src entry from" >&2
    exit 1
  fi
  echo "writing /etc/apt/sources.list.d/qfx-deb-src.sources"
  $sudo install -m 644 "$entry" /etc/apt/sources.list.d/qfx-deb-src.sources
  rm -f "$entry"
  bash "$root/scripts/install-packages.sh" --update
fi

# ---- the sources: Debian's, patches applied (dpkg-source)
src="$dir/src"
mkdir -p "$src"
fetch() {  # fetch PACKAGE: the unpacked source tree's path
  local tree
  tree=$(find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | sort | tail -n 1)
  if [ -z "$tree" ]; then
    (cd "$src" && apt-get source -q "$1" >&2) ||
      { echo "windows-bench-deps.sh: apt-get source $1 failed" >&2; exit 1; }
    tree=$(find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | sort | tail -n 1)
  fi
  [ -n "$tree" ] || { echo "windows-bench-deps.sh: no source tree of $1 in $src" >&2; exit 1; }
  echo "$tree"
}

# ---- FFTW: one build tree per variant and precision, installed into its prefix
fftw_src=$(fetch fftw3)
build_fftw() {  # build_fftw VARIANT PRECISION-FLAG CONFIGURE-FLAGS...
  local variant=$1 precision=$2
  shift 2
  local b="$dir/build/fftw-$variant${precision:+-float}"
  local prefix="$dir/fftw-$variant"
  [ -f "$b/.installed" ] && return 0
  rm -rf "$b"
  mkdir -p "$b"
  echo "== FFTW ($variant${precision:+, float}): configure and build in $b"
  (cd "$b" && "$fftw_src/configure" --host=$host --prefix="$prefix" --enable-static --disable-shared \
     --disable-fortran --disable-doc --disable-alloca --with-our-malloc --with-incoming-stack-boundary=2 \
     --enable-portable-binary ${precision} "$@" >configure.log 2>&1) ||
    { tail -n 30 "$b/configure.log" >&2; exit 1; }
  (cd "$b" && make -j "$jobs" >make.log 2>&1 && make install >>make.log 2>&1) ||
    { tail -n 30 "$b/make.log" >&2; exit 1; }
  touch "$b/.installed"
}
for variant in avx sse2; do
  [ -f "$dir/fftw-$variant/.done" ] && continue
  flags=(--enable-sse2)
  [ "$variant" = avx ] && flags+=(--enable-avx)
  build_fftw "$variant" "" "${flags[@]}"
  build_fftw "$variant" --enable-float "${flags[@]}"
  if [ "$variant" = sse2 ]; then
    # Every name the archives define (i686 C names carry a leading
    # underscore) gets the build's own prefix: fftw_x -> fftw_sse2_x.
    for lib in libfftw3 libfftw3f; do
      a="$dir/fftw-sse2/lib/$lib.a"
      map="$dir/build/$lib-sse2.map"
      $host-nm -g --defined-only "$a" | awk 'NF == 3 { print $3 }' | sort -u |
        sed -n 's/^_\(fftwf\?\)_\(.*\)$/_\1_\2 _\1_sse2_\2/p' >"$map"
      others=$($host-nm -g --defined-only "$a" | awk 'NF == 3 { print $3 }' | grep -v '^_fftwf\?_' || true)
      [ -z "$others" ] || { echo "windows-bench-deps.sh: $lib.a defines names outside fftw_*: $others" >&2; exit 1; }
      $host-objcopy --redefine-syms="$map" "$a" "$dir/fftw-sse2/lib/${lib}_sse2.a"
    done
  fi
  touch "$dir/fftw-$variant/.done"
done

# ---- Google Benchmark, static, for the cross compiler
if [ ! -f "$dir/benchmark/.done" ]; then
  gb_src=$(fetch benchmark)
  b="$dir/build/benchmark"
  log="$dir/build/benchmark.log"
  rm -rf "$b"
  mkdir -p "$dir/build"
  echo "== Google Benchmark: build in $b"
  # Debian's sources take their version from the command line (debian/rules).
  cmake -S "$gb_src" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGIT_VERSION="${gb_src##*/benchmark-}" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/i686-w64-mingw32.cmake" -DCMAKE_INSTALL_PREFIX="$dir/benchmark" \
        -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF \
        -DBENCHMARK_ENABLE_LTO=OFF -DBENCHMARK_ENABLE_INSTALL=ON -DBUILD_SHARED_LIBS=OFF >"$log" 2>&1 ||
    { tail -n 30 "$log" >&2; exit 1; }
  (cmake --build "$b" -j "$jobs" && cmake --install "$b") >>"$log" 2>&1 || { tail -n 30 "$log" >&2; exit 1; }
  touch "$dir/benchmark/.done"
fi
echo "Windows benchmark dependencies in $dir"
