# Checks that a library's code cannot change the floating-point control
# state of the calling thread (x87 control word and environment, MXCSR), at
# load, thread start or end, unload or in any call: no instruction that
# writes it or resets or clears the x87 state (fninit, which the mingw-w64
# runtime's _fpreset runs; core/no_fpreset.c keeps it out of the DLLs), and
# no import of a C runtime function that does (fesetround, _controlfp,
# _fpreset, ...). With READS=ON it also finds the instructions and imports
# that read the control state (stmxcsr, fnstcw, fegetround, ...): the code of
# a library whose C runtime lies outside it (a Linux shared library) reads it
# nowhere either. Names the function each such instruction is in.
#   cmake -DOBJDUMP=<objdump> -DLIB=<library> [-DREADS=ON] -P check_fp_control.cmake
cmake_minimum_required(VERSION 3.18)
include(${CMAKE_CURRENT_LIST_DIR}/disassemble.cmake)

# fnsave/fsave and fnstenv/fstenv change the state too: the first
# reinitialises the x87 unit after storing it, the second masks every
# exception.
set(mnemonics fninit finit fldcw fldenv frstor fxrstor fxrstor64 xrstor xrstor64 xrstors xrstors64 ldmxcsr vldmxcsr
              fnsave fsave fnstenv fstenv fnclex fclex)
set(state_functions _fpreset fpreset _control87 __control87_2 _controlfp _controlfp_s _clearfp _statusfp
                         fesetenv feupdateenv fesetround feclearexcept fesetexceptflag feholdexcept feraiseexcept
                         feenableexcept fedisableexcept _set_controlfp)
if(READS)
  list(APPEND mnemonics stmxcsr vstmxcsr fnstcw fstcw fxsave fxsave64 xsave xsave64 xsaveopt xsaveopt64 xsavec
              xsavec64 xsaves xsaves64)
  list(APPEND state_functions fegetround fegetenv fetestexcept fegetexceptflag fegetexcept)
endif()
string(JOIN "|" alternatives ${mnemonics})
# The disassembly is long (millions of lines): grep keeps the function
# headers and the instructions looked for.
find_program(GREP grep REQUIRED)
execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${LIB}
                COMMAND ${GREP} -E "^[0-9a-f]+ <.*>:$|\t(${alternatives})( |$)"
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
list(GET rc 0 rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${LIB}")
endif()
qfx_lines(lines "${out}")
set(functions 0)
set(found "")
set(fn "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f]+ <(.*)>:$")
    set(fn "${CMAKE_MATCH_1}")
    math(EXPR functions "${functions} + 1")
  elseif(line MATCHES "\t(${alternatives})( |$)")
    string(STRIP "${line}" line)
    list(APPEND found "${fn}: ${line}")
  endif()
endforeach()
if(functions LESS 10)
  message(FATAL_ERROR "${LIB}: only ${functions} functions disassembled")
endif()

# The imports: a DLL's import tables (objdump -p), a shared library's
# undefined dynamic symbols (objdump -T, "*UND*"). Each entry of objdump's
# output that matches the entry pattern gives the name its one group holds.
function(objdump_listing var option)
  execute_process(COMMAND ${OBJDUMP} ${option} ${LIB} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objdump ${option} failed on ${LIB}")
  endif()
  set(${var} "${out}" PARENT_SCOPE)
endfunction()
objdump_listing(listing -p)
if(listing MATCHES "The Import Tables")
  set(entry "\n\t[0-9a-f]+\t +[0-9]+  ([A-Za-z0-9_]+)")
else()
  objdump_listing(listing -T)
  set(entry "\\*UND\\*[^\n]* ([A-Za-z0-9_]+)(@[^\n ]*)?\n")
endif()
string(REGEX MATCHALL "${entry}" entries "${listing}")
set(imports "")
foreach(e IN LISTS entries)
  string(REGEX REPLACE "^${entry}$" "\\1" name "${e}")
  list(APPEND imports "${name}")
endforeach()
list(LENGTH imports import_count)
if(import_count EQUAL 0)
  message(FATAL_ERROR "${LIB}: no imports found (objdump's format not understood)")
endif()
foreach(name IN LISTS state_functions)
  if(name IN_LIST imports)
    list(APPEND found "import of ${name}")
  endif()
endforeach()

if(READS)
  set(what "reads or writes")
else()
  set(what "writes")
endif()
if(found)
  string(REPLACE ";" "\n  " found "${found}")
  message(FATAL_ERROR "${LIB} ${what} the floating-point control state:\n  ${found}")
endif()
message(STATUS "${LIB}: ${functions} functions, ${import_count} imports; none ${what} the floating-point control state")
