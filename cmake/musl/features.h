// What libstdc++'s configuration, made for glibc, asks of the C library's
// <features.h>: __GLIBC_PREREQ, which musl does not define, as no glibc
// version is there.
#include_next <features.h>
#ifndef __GLIBC_PREREQ
#define __GLIBC_PREREQ(major, minor) 0
#endif
