# Cross build for Linux on one of Debian's architectures, named as Debian
# names it in CALCULATORS_ARCH (amd64, arm64, armhf, i386, ppc64el, riscv64,
# s390x), with Debian's cross compiler for it, g++-<triple>, and the C
# library that it brings. The programs and tests run on this machine where
# its processor runs them (amd64 and i386, the latter with Debian's 32-bit
# runtime, libc6-i386 and lib32stdc++6), and under Debian's qemu-user
# elsewhere. A builder without qemu-user passes -DCMAKE_CROSSCOMPILING_EMULATOR=
# and builds all the same: the tests are listed as they run, not as they are
# built.
set(architectures
    # Debian's name, the processor, the triple, and qemu-user's name for it
    amd64 x86_64 x86_64-linux-gnu -
    arm64 aarch64 aarch64-linux-gnu aarch64
    armhf armv7l arm-linux-gnueabihf arm
    i386 i686 i686-linux-gnu -
    ppc64el ppc64le powerpc64le-linux-gnu ppc64le
    riscv64 riscv64 riscv64-linux-gnu riscv64
    s390x s390x s390x-linux-gnu s390x)
list(FIND architectures "${CALCULATORS_ARCH}" at)
math(EXPR remainder "${at} % 4")
if(at LESS 0 OR NOT remainder EQUAL 0)
  message(FATAL_ERROR "CALCULATORS_ARCH is '${CALCULATORS_ARCH}': give one of Debian's names "
                      "that cmake/linux-cross.cmake lists, as -DCALCULATORS_ARCH=armhf, say.")
endif()
math(EXPR at "${at} + 1")
list(SUBLIST architectures ${at} 3 architecture)
list(GET architecture 0 CMAKE_SYSTEM_PROCESSOR)
list(GET architecture 1 triple)
list(GET architecture 2 qemu)
# The compiler's checks of itself are projects of their own, configured anew
# with this file: they are given the architecture too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CALCULATORS_ARCH)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR AND NOT qemu STREQUAL "-")
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-${qemu} -L /usr/${triple})
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
