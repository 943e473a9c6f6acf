# The run-time loading example of the zip's README.txt, as it ships.
#
# The example is the block of lines between a line "---- begin NAME ----" and
# a line "---- end NAME ----" (both at the start of a line); every line of it
# is empty or indented by four spaces, which are not part of the program.
#
#   cmake -DREADME=<README.txt> -DNAME=<file name> -DOUT=<file> -P readme_example.cmake
#       writes the program to OUT (the build does this, then compiles OUT).
#   cmake -DREADME=<README.txt> -DNAME=<file name> -DSOURCE=<compiled copy> -DEXE=<program>
#         -DDLLS=<dll;dll> -DEMULATOR=<wine> -DEXPECT=<regex> -P readme_example.cmake
#       checks that README still holds the program SOURCE was compiled from,
#       puts the DLLs beside EXE and runs it: it must exit with status 0 and
#       print a line matching EXPECT.
cmake_minimum_required(VERSION 3.18)

function(extract_example readme name result)
  if(NOT EXISTS "${readme}")
    message(FATAL_ERROR "${readme} does not exist: scripts/build-windows.sh assembles it")
  endif()
  file(READ "${readme}" text)
  set(begin_mark "\n---- begin ${name} ----\n")
  set(end_mark "\n---- end ${name} ----\n")
  string(FIND "${text}" "${begin_mark}" begin)
  string(FIND "${text}" "${end_mark}" end)
  if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
    message(FATAL_ERROR "${readme} has no block between \"${begin_mark}\" and \"${end_mark}\"")
  endif()
  string(LENGTH "${begin_mark}" skip)
  math(EXPR first "${begin} + ${skip} - 1")
  math(EXPR length "${end} - ${first}")
  # From the newline that ends the begin mark to the one before the end mark.
  string(SUBSTRING "${text}" ${first} ${length} body)
  string(REGEX MATCH "\n( ? ? ?[^ \n][^\n]*)" bad "${body}")
  if(bad)
    message(FATAL_ERROR "a line of ${name} in ${readme} is not indented by four spaces:${bad}")
  endif()
  string(REPLACE "\n    " "\n" body "${body}")
  string(SUBSTRING "${body}" 1 -1 body)
  set(${result} "${body}\n" PARENT_SCOPE)
endfunction()

extract_example("${README}" "${NAME}" program)
if(DEFINED OUT)
  file(WRITE "${OUT}" "${program}")
  return()
endif()

if(NOT EXISTS "${SOURCE}" OR NOT EXISTS "${EXE}")
  message(FATAL_ERROR "${NAME} of ${README} is not compiled: build the target readme_example "
                      "(scripts/build-windows.sh does)")
endif()
file(READ "${SOURCE}" compiled)
if(NOT compiled STREQUAL program)
  message(FATAL_ERROR "${NAME} in ${README} is not the program built from it (${SOURCE}): "
                      "build the target readme_example again (scripts/build-windows.sh does)")
endif()
get_filename_component(exe_dir "${EXE}" DIRECTORY)
file(COPY ${DLLS} DESTINATION "${exe_dir}")
execute_process(COMMAND ${EMULATOR} "${EXE}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NAME} exited with ${rc}")
endif()
if(NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "${NAME} did not print a line matching \"${EXPECT}\"")
endif()
