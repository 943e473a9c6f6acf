# Checks the dynamic section of shipped shared libraries: a library may name
# only $ORIGIN-relative directories in its RUNPATH or RPATH. An absolute
# directory (the build machine's) or an empty entry (which the loader reads
# as the current directory) would let the library load its allocator from
# wherever the program runs, or fail to find the one beside it.
#   cmake -DREADELF=<readelf> -DLIBS=<lib1;lib2;...> [-DNEED_ORIGIN=<lib1;...>] -P check_runpath.cmake
# NEED_ORIGIN: libraries that must carry $ORIGIN (those that load a library of
# their own from beside themselves).
cmake_minimum_required(VERSION 3.18)

set(failures "")
foreach(lib IN LISTS LIBS)
  if(NOT EXISTS "${lib}")
    string(APPEND failures "\n  ${lib}: missing")
    continue()
  endif()
  execute_process(COMMAND ${READELF} -d "${lib}" OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    string(APPEND failures "\n  ${lib}: readelf failed")
    continue()
  endif()
  set(has_origin FALSE)
  string(REGEX MATCHALL "\\((RUNPATH|RPATH)\\)[^\n]*\\[[^\n]*\\]" tags "${out}")
  foreach(tag IN LISTS tags)
    string(REGEX REPLACE "^.*\\[(.*)\\]$" "\\1" path "${tag}")
    # foreach keeps the empty entries of a leading, trailing or doubled colon.
    string(REPLACE ":" ";" entries "${path}")
    foreach(entry IN LISTS entries)
      if(entry STREQUAL "")
        string(APPEND failures "\n  ${lib}: empty entry in [${path}] (the current directory)")
      elseif(entry MATCHES "^\\$ORIGIN(/|$)" OR entry MATCHES "^\\$\\{ORIGIN\\}(/|$)")
        set(has_origin TRUE)
      else()
        string(APPEND failures "\n  ${lib}: entry '${entry}' in [${path}] is not below $ORIGIN")
      endif()
    endforeach()
  endforeach()
  if("${lib}" IN_LIST NEED_ORIGIN AND NOT has_origin)
    string(APPEND failures "\n  ${lib}: no $ORIGIN entry: it cannot find the library beside it")
  endif()
  if(NOT tags)
    set(tags "no search path")
  endif()
  message(STATUS "${lib}: ${tags}")
endforeach()
if(failures)
  message(FATAL_ERROR "library search paths:${failures}")
endif()
