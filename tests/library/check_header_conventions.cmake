# Preprocesses the public headers (qfxsyn.h, qfxcore.h) as each compiler sees
# them, given only the macros that compiler predefines, and checks the calling
# convention of every prototype and of the pointer types declared with
# QFXSYN_CALL and QFXCORE_CALL: stdcall exactly on 32-bit x86 Windows, the
# platform's C convention everywhere else. The views:
#   cl            _WIN32, _M_IX86, _MSC_VER (Microsoft's compiler: no __i386__)
#   mingw, clang  _WIN32, __i386__ (and _M_IX86 for clang's MSVC target)
#   win64         _WIN32, _WIN64, _M_X64 or __x86_64__
#   linux         __i386__ or __x86_64__, no _WIN32
# each as C and as C++ (where the declarations must also be extern "C").
# -undef drops the host compiler's own target macros; a small stand-in for
# <stdint.h> replaces the host's, which tests target macros of its own.
#   cmake -DCC=<gcc or clang> -DINCLUDE_DIRS=<dir;dir> -DEXPORTS=<exports.txt> -DWORK=<dir>
#         -P check_header_conventions.cmake
cmake_minimum_required(VERSION 3.18)

file(STRINGS ${EXPORTS} export_names)
list(LENGTH export_names export_count)
if(export_count LESS 1)
  message(FATAL_ERROR "${EXPORTS}: no exports")
endif()
set(core_names qfxMalloc qfxFree)

file(MAKE_DIRECTORY ${WORK}/stub)
file(WRITE ${WORK}/stub/stdint.h
     "typedef signed char int8_t; typedef unsigned char uint8_t;\n"
     "typedef int int32_t; typedef unsigned int uint32_t;\n")
# Pointer types as an application declares them for GetProcAddress or dlsym.
file(WRITE ${WORK}/probe.c
     "#include \"qfxsyn.h\"\n#include \"qfxcore.h\"\n"
     "typedef QfxStatus (QFXSYN_CALL *probe_kernel_fn)(const Qfx32fc*, Qfx32fc*, int32_t);\n"
     "typedef const QfxLibVersion* (QFXSYN_CALL *probe_version_fn)(void);\n"
     "typedef void* (QFXCORE_CALL *probe_malloc_fn)(int32_t);\n")

set(include_args "")
foreach(dir IN LISTS INCLUDE_DIRS)
  list(APPEND include_args -I${dir})
endforeach()

set(failures "")
# view NAME STDCALL MACROS...: preprocesses the probe as C and as C++ with
# exactly MACROS defined and checks every declaration.
function(view name stdcall)
  set(view_failures "${failures}")
  foreach(lang c c++)
    set(defs "")
    foreach(m IN LISTS ARGN)
      list(APPEND defs -D${m})
    endforeach()
    execute_process(COMMAND ${CC} -E -P -undef -nostdinc -x ${lang} -I${WORK}/stub ${include_args} ${defs}
                            ${WORK}/probe.c
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      string(APPEND view_failures "\n  ${name} (${lang}): the preprocessor failed: ${err}")
      continue()
    endif()
    string(REPLACE "\n" ";" lines "${out}")
    set(found 0)
    set(bad "")
    foreach(line IN LISTS lines)
      set(is_decl FALSE)
      if(line MATCHES "[ *](qfxs[A-Za-z0-9_]+|qfxsynGetLibVersion|qfxMalloc|qfxFree)\\(")
        set(is_decl TRUE)
        set(kind "prototype")
      elseif(line MATCHES "^typedef .*\\(.*\\*probe_[a-z]+_fn\\)")
        set(is_decl TRUE)
        set(kind "pointer type")
      endif()
      if(NOT is_decl)
        continue()
      endif()
      math(EXPR found "${found} + 1")
      string(FIND "${line}" "__stdcall" at)
      if(stdcall AND at LESS 0)
        list(APPEND bad "${kind} without __stdcall: ${line}")
      elseif(NOT stdcall AND NOT at LESS 0)
        list(APPEND bad "${kind} with __stdcall: ${line}")
      endif()
      if(lang STREQUAL "c++" AND kind STREQUAL "prototype" AND NOT line MATCHES "^extern \"C\" ")
        list(APPEND bad "prototype not extern \"C\": ${line}")
      endif()
    endforeach()
    # Every export and both allocator functions, and the three pointer types.
    math(EXPR expected "${export_count} + 2 + 3")
    if(NOT found EQUAL expected)
      list(APPEND bad "${found} declarations, expected ${expected}")
    endif()
    list(LENGTH bad nbad)
    if(nbad GREATER 0)
      list(GET bad 0 first)
      string(APPEND view_failures "\n  ${name} (${lang}): ${nbad} faults, the first: ${first}")
    else()
      message(STATUS "${name} (${lang}): ${found} declarations, stdcall ${stdcall}")
    endif()
  endforeach()
  set(failures "${view_failures}" PARENT_SCOPE)
endfunction()

view("cl, 32-bit x86" TRUE _WIN32=1 _M_IX86=600 _MSC_VER=1939)
view("mingw-w64 gcc, 32-bit x86" TRUE _WIN32=1 __i386__=1 __GNUC__=12 __MINGW32__=1)
view("clang for the MSVC target, 32-bit x86" TRUE _WIN32=1 __i386__=1 _M_IX86=600 _MSC_VER=1939 __clang__=1)
view("cl, 64-bit x86" FALSE _WIN32=1 _WIN64=1 _M_X64=100 _M_AMD64=100 _MSC_VER=1939)
view("mingw-w64 gcc, 64-bit x86" FALSE _WIN32=1 _WIN64=1 __x86_64__=1 __GNUC__=12 __MINGW32__=1 __MINGW64__=1)
view("gcc, 32-bit x86 Linux" FALSE __i386__=1 __linux__=1 __GNUC__=12)
view("gcc, 64-bit x86 Linux" FALSE __x86_64__=1 __linux__=1 __GNUC__=12)

if(failures)
  message(FATAL_ERROR "calling conventions of the public headers:${failures}")
endif()
