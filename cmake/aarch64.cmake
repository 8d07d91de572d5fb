# 64-bit ARM (Debian arm64), whose floating point always has fused multiply-add.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(SKATE_DEB_ARCH arm64)
set(SKATE_TRIPLE aarch64-linux-gnu)
set(SKATE_QEMU qemu-aarch64-static)
include("${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake")
