#!/usr/bin/env bash
# Installs the Debian packages the native build, tests and benchmarks need,
# only those that are missing.
set -euo pipefail
packages=(cmake ninja-build g++ make libmpfr-dev libgmp-dev libgtest-dev googletest libfftw3-dev libbenchmark-dev
          binutils pkg-config)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
