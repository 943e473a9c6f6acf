# Cross build for 32-bit x86 Windows with Debian's mingw-w64 i686 toolchain
# (packages g++-mingw-w64-i686, mingw-w64-i686-dev).
#
# The posix threads variant of the compilers is used (i686-w64-mingw32-gcc-posix),
# so std::thread and std::mutex are available to the tests; its runtime
# (libgcc, libstdc++, winpthread) is linked statically into every module, so a
# built DLL or test program needs only system DLLs and qfxcore-7.0.dll.
#
# Stack alignment: Win32 callers keep only 4-byte alignment. The library code
# is compiled to assume that in every function (-mincoming-stack-boundary=2,
# -mpreferred-stack-boundary=2, see qfx_library_code in CMakeLists.txt), so
# GCC realigns exactly the functions that keep a 16-byte vector on the stack.
# tests/library/windows/abi_test.cpp enters every export on stacks off by 4, 8 and 12.
#
# Programs built here run through wine (CMAKE_CROSSCOMPILING_EMULATOR), so
# ctest runs the Windows tests as it runs the native ones.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(QFX_MINGW_TRIPLE i686-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${QFX_MINGW_TRIPLE}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${QFX_MINGW_TRIPLE}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${QFX_MINGW_TRIPLE}-windres REQUIRED)
find_program(QFX_MINGW_OBJDUMP NAMES ${QFX_MINGW_TRIPLE}-objdump REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${QFX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The whole compiler runtime goes into each module; system libraries stay
# import libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(QFX_WINE NAMES wine)
if(QFX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QFX_WINE})
endif()
