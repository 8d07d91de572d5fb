# armhf for cores with VFPv4 and NEON, which have fused multiply-add instructions (most phones).
set(SKATE_TARGET_FLAGS "-mfpu=neon-vfpv4")
include("${CMAKE_CURRENT_LIST_DIR}/armhf.cmake")
