#!/usr/bin/env bash
# Installs what the Windows build and its tests need on Debian 12: the
# mingw-w64 i686 cross compiler, the googletest sources (built for the target),
# clang, lld and llvm (llvm-dlltool makes the import library for Microsoft's
# linker; clang and lld-link build the test program linked through it) and a
# 32-bit wine to run the tests. Quick when everything is already there.
#
# On a machine whose kernel cannot run 32-bit x86 programs, wine32 cannot
# start; scripts/build-windows.sh then runs the tests in a virtual machine
# (scripts/windows-vm.sh) that has its own wine, and this script installs
# qemu and debootstrap instead of wine.
set -euo pipefail

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

install() {
  local missing=()
  for p in "$@"; do
    if ! dpkg -s "$p" >/dev/null 2>&1; then missing+=("$p"); fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  case " $* " in
    *:i386\ *)
      if ! dpkg --print-foreign-architectures | grep -qx i386; then
        $sudo dpkg --add-architecture i386
      fi ;;
  esac
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

if /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
  install g++-mingw-w64-i686 binutils-mingw-w64-i686 mingw-w64-i686-dev googletest cmake ninja-build \
          clang lld llvm wine wine32:i386
else
  install g++-mingw-w64-i686 binutils-mingw-w64-i686 mingw-w64-i686-dev googletest cmake ninja-build \
          clang lld llvm qemu-system-x86 debootstrap e2fsprogs
fi
