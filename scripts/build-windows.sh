#!/usr/bin/env bash
# Builds the 32-bit Windows DLLs (qfxsynq5-7.0.dll, qfxcore-7.0.dll) with the
# mingw-w64 i686 cross compiler and runs the test suite under wine.
#
#   scripts/build-windows.sh              install what is missing, build, run the tests
#   scripts/build-windows.sh --no-test    build only
#   scripts/build-windows.sh --machine    only make what the tests run in: the virtual
#                                         machine where one is needed (nothing otherwise)
#   scripts/build-windows.sh --test-only  run the tests of an existing build
#   scripts/build-windows.sh -- ARGS      pass ARGS to ctest, e.g. -- -R windows_abi_test
#
# The three steps one after the other (as CI runs them, each timed on its own):
#   --no-test, then --machine, then --test-only; nothing is done twice.
#
# QFX_NATIVE_HASHES=FILE: the result hashes a native build's result_hashes_test
# wrote; the Windows build's results are then compared with them.
#
# Directories (inside the repository, none in git):
#   build-windows/host        native build of the kernel generator (qfxgen only);
#                             not made when QFX_HOST_GENERATOR names an existing one
#   build-windows             the cross build; ctest runs its programs through wine
#   build-windows/dist        what an application needs: bin/ the two DLLs, lib/ the
#                             import libraries of both (qfxsynq5-7.0.lib and
#                             qfxcore-7.0.lib for Microsoft's linker,
#                             libqfxsynq5-7.0.dll.a and libqfxcore-7.0.dll.a for
#                             mingw) and the .def file, include/ qfxsyn.h and
#                             qfxcore.h, README.txt; also zipped as
#                             build-windows/qfxsyn-<version>-win32.zip
#   build-windows/wineprefix  the wine prefix of the tests (WINEPREFIX)
#   build-windows/vm          only where the kernel cannot run 32-bit programs:
#                             the virtual machine the tests run in (windows-vm.sh),
#                             with the Debian packages it was made from (so that
#                             making it again downloads nothing)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QFX_WINDOWS_BUILD_DIR:-$root/build-windows}"
do_build=1
do_machine=1
run_tests=1
ctest_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --no-test) do_machine=0; run_tests=0 ;;
    --machine) do_build=0; run_tests=0 ;;
    --test-only) do_build=0; do_machine=0 ;;
    --) shift; ctest_args=("$@"); break ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
  shift
done
jobs="$(nproc)"

# Where the kernel runs no 32-bit program (so no wine32), the tests run in an
# emulated machine that shares the repository at the same path; wine is then
# installed there only, and the build names the path it has there.
if /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
  vm=""
