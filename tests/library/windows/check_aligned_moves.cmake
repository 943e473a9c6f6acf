# Checks with the mingw objdump that exports whose code is the aligned path
# of a kernel (the unaligned calls go to another function) move their 16-byte
# vectors with aligned loads and stores: at least one movaps or movapd with a
# memory operand, and no movups, movupd or movdqu with one.
#   cmake -DOBJDUMP=<objdump> -DLIB=<dll> -DFUNCTIONS=<sym>,<sym>,... -P check_aligned_moves.cmake
cmake_minimum_required(VERSION 3.18)
string(REPLACE "," ";" functions "${FUNCTIONS}")
if(NOT functions)
  message(FATAL_ERROR "no functions to check")
endif()
set(failed "")
foreach(fn IN LISTS functions)
  execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn --disassemble=${fn} ${LIB}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objdump failed on ${LIB}")
  endif()
  if(NOT out MATCHES "<${fn}>:")
    message(SEND_ERROR "${fn}: not found in ${LIB}")
    list(APPEND failed ${fn})
    continue()
  endif()
  string(REGEX MATCHALL "\tmova(ps|pd) [^\n]*\\(" aligned "${out}")
  string(REGEX MATCHALL "\tmov(ups|upd|dqu) [^\n]*\\(" unaligned "${out}")
  list(LENGTH aligned n_aligned)
  list(LENGTH unaligned n_unaligned)
  message(STATUS "${fn}: ${n_aligned} aligned and ${n_unaligned} unaligned 16-byte moves with a memory operand")
  if(n_aligned EQUAL 0 OR NOT n_unaligned EQUAL 0)
    list(APPEND failed ${fn})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "aligned paths with unaligned or without aligned 16-byte moves: ${failed}")
endif()
