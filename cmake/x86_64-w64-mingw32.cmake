# Cross build for 64-bit Windows with Debian's g++-mingw-w64-x86-64, in the
# posix thread model, which GoogleTest's threads need. The programs are
# <calculator>.exe, linked statically (the C++ runtime, libgcc and libssp
# with them), so that they import nothing but Windows' own DLLs. The tests
# built here run on this machine under Wine (Debian's wine), with its prefix
# in the build tree, WINEPREFIX=<build>/wine, made by the build
# (cmake/Windows.cmake); a builder without Wine passes
# -DCMAKE_CROSSCOMPILING_EMULATOR=
# and builds all the same.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The emulator is cmake/Windows.cmake's wine-bin/wine, Wine with the build's
# prefix.
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(CALCULATORS_WINE wine)
  if(CALCULATORS_WINE)
    set(CALCULATORS_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-bin/wine)
  endif()
endif()
