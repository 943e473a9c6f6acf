#!/usr/bin/env bash
# Installs what the Windows build and its tests need on Debian 12: the
# mingw-w64 i686 cross compiler, the googletest sources (built for the target)
# and a 32-bit wine to run the tests. Quick when everything is already there.
set -euo pipefail

packages=(g++-mingw-w64-i686 binutils-mingw-w64-i686 mingw-w64-i686-dev googletest cmake ninja-build wine wine32:i386)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then missing+=("$p"); fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
