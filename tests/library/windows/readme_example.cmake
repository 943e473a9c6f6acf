# The run-time loading example of the README.txt that ships, built and run as
# the text tells a user to: in the folder the zip unpacks into.
#
# The program is the block of lines between a line "---- begin NAME ----" and
# a line "---- end NAME ----" (both at the start of a line); every line of it
# is empty or indented by four spaces, which are not part of the program. Its
# commands are the indented lines of README.txt whose first word is COMPILER
# and one of whose words is NAME.
#
#   cmake -DZIP=<the zip> -DNAME=<file name> -DCOMPILER=<word> -DCOMPILER_PATH=<compiler>
#         -DDIR=<scratch folder> -DSTAMP=<file> -P readme_example.cmake
#       for each such command: unpacks ZIP into a fresh folder DIR/<n>, writes
#       the program there as NAME (beside README.txt) and runs the command in
#       the folder the zip unpacks into, as printed but for its first word,
#       which names COMPILER_PATH (the cross build's compiler of that name).
#       STAMP records the zip it unpacked and the programs the commands wrote.
#       The build does this (target readme_example), where the compilers are.
#   cmake -DZIP=<the zip> -DSTAMP=<file> -DEMULATOR=<wine> -DEXPECT=<regex> -P readme_example.cmake
#       checks that STAMP was made from ZIP as it is, then runs each program
#       STAMP names under EMULATOR from the unpacked folder, with no WINEPATH:
#       it must exit with status 0 and print a line matching EXPECT.
cmake_minimum_required(VERSION 3.18)

function(extract_example readme name result)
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

# The indented lines of README whose first word is COMPILER and which name
# NAME, each stripped of its indentation; read line by line, not as a CMake
# list, so that a semicolon or bracket in the text splits nothing.
function(find_commands readme compiler name result)
  file(READ "${readme}" text)
  set(found "")
  set(count 0)
  while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" newline)
    if(newline EQUAL -1)
      set(line "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${newline} line)
      math(EXPR next "${newline} + 1")
      string(SUBSTRING "${text}" ${next} -1 text)
    endif()
    string(REGEX MATCH "^ +" indent "${line}")
    if(NOT indent)
      continue()
    endif()
    string(STRIP "${line}" line)
    string(FIND "${line}" "${compiler} " start)
    if(NOT start EQUAL 0)
      continue()
    endif()
    separate_arguments(words UNIX_COMMAND "${line}")
    if(name IN_LIST words)
      math(EXPR count "${count} + 1")
      set(command_${count} "${line}" PARENT_SCOPE)
    endif()
  endwhile()
  set(${result} ${count} PARENT_SCOPE)
endfunction()

# Unpacks ZIP into DEST (made afresh); the zip holds one folder, named as the
# zip, whose path is returned.
function(unpack zip dest result)
  file(REMOVE_RECURSE "${dest}")
  file(MAKE_DIRECTORY "${dest}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${zip}" WORKING_DIRECTORY "${dest}" RESULT_VARIABLE rc)
  get_filename_component(folder "${zip}" NAME_WLE)
  if(NOT rc EQUAL 0 OR NOT IS_DIRECTORY "${dest}/${folder}")
    message(FATAL_ERROR "${zip} did not unpack into a folder ${folder}")
  endif()
  set(${result} "${dest}/${folder}" PARENT_SCOPE)
endfunction()

if(NOT EXISTS "${ZIP}")
  message(FATAL_ERROR "${ZIP} does not exist: scripts/build-windows.sh makes it")
endif()

if(DEFINED COMPILER)
  file(REMOVE "${STAMP}")
  file(REMOVE_RECURSE "${DIR}")
  unpack("${ZIP}" "${DIR}/1" folder)
  set(readme "${folder}/README.txt")
  extract_example("${readme}" "${NAME}" program)
  find_commands("${readme}" "${COMPILER}" "${NAME}" count)
  if(count EQUAL 0)
    message(FATAL_ERROR "${readme} prints no indented command line that starts with ${COMPILER} "
                        "and names ${NAME}")
  endif()
  file(SHA256 "${ZIP}" hash)
  set(stamp "set(BUILT_ZIP_SHA256 ${hash})\nset(BUILT_COUNT ${count})\n")
  foreach(n RANGE 1 ${count})
    set(command "${command_${n}}")
    separate_arguments(words UNIX_COMMAND "${command}")
    # The text says the program compiles cleanly: only a command that makes
    # every warning an error shows that.
    if(NOT "-Werror" IN_LIST words)
      message(FATAL_ERROR "the command in ${readme} compiles ${NAME} without -Werror: ${command}")
    endif()
    # The program the command writes: its -o path, gcc's a.exe without one.
    set(exe a.exe)
    set(after_o OFF)
    foreach(word IN LISTS words)
      if(after_o)
        set(exe "${word}")
        set(after_o OFF)
      elseif(word STREQUAL "-o")
        set(after_o ON)
      elseif(word MATCHES "^-o(.+)")
        set(exe "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    if(n GREATER 1)
      unpack("${ZIP}" "${DIR}/${n}" folder)
    endif()
    file(WRITE "${folder}/${NAME}" "${program}")
    list(POP_FRONT words)
    message("in ${folder}: ${command}")
    execute_process(COMMAND "${COMPILER_PATH}" ${words} WORKING_DIRECTORY "${folder}" RESULT_VARIABLE rc
                    OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "the command of ${readme} failed (${rc}):\n${command}\n${out}")
    endif()
    if(NOT EXISTS "${folder}/${exe}" OR IS_DIRECTORY "${folder}/${exe}")
      message(FATAL_ERROR "the command of ${readme} wrote no ${exe}:\n${command}")
    endif()
    string(APPEND stamp "set(BUILT_FOLDER_${n} [==[${folder}]==])\nset(BUILT_EXE_${n} [==[${exe}]==])\n"
                        "set(BUILT_COMMAND_${n} [==[${command}]==])\n")
  endforeach()
  file(WRITE "${STAMP}" "${stamp}")
  return()
endif()

if(NOT EXISTS "${STAMP}")
  message(FATAL_ERROR "the example of ${ZIP} is not compiled: build the target readme_example "
                      "(scripts/build-windows.sh does)")
endif()
include("${STAMP}")
file(SHA256 "${ZIP}" hash)
if(NOT hash STREQUAL BUILT_ZIP_SHA256)
  message(FATAL_ERROR "${ZIP} is not the zip the example was compiled from: build the target "
                      "readme_example again (scripts/build-windows.sh does)")
endif()
# Only the folder of the program (and the standard search order) may supply
# the DLLs.
unset(ENV{WINEPATH})
foreach(n RANGE 1 ${BUILT_COUNT})
  message("in ${BUILT_FOLDER_${n}}: ${BUILT_COMMAND_${n}}\nthen: ${EMULATOR} ${BUILT_EXE_${n}}")
  execute_process(COMMAND ${EMULATOR} "${BUILT_EXE_${n}}" WORKING_DIRECTORY "${BUILT_FOLDER_${n}}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${BUILT_EXE_${n}} exited with ${rc}")
  endif()
  if(NOT out MATCHES "${EXPECT}")
    message(FATAL_ERROR "${BUILT_EXE_${n}} did not print a line matching \"${EXPECT}\"")
  endif()
endforeach()