else
  vm="$build/vm"
  case "$build" in "$root"/*) ;; *) echo "the build directory must lie inside $root" >&2; exit 1 ;; esac
fi

if [ "$do_build" = 1 ]; then
  bash "$root/scripts/deps.sh" --windows

  # ---- the host generator
  if [ -n "${QFX_HOST_GENERATOR:-}" ] && [ -x "$QFX_HOST_GENERATOR" ]; then
    gen="$QFX_HOST_GENERATOR"
  else
    host="$build/host"
    if [ ! -f "$host/CMakeCache.txt" ]; then
      cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQFX_BUILD_TESTS=OFF >/dev/null
    fi
    cmake --build "$host" --target qfxgen -j "$jobs"
    gen="$host/qfxgen"
  fi

  # ---- the cross build
  wine=()
  [ -n "$vm" ] && wine=(-DQFX_WINE=/usr/bin/wine)
  # QFX_PREGENERATED_DIR: a native build's generated files, taken instead of
  # running the generator again (the test command passes them) where the
  # kernels are scheduled for as many registers as the native ones.
  pregen="${QFX_PREGENERATED_DIR:-}"
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_TOOLCHAIN_FILE="$root/cmake/i686-w64-mingw32.cmake" -DQFX_HOST_GENERATOR="$gen" \
          -DQFX_NATIVE_HASHES="${QFX_NATIVE_HASHES:-}" -DQFX_PREGENERATED_DIR="$pregen" "${wine[@]}"
  else
    cmake "$build" -DQFX_HOST_GENERATOR="$gen" -DQFX_NATIVE_HASHES="${QFX_NATIVE_HASHES:-}" \
          -DQFX_PREGENERATED_DIR="$pregen" >/dev/null
  fi
  cmake --build "$build" -j "$jobs"

  # ---- the distribution folder: what an application needs to link the DLL
  # (an import library for Microsoft's linker or for mingw, the .def file, the
  # header) or to load it by name (the two DLLs), with a README; and the same
  # as a zip named with the version, unpacking into a folder of that name
  dist="$build/dist"
  rm -rf "$dist"
  mkdir -p "$dist/bin" "$dist/lib" "$dist/include"
  cp "$build/qfxsynq5-7.0.dll" "$build/qfxcore-7.0.dll" "$dist/bin/"
  # The generated files of the build: its own, or the native build's where it
  # took them (CMakeLists.txt: a target scheduled for other than 16 registers
  # generates its kernels itself).
  generated="$build/generated"
  [ -f "$generated/qfxsyn.def" ] || generated="${pregen:-$generated}"
  cp "$build/qfxsynq5-7.0.lib" "$build/libqfxsynq5-7.0.dll.a" "$generated/qfxsyn.def" \
     "$build/qfxcore-7.0.lib" "$build/libqfxcore-7.0.dll.a" "$dist/lib/"
  cp "$generated/include/qfxsyn.h" "$root/core/qfxcore.h" "$dist/include/"
  cp "$build/dist-README.txt" "$dist/README.txt"
  echo "distribution folder: $dist"
  version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
  name="qfxsyn-$version-win32"
  rm -rf "$build/zip" "$build/$name.zip"
  mkdir -p "$build/zip"
  cp -r "$dist" "$build/zip/$name"
  (cd "$build/zip" && cmake -E tar cf "$build/$name.zip" --format=zip "$name")
  rm -rf "$build/zip"
  # What a user unpacks: exactly these files, the allocator's header and
  # import libraries among them.
  expected="$(printf '%s\n' bin/qfxcore-7.0.dll bin/qfxsynq5-7.0.dll include/qfxcore.h include/qfxsyn.h \
                  lib/libqfxcore-7.0.dll.a lib/libqfxsynq5-7.0.dll.a lib/qfxcore-7.0.lib lib/qfxsyn.def \
                  lib/qfxsynq5-7.0.lib README.txt | sed "s|^|$name/|" | sort)"
  listed="$(cmake -E tar tf "$build/$name.zip" | grep -v '/$' | sort)"
  if [ "$listed" != "$expected" ]; then
    echo "the archive holds other files than expected:" >&2
    diff <(echo "$expected") <(echo "$listed") >&2 || true
    exit 1
  fi
  echo "distribution archive: $build/$name.zip"
  # The run-time loading example of the zip's README.txt, compiled by its
  # own commands in the unpacked zip (tests/library/windows/CMakeLists.txt;
  # the tests readme_run_time_example and readme_run_time_example_cxx run it).
  cmake --build "$build" --target readme_example
fi

# ---- the machine the tests run in
if [ "$do_machine" = 1 ] && [ -n "$vm" ]; then
  echo "this machine cannot run 32-bit x86 programs: the Windows tests run in a virtual machine"
  bash "$root/scripts/windows-vm.sh" prepare "$vm"
fi

[ "$run_tests" = 1 ] || exit 0

# ---- the tests under wine: a script that makes the prefix once, then runs ctest
[ -f "$build/CMakeCache.txt" ] || { echo "no Windows build in $build" >&2; exit 1; }
runner="$build/run-wine-tests.sh"
{
  echo "#!/bin/sh"
  echo "# Written by scripts/build-windows.sh: runs the Windows tests under wine."
  echo "export HOME=\"\${HOME:-/root}\" WINEPREFIX='$build/wineprefix' WINEDEBUG=-all WINEARCH=win32"
  echo "unset DISPLAY WAYLAND_DISPLAY"
  if [ -n "$vm" ]; then
    # In the virtual machine the prefix is kept on the machine's own disk,
    # mounted at the prefix's path: every wine process reads it at start and
    # the shared folder is slow to walk. It stays there for the next run.
    echo "mkdir -p \"\$WINEPREFIX\" /var/lib/qfx-wineprefix &&"
    echo "  mount --bind /var/lib/qfx-wineprefix \"\$WINEPREFIX\" || exit 1"
  fi
  echo "if [ ! -f \"\$WINEPREFIX/.qfx-ready\" ]; then"
  echo "  find \"\$WINEPREFIX\" -mindepth 1 -delete 2>/dev/null"
  echo "  echo \"initialising the wine prefix \$WINEPREFIX\""
  echo "  start=\$(date +%s)"
  # Under heavy load in an emulated machine wineboot can give up on a
  # service; a prefix whose registry was not written is made once more.
  echo "  for try in 1 2; do"
  echo "    WINEDLLOVERRIDES='mscoree,mshtml=' wineboot -i && wineserver -w && [ -s \"\$WINEPREFIX/system.reg\" ] &&"
  echo "      touch \"\$WINEPREFIX/.qfx-ready\" && break"
  echo "    echo \"wineboot failed (try \$try)\"; wineserver -k 2>/dev/null"
  echo "    find \"\$WINEPREFIX\" -mindepth 1 -delete 2>/dev/null"
  echo "  done"
  echo "  [ -f \"\$WINEPREFIX/.qfx-ready\" ] || exit 1"
  echo "  echo \"wine prefix made in \$((\$(date +%s) - start)) s\""
  echo "fi"
  # Through a pipe, so that neither ctest nor wine writes terminal codes
  # (inside the virtual machine the output goes to its serial console).
  echo "start=\$(date +%s)"
  printf '(ctest --test-dir %q --output-on-failure -j %s' "$build" "$jobs"
  for a in "${ctest_args[@]}"; do printf ' %q' "$a"; done
  echo "; echo \$? >\"\$WINEPREFIX.status\") 2>&1 | cat"
  echo "echo \"ctest under wine: \$((\$(date +%s) - start)) s\""
  echo "status=\$(cat \"\$WINEPREFIX.status\")"
  echo "wineserver -k 2>/dev/null"
  if [ -n "$vm" ]; then
    echo "wineserver -w 2>/dev/null"
    echo "umount \"\$WINEPREFIX\" 2>/dev/null || umount -l \"\$WINEPREFIX\""
  fi
  echo "exit \$status"
} >"$runner"

if [ -z "$vm" ]; then
  exec sh "$runner"
fi
[ -f "$vm/.ready" ] || bash "$root/scripts/windows-vm.sh" prepare "$vm"
bash "$root/scripts/windows-vm.sh" run "$vm" "$runner"
