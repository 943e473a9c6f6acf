# Reads GCC's assembly output written with -dP (each instruction preceded by
# its RTL as a comment) and gives back the aligned form of every 16-byte SSE
# move that the compiler printed unaligned although it knows the move to be
# aligned: movups -> movaps, movupd -> movapd, movdqu -> movdqa.
#
# Debian's mingw-w64 GCC prints every move of the 16-byte move patterns in its
# unaligned form, whatever the alignment GCC knows (a change of its own to the
# compiler's output templates, made against misaligned 32-byte spills on
# 64-bit Windows). The compiler still knows each operand's alignment: it folds
# aligned loads into arithmetic memory operands, which fault on a misaligned
# address, and the RTL of every move carries its memory operand's alignment
# (" S16 A128]": 16 bytes, 128-bit aligned). Where GCC's own rule for these
# patterns picks the aligned form (no memory operand below the mode's 128-bit
# alignment: an aligned load or store, a register copy), so does this filter;
# every other instruction and every byte of layout stays as printed, because
# the aligned and the unaligned form of each move have the same length.
#
# Only the 16-byte move patterns are touched (mov<mode>_internal of the
# 16-byte vector modes, movti/movtf); a move whose RTL does not give the
# alignment of each of its memory operands stays unaligned. The RTL comments
# are dropped from the output.
#
# At the end, writes "aligned N unaligned M" to the file named by the
# variable stats, if set (awk -v stats=FILE).

/^ #/ {
  if ($0 ~ /^ #\((insn|jump_insn|call_insn|debug_insn|barrier|code_label|note)/) rtl = ""
  rtl = rtl $0
  next
}

/^\t(movups|movupd|movdqu)\t/ {
  n = split($0, field, /[ \t]+/)
  pattern = field[n]
  if (pattern ~ /^\*?mov(v16qi|v8hi|v4si|v2di|v1ti|v8hf|v4sf|v2df|ti|tf)_internal\/[0-9]+$/) {
    name = pattern
    sub(/\/[0-9]+$/, "", name)
    # The instruction's own RTL ends with its pattern's name; its notes
    # (which can name other memory) follow.
    end = index(rtl, " {" name "}")
    if (end > 0 && aligned_body(substr(rtl, 1, end))) {
      if ($0 ~ /^\tmovups/) sub(/^\tmovups/, "\tmovaps")
      else if ($0 ~ /^\tmovupd/) sub(/^\tmovupd/, "\tmovapd")
      else sub(/^\tmovdqu/, "\tmovdqa")
      aligned++
    } else {
      unaligned++
    }
  }
  rtl = ""
  print
  next
}

{ rtl = ""; print }

# True when every memory operand of the body is 16 bytes with a known
# alignment of at least 128 bits (also when there is none: a register copy).
function aligned_body(body,    mems, attrs, rest, a) {
  mems = gsub(/\(mem[\/:]/, "&", body)
  attrs = 0
  rest = body
  while (match(rest, / S16 A[0-9]+\]/)) {
    a = substr(rest, RSTART + 6, RLENGTH - 7) + 0
    if (a < 128) return 0
    attrs++
    rest = substr(rest, RSTART + RLENGTH)
  }
  return mems == attrs
}

END {
  if (stats != "") printf "aligned %d unaligned %d\n", aligned, unaligned > stats
}
