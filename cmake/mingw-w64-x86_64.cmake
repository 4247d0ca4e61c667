# Cross-building the Windows console programs on Debian with mingw-w64 (make windows):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The programs are linked statically, so they need no DLL beyond those Windows itself has.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUILL_MINGW_TRIPLET x86_64-w64-mingw32)
# The posix threading flavour of the compiler, which has the full C++ thread support library.
find_program(CMAKE_C_COMPILER NAMES ${QUILL_MINGW_TRIPLET}-gcc-posix ${QUILL_MINGW_TRIPLET}-gcc
             REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${QUILL_MINGW_TRIPLET}-g++-posix ${QUILL_MINGW_TRIPLET}-g++
             REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${QUILL_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUILL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# The programs for users go without their symbols, at a third of the size.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
# This compiler's -Wrestrict reports a string concatenation of its own library inlined at -O2
# or above as an overlapping copy, where there is none.
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")

# Test programs run under Wine, headless and in a Wine folder of the build's own, made on the
# first run; Wine's .NET and browser installers are not wanted there.
find_program(QUILL_WINE NAMES wine wine64)
if(QUILL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      env WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEDEBUG=-all
      "WINEDLLOVERRIDES=mscoree,mshtml=" ${QUILL_WINE})
endif()
