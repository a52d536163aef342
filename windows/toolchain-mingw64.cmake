# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix threads:
# std::thread and friends work).  Everything is linked statically, so that
# the programs need no DLL beside them.
#
#   cmake -S . -B build-windows --toolchain windows/toolchain-mingw64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LINGLS_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${LINGLS_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LINGLS_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${LINGLS_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW tree only (and from the folders
# the project names itself); programs of the build machine stay usable.
set(CMAKE_FIND_ROOT_PATH /usr/${LINGLS_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")

# Test programs run under Wine, with ASLR off (Wine's process start fails
# now and then without).
find_program(LINGLS_WINE wine)
if(LINGLS_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR setarch x86_64 -R ${LINGLS_WINE})
endif()
