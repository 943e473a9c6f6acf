# Checks that a DLL cannot change the floating-point control state of the
# application's threads, at load, thread start or end, unload or in any
# call: no instruction in its code that writes the x87 control word or
# environment or MXCSR, or resets or clears the x87 state (fninit, which
# the mingw-w64 runtime's _fpreset runs on every new thread), and no import
# of the C runtime's functions that do (_fpreset, _control87, _controlfp,
# ...). Names the function each such instruction is in.
#   cmake -DOBJDUMP=<objdump> -DLIB=<dll> -P check_fp_control.cmake
cmake_minimum_required(VERSION 3.18)
include(${CMAKE_CURRENT_LIST_DIR}/../disassemble.cmake)

# fnsave/fsave and fnstenv/fstenv change the state too: the first
# reinitialises the x87 unit after storing it, the second masks every
# exception.
set(mnemonics fninit finit fldcw fldenv frstor fxrstor fxrstor64 xrstor xrstors ldmxcsr vldmxcsr fnsave fsave
              fnstenv fstenv fnclex fclex)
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

# The imports from the C runtime that change the state.
execute_process(COMMAND ${OBJDUMP} -p ${LIB} OUTPUT_VARIABLE imports RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump -p failed on ${LIB}")
endif()
foreach(name _fpreset fpreset _control87 __control87_2 _controlfp _controlfp_s _clearfp _statusfp fesetenv
             feupdateenv fesetround feclearexcept fesetexceptflag feholdexcept _set_controlfp)
  if(imports MATCHES "\n\t[0-9a-f]+\t +[0-9]+  ${name}\n")
    list(APPEND found "import of ${name}")
  endif()
endforeach()

if(found)
  string(REPLACE ";" "\n  " found "${found}")
  message(FATAL_ERROR "${LIB} can change the floating-point control state:\n  ${found}")
endif()
message(STATUS "${LIB}: ${functions} functions, none writes the floating-point control state")
