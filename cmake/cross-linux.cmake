# Shared part of the cross toolchain files (which may set SKATE_TARGET_FLAGS for the compiler): a Debian target whose development packages
# scripts/cross-sysroot.sh unpacked into build-sysroot-<deb arch>/ beside the sources, and the
# user-mode emulator that runs its programs (tests, the game binary) on this machine.
# CMake reads a toolchain file again for every compiler check, without the command line's -D
# values, so everything here derives from the file's own location and the including file.
set(CMAKE_SYSTEM_NAME Linux)
get_filename_component(SKATE_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build-sysroot-${SKATE_DEB_ARCH}"
                       ABSOLUTE)

set(CMAKE_C_COMPILER ${SKATE_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${SKATE_TRIPLE}-g++)
set(CMAKE_SYSROOT "${SKATE_SYSROOT}")
set(CMAKE_LIBRARY_ARCHITECTURE ${SKATE_TRIPLE})
set(CMAKE_FIND_ROOT_PATH "${SKATE_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the target's .pc files and prefixes their paths with the sysroot.
set(ENV{PKG_CONFIG_LIBDIR}
    "${SKATE_SYSROOT}/usr/lib/${SKATE_TRIPLE}/pkgconfig:${SKATE_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${SKATE_SYSROOT}")

# g++ 12 misreads the bounds of std::string's inlined copies on 32-bit targets and warns of
# overlapping memcpy calls that cannot happen (a known false positive of -Wrestrict); and on ARM
# it notes, for every map of JSON values, that GCC 7.1 changed how such arguments are passed
# (-Wpsabi), which concerns only code mixed with objects of older compilers.
set(CMAKE_C_FLAGS_INIT "${SKATE_TARGET_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${SKATE_TARGET_FLAGS} -Wno-restrict -Wno-psabi")

set(CMAKE_CROSSCOMPILING_EMULATOR "${SKATE_QEMU};-L;${SKATE_SYSROOT}")
