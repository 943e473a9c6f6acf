# qfx_disassemble(<var> <objdump> <library> <symbol>): sets <var> to the
# disassembly of one function of a library, or, with an error reported (the
# script goes on and fails at its end), to "" if the library has no such
# function; stops the script if objdump fails.
function(qfx_disassemble var objdump lib sym)
  execute_process(COMMAND ${objdump} -d --no-show-raw-insn --disassemble=${sym} ${lib}
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objdump failed on ${lib}")
  endif()
  if(NOT out MATCHES "<${sym}>:")
    message(SEND_ERROR "${sym}: not found in ${lib}")
    set(out "")
  endif()
  set(${var} "${out}" PARENT_SCOPE)
endfunction()

# qfx_lines(<var> <text>): sets <var> to the lines of objdump's output as a
# CMake list. Semicolons and square brackets would split or group list
# elements: they are read as commas and as < and >.
function(qfx_lines var text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "<" text "${text}")
  string(REPLACE "]" ">" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
