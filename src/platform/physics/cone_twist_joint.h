#pragma once

#include "platform/physics/joint.h"

namespace platform {

// A ball joint with limits, for shoulders, hips and necks: this body twists about the joint's
// axis within ±twistLimit degrees and swings away from it within ±swing1Limit (about the frame's
// z axis) and ±swing2Limit (about its y axis, the secondary axis).
class ConeTwistJoint : public Joint {
 public:
  void SetLimits(float swing1Degrees, float swing2Degrees, float twistDegrees);

  template <class F>
  static void Reflect(F& f) {
    f.template Inherit<Joint>();
    f.Field("swing1Limit", &ConeTwistJoint::swing1Limit_);
    f.Field("swing2Limit", &ConeTwistJoint::swing2Limit_);
    f.Field("twistLimit", &ConeTwistJoint::twistLimit_);
  }

 protected:
  void Describe(JointDesc& desc) const override;

 private:
  float swing1Limit_ = 45.0f;
  float swing2Limit_ = 45.0f;
  float twistLimit_ = 45.0f;
};

}  // namespace platform
