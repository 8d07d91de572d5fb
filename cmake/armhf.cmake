# 32-bit ARM with hardware floating point (Debian armhf: ARMv7, VFPv3-D16, no fused multiply-add).
set(CMAKE_SYSTEM_PROCESSOR arm)
set(SKATE_DEB_ARCH armhf)
set(SKATE_TRIPLE arm-linux-gnueabihf)
set(SKATE_QEMU qemu-arm-static)
include("${CMAKE_CURRENT_LIST_DIR}/cross-linux.cmake")
