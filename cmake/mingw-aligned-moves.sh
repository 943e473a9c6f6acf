#!/usr/bin/env bash
# Compiler launcher of the library code in the 32-bit Windows build, for a
# mingw-w64 GCC that prints aligned SSE moves in their unaligned form (see
# mingw-aligned-moves.awk):
#
#   mingw-aligned-moves.sh COMPILER ARGS... -o OBJECT -c SOURCE
#
# compiles SOURCE to assembly with each instruction's RTL (-dP, which changes
# no code), gives the 16-byte moves GCC knows to be aligned their aligned
# form, and assembles the result into OBJECT. The object is the one the
# compiler writes itself except for those opcodes (one byte each). Dependency
# options (-MD -MT -MF) work as in a direct compile. A command that does not
# compile one source to an object runs unchanged.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
compiler="$1"
shift

all=("$@")
args=()
out=""
compile=0
sources=0
while [ $# -gt 0 ]; do
  case "$1" in
    -o) out="${2:-}"; shift 2 || break; continue ;;
    -c) compile=1 ;;
    -S | -E | -x) compile=0 ;;
    *.c | *.cc | *.cpp | *.cxx) sources=$((sources + 1)); args+=("$1") ;;
    *) args+=("$1") ;;
  esac
  shift
done
if [ "$compile" != 1 ] || [ "$sources" != 1 ] || [ -z "$out" ]; then
  exec "$compiler" "${all[@]}"
fi

asm="$out.rtl.s"
fixed="$out.aligned.s"
trap 'rm -f "$asm" "$fixed"' EXIT
"$compiler" "${args[@]}" -S -dP -o "$asm"
awk -f "$here/mingw-aligned-moves.awk" "$asm" >"$fixed"
"$compiler" -c -x assembler "$fixed" -o "$out"
