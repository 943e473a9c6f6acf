# Checks the import library for Microsoft's linker against the .def file it
# was made from (llvm-readobj lists its short import members):
#  - one code import per exported name@bytes of the .def file, from the DLL
#    the .def file names, with the symbols _name@bytes and __imp__name@bytes
#    (what a caller of the header's stdcall declarations references);
#  - every import of name type "undecorate": the linked program imports
#    `name`, the DLL's plain export, and not the decorated symbol.
# A library that fails is removed, so that the build makes it again.
#   cmake -DREADOBJ=<llvm-readobj> -DLIB=<x.lib> -DDEF=<x.def> -P check_import_library.cmake
cmake_minimum_required(VERSION 3.18)

function(reject message)
  file(REMOVE ${LIB})
  message(FATAL_ERROR "${LIB}: ${message}")
endfunction()

# The .def file: LIBRARY "<dll>", then one name@bytes a line after EXPORTS.
file(STRINGS ${DEF} def_lines)
set(dll "")
set(expected "")
set(in_exports FALSE)
foreach(line IN LISTS def_lines)
  string(STRIP "${line}" line)
  if(line MATCHES "^LIBRARY +\"?([^\"]+)\"?$")
    set(dll "${CMAKE_MATCH_1}")
  elseif(line STREQUAL "EXPORTS")
    set(in_exports TRUE)
  elseif(in_exports AND line MATCHES "^([A-Za-z_][A-Za-z0-9_]*@[0-9]+)$")
    list(APPEND expected "_${CMAKE_MATCH_1}")
  elseif(in_exports AND NOT line STREQUAL "")
    message(FATAL_ERROR "${DEF}: unexpected line '${line}'")
  endif()
endforeach()
if(dll STREQUAL "" OR NOT expected)
  message(FATAL_ERROR "${DEF}: no LIBRARY line or no exports")
endif()

execute_process(COMMAND ${READOBJ} ${LIB} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  reject("llvm-readobj failed")
endif()
string(REPLACE ";" "," out "${out}")
string(REPLACE "\n" ";" lines "${out}")

# One member: File, Format, then for import members Type, Name type and the
# two symbols.
set(file "")
set(import FALSE)
set(symbols "")
set(wrong "")
foreach(line IN LISTS lines)
  if(line MATCHES "^File: (.+)$")
    set(file "${CMAKE_MATCH_1}")
    set(import FALSE)
  elseif(line STREQUAL "Format: COFF-import-file")
    set(import TRUE)
    if(NOT file STREQUAL dll)
      list(APPEND wrong "import from ${file}")
    endif()
  elseif(import AND line MATCHES "^Type: (.+)$" AND NOT CMAKE_MATCH_1 STREQUAL "code")
    list(APPEND wrong "type ${CMAKE_MATCH_1}")
  elseif(import AND line MATCHES "^Name type: (.+)$" AND NOT CMAKE_MATCH_1 STREQUAL "undecorate")
    list(APPEND wrong "name type ${CMAKE_MATCH_1}")
  elseif(import AND line MATCHES "^Symbol: (.+)$")
    list(APPEND symbols "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(wrong)
  list(REMOVE_DUPLICATES wrong)
  reject("imports that would not bind the plain names: ${wrong}")
endif()

set(want ${expected})
foreach(s IN LISTS expected)
  list(APPEND want "__imp_${s}")
endforeach()
set(missing ${want})
list(REMOVE_ITEM missing ${symbols})
set(extra ${symbols})
list(REMOVE_ITEM extra ${want})
list(LENGTH symbols n_symbols)
list(LENGTH want n_want)
if(missing OR extra OR NOT n_symbols EQUAL n_want)
  reject("symbols differ from ${DEF}\n missing: ${missing}\n not in the .def file: ${extra}\n"
         " ${n_symbols} symbols, ${n_want} expected")
endif()
list(LENGTH expected n)
message(STATUS "${n} imports from ${dll}, each binding _name@bytes to the plain name")
