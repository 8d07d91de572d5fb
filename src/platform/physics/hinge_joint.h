#pragma once

#include "platform/physics/joint.h"

namespace platform {

// A hinge: the bodies turn relative to each other about the joint's axis only. With limits, this
// body turns within [lowerLimit, upperLimit] degrees (right-handed about the axis) of the pose it
// had when the joint was made.
class HingeJoint : public Joint {
 public:
  float UpperLimit() const { return upperLimit_; }
  void SetLimits(float lowerDegrees, float upperDegrees);
  void SetUseLimits(bool useLimits);
  // The present angle in degrees (0 while the joint is not made).
  float Angle() const;

  template <class F>
  static void Reflect(F& f) {
    f.template Inherit<Joint>();
    f.Field("useLimits", &HingeJoint::useLimits_);
    f.Field("lowerLimit", &HingeJoint::lowerLimit_);
    f.Field("upperLimit", &HingeJoint::upperLimit_);
  }

 protected:
  void Describe(JointDesc& desc) const override;

 private:
  bool useLimits_ = false;
  float lowerLimit_ = -90.0f;
  float upperLimit_ = 90.0f;
};

}  // namespace platform
