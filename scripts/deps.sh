#!/usr/bin/env bash
# The Debian packages each part of the project needs, in one place, installed
# through scripts/install-packages.sh (only those missing; it waits for a
# package manager that holds the lock and names what it could not install).
#
#   scripts/deps.sh                   the native build, its tests and benchmarks
#   scripts/deps.sh --windows         and the Windows build and its tests: the
#                                     mingw-w64 i686 cross compiler, googletest's
#                                     sources (built for the target), clang, lld
#                                     and llvm (llvm-dlltool makes the import
#                                     library for Microsoft's linker; clang and
#                                     lld-link link a test program through it),
#                                     and a 32-bit wine, or, where this kernel
#                                     runs no 32-bit x86 program, what makes the
#                                     virtual machine the tests run in instead
#   scripts/deps.sh --vm              that virtual machine's tools alone
#                                     (scripts/windows-vm.sh)
#   scripts/deps.sh --windows-bench   --windows and dpkg-dev (apt-get source unpacks
#                                     the sources of the Windows benchmarks' libraries)
#   scripts/deps.sh --dry-run [...]   installs nothing: says which of those packages
#                                     are missing and what apt-get would install,
#                                     upgrade and remove for them
#
# The options combine. Quick when everything is there: one dpkg query a package.
# Installing can add dpkg's i386 architecture (wine32:i386) and upgrade
# installed packages that the new ones need in newer versions; the installer
# says which it installed and upgraded.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

native=(cmake ninja-build g++ make libmpfr-dev libgmp-dev libgtest-dev googletest libfftw3-dev libbenchmark-dev
        binutils pkg-config)
windows=(g++-mingw-w64-i686 binutils-mingw-w64-i686 mingw-w64-i686-dev googletest clang lld llvm)
vm=(qemu-system-x86 debootstrap e2fsprogs)

packages=()
installer_options=()
want_native=0
chosen=0  # whether an option chose a set; none: the native one
for a in "$@"; do
  case "$a" in
    --dry-run) installer_options=(--dry-run) ;;
    --windows | --windows-bench)
      packages+=("${windows[@]}")
      # wine32 runs only where the kernel runs 32-bit x86 programs; elsewhere
      # the tests run in a virtual machine with a wine of its own.
      if /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
        packages+=(wine wine32:i386)
      else
        packages+=("${vm[@]}")
      fi
      [ "$a" = --windows-bench ] && packages+=(dpkg-dev)
      want_native=1 chosen=1 ;;
    --vm) packages+=("${vm[@]}") chosen=1 ;;
    *) echo "deps.sh: unknown option $a (use --windows, --vm, --windows-bench, --dry-run)" >&2; exit 2 ;;
  esac
done
[ "$chosen" = 1 ] || want_native=1
[ "$want_native" = 1 ] && packages=("${native[@]}" "${packages[@]}")
# Each name once, in the order given.
unique=()
for p in "${packages[@]}"; do
  case " ${unique[*]} " in *" $p "*) ;; *) unique+=("$p") ;; esac
done
exec bash "$root/scripts/install-packages.sh" "${installer_options[@]}" "${unique[@]}"
