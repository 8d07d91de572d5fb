#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "camera/camera_info.h"
#include "core/utils/vector_axis.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/render/camera.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

// The level's camera rig, on the object that carries the level camera. It follows a target
// from an offset and keeps a fixed angle or turns to a look target. Named setups (CameraInfo)
// say where it sits and how fast it follows; switching to one blends offset and angle to the
// setup's values over game time. After all frame updates the rig moves toward its goal
// position at the follow speed per game second and turns toward its goal rotation at the look
// speed per real second, so in slow motion the view still turns at full speed.
class CameraController : public platform::Component {
 public:
  using Callback = std::function<void()>;

  // The camera that touch rays are cast from.
  platform::Camera* CurrentCamera() const { return currentCamera.Get(); }
  // The setup in force; an empty setup (no Type) before the first switch.
  const CameraInfo& CurrentCameraInfo() const;

  platform::Transform* CurrentTarget() const { return currentTarget.Get(); }
  // Also takes the camera's present offset from the new target, so the camera does not jump.
  void SetCurrentTarget(platform::Transform* target);
  platform::Transform* CurrentLookTarget() const { return currentLookTarget.Get(); }
  void SetCurrentLookTarget(platform::Transform* target) { currentLookTarget = target; }
  // Euler degrees added to the blended angle.
  void SetAdditionalRotationOffset(platform::Vector3 value) { additionalRotationOffset = value; }
  // A distance the camera is moved back along its view direction as it is now.
  float AdditionalPositionOffset() const { return additionalOffset; }
  void SetAdditionalPositionOffset(float value);
  // When true the camera sits behind the target (against its forward axis) at the offset's
  // distance and height. Turning it on recomputes the blended offset from the current setup.
  void SetUseTargetForwardForPosition(bool value);

  // The target's world position, or zero without a target.
  platform::Vector3 CurrentTargetPosition() const;
  // The rig's pose: world values, or parent-space ones when the current setup is not global.
  platform::Vector3 Position() const;
  void SetPosition(platform::Vector3 position);
  platform::Quaternion Rotation() const;
  void SetRotation(platform::Quaternion rotation);

  // Goals the rig moves and turns toward.
  platform::Vector3 TargetPosition() const;
  platform::Quaternion TargetRotation() const;
  // Euler degrees of the goal rotation while there is a look target.
  platform::Vector3 TargetLookRotation() const;
  // The blended angle plus AdditionalRotationOffset.
  platform::Quaternion TargetRotationOffset() const;
  // From the rig to the look target; never of zero length.
  platform::Vector3 LookDirection() const;

  // Makes the first setup named `type` current and applies it. A forced switch takes the
  // setup's values at once; otherwise offset and angle blend to them over the setup's
  // duration, and `switchCallback` runs when the blend ends (unless a newer blended switch
  // came first). `setupCallback` runs as soon as the setup is taken. An unknown name changes
  // nothing, calls neither callback and logs a warning.
  void SetNewCameraInfo(const std::string& type, Callback switchCallback = {},
                        Callback setupCallback = {}, bool isForce = false);
  // Shakes while `time`, lowered by the decrease factor per game second, lasts; then calls
  // `callback` once.
  void Shake(float time, Callback callback);
  // Shakes for the default duration; a callback given earlier is kept.
  void Shake();
  // No look target, no additional distance, both "use" flags off, default position axis.
  void ResetDefault();
  // The offset from the target's position for `offset`: itself, or behind the target at the
  // same distance and height while UseTargetForwardForPosition is on and there is a target.
  platform::Vector3 CalculatePositionOffset(platform::Vector3 offset) const;
  // The same, with the components not named in `axis` set to 0.
  platform::Vector3 CalculatePositionOffset(platform::Vector3 offset, VectorAxis axis) const;

  void Awake() override;
  void LateUpdate() override;

  template <class F>
  static void Reflect(F& f) {
    f.Field("defaultCameraType", &CameraController::defaultCameraType)
        .Field("defaultTarget", &CameraController::defaultTarget)
        .Field("defaultLookTarget", &CameraController::defaultLookTarget)
        .Field("defaultControlPositionAxis", &CameraController::defaultControlPositionAxis)
        .Field("defaultControlRotationAxis", &CameraController::defaultControlRotationAxis)
        .Field("cameraInfos", &CameraController::cameraInfos)
        .Field("currentCamera", &CameraController::currentCamera)
        .Field("lookTargetCorrectionOffset", &CameraController::lookTargetCorrectionOffset)
        .Field("defaultShakeDuration", &CameraController::defaultShakeDuration)
        .Field("shakeAmount", &CameraController::shakeAmount)
        .Field("decreaseFactor", &CameraController::decreaseFactor);
  }

 private:
  void ApplyNewSettings(bool isForce, Callback switchCallback, Callback setupCallback);
  // Starts the two blend tweens toward `info` over `duration` game seconds.
  void StartBlend(const CameraInfo& info, float duration);
  // After `duration` game seconds: the setup's own speeds from the next frame on, then the
  // switch callback.
  void ScheduleBlendEnd(float duration, float followSpeed, float lookSpeed,
                        Callback switchCallback);
  void StopPendingCalls();
  void UpdateShake();

  // Designer settings.
  std::string defaultCameraType;
  platform::Ref<platform::Transform> defaultTarget;
  platform::Ref<platform::Transform> defaultLookTarget;
  VectorAxis defaultControlPositionAxis = VectorAxis::X | VectorAxis::Y | VectorAxis::Z;
  VectorAxis defaultControlRotationAxis = VectorAxis::X | VectorAxis::Y | VectorAxis::Z;
  std::vector<CameraInfo> cameraInfos;
  platform::Ref<platform::Camera> currentCamera;
  float lookTargetCorrectionOffset = 0.001f;
  float defaultShakeDuration = 0.0f;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1.0f;

  // Run-time state.
  float currentShakeDuration = -1.0f;
  Callback shakeCallback;
  bool isShake = false;
  std::optional<CameraInfo> currentCameraInfo;
  platform::Ref<platform::Transform> currentTarget;
  platform::Quaternion targetRotationOffset;  // the blended angle
  platform::Vector3 targetPositionOffset;     // the blended offset
  float currentFollowSpeed = 0.0f;
  float currentLookSpeed = 0.0f;
  platform::Vector3 additionalOffsetVector;
  float additionalOffset = 0.0f;
  std::string prevCameraType;
  bool useTargetForwardForPosition = false;
  platform::RoutineHandle switchCall;  // the pending end of a blend
  platform::RoutineHandle speedsCall;  // the setup's own speeds, one frame after a blend end
  platform::Tween switchPositionBlend;
  platform::Tween switchRotationBlend;
  platform::Quaternion switchRotationStart;  // the angle the running rotation blend left from
  VectorAxis currentControlledPositionAxis = VectorAxis::X | VectorAxis::Y | VectorAxis::Z;
  VectorAxis currentControlledRotationAxis = VectorAxis::X | VectorAxis::Y | VectorAxis::Z;
  platform::Ref<platform::Transform> currentLookTarget;
  bool useLookForward = false;
  platform::Vector3 additionalRotationOffset;
};
