# Checks that kernels keep the split loads their generated source asks for.
# Where a kernel, called in place on its own output, reads as one 16-byte
# vector two scalars it stored apart, the source loads the low half with
# qfx_ldlo_pd or qfx_ldlo_pi and the high half with _mm_loadh_pd or
# _mm_loadh_pi, so that each 8-byte load can take its bytes from one store of
# the call before. A compiler that joined the two into one 16-byte load would
# leave every such call waiting for its stores to reach the cache. Each split
# load is one movhpd or movhps with a memory operand in the machine code:
# the function must have at least as many as its source has split loads.
#   cmake -DOBJDUMP=<objdump> -DLIB=<library> -DGEN_DIR=<generated folder>
#         -DFUNCTIONS=<file>:<name>,... [-DSYMBOL=<pattern, NAME replaced>] -P check_split_loads.cmake
cmake_minimum_required(VERSION 3.18)
include(${CMAKE_CURRENT_LIST_DIR}/disassemble.cmake)
if(NOT SYMBOL)
  set(SYMBOL "NAME")
endif()
string(REPLACE "," ";" entries "${FUNCTIONS}")
if(NOT entries)
  message(FATAL_ERROR "no functions to check")
endif()
set(failed "")
foreach(entry IN LISTS entries)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 name)
  file(READ "${GEN_DIR}/${file}" source)
  string(FIND "${source}" "QFX_CALL ${name}(" begin)
  if(begin EQUAL -1)
    message(FATAL_ERROR "${name}: not found in ${GEN_DIR}/${file}")
  endif()
  string(SUBSTRING "${source}" ${begin} -1 body)
  string(FIND "${body}" "\n}\n" end)
  string(SUBSTRING "${body}" 0 ${end} body)
  string(REGEX MATCHALL "qfx_ldlo_p[sdi]+\\(src" split "${body}")
  list(LENGTH split n_split)
  if(n_split EQUAL 0)
    message(FATAL_ERROR "${name}: its source has no split load to check")
  endif()

  string(REPLACE "NAME" "${name}" sym "${SYMBOL}")
  qfx_disassemble(out ${OBJDUMP} ${LIB} ${sym})
  if(NOT out)
    list(APPEND failed ${sym})
    continue()
  endif()
  string(REGEX MATCHALL "\tmovhp[sd] +[^\n,]*\\([^\n]*,%xmm" high "${out}")
  list(LENGTH high n_high)
  message(STATUS "${sym}: ${n_split} split loads in the source, ${n_high} high-half loads in the code")
  if(n_high LESS n_split)
    list(APPEND failed ${sym})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "split loads joined into 16-byte loads: ${failed}")
endif()
