#pragma once

#include "platform/physics_world/ragdoll_puppet.h"

namespace platform {

// The standard humanoid puppet: 11 capsules of 1 kg, about 1.8 m tall with the feet 4 cm above
// the root (the ground), facing +z with +x to its right, arms hanging. Joints: cone twists at the
// waist (swing 30, twist 20), neck (40, 40), shoulders (80, 45) and hips (50, 20); hinges limited
// to -120..0 degrees at the elbows (about +x: the forearm folds forward) and knees (about -x: the
// shin folds back). Muscles in order: pelvis (the root), spine, head, left upper arm, left
// forearm, right upper arm, right forearm, left thigh, left shin, right thigh, right shin.
RagdollDesc HumanoidRagdollDesc();

}  // namespace platform
