#pragma once

#include <cstdint>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics_world/physics_handles.h"

namespace platform {

// Dynamic bodies move under forces and contacts. Kinematic bodies move only where they are put
// (SetKinematicTarget), push dynamic bodies and are not pushed. Static bodies do not move unless
// teleported.
enum class BodyType { Dynamic, Kinematic, Static };

// How AddForce and AddTorque interpret their vector: a force (N, for this step), an acceleration
// (m/s², mass ignored), an impulse (N·s, at once) or a velocity change (m/s, at once, mass
// ignored).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class Axis { X = 0, Y = 1, Z = 2 };

// Rotation axes a dynamic body may not turn about (world axes).
struct RotationLock {
  bool x = false;
  bool y = false;
  bool z = false;
};

struct BodyDesc {
  BodyType type = BodyType::Dynamic;
  float mass = 1.0f;   // kg; dynamic bodies need a positive, finite mass (else 1 is used)
  Vector3 position{};  // the body's origin, to which collider frames are relative
  Quaternion rotation{};
  Vector3 linearVelocity{};
  Vector3 angularVelocity{};  // radians per second
  bool useGravity = true;
  // Fraction of the velocity lost per second, each in [0, 1].
  float linearDamping = 0.0f;
  float angularDamping = 0.05f;
  // Surface of all the body's colliders; a pair combines as the average of both sides.
  float friction = 0.6f;
  float restitution = 0.0f;
  bool sleepAllowed = true;
  RotationLock freezeRotation{};
  uint64_t userId = 0;
  void* userPointer = nullptr;
};

enum class ColliderShapeType { Box, Sphere, Capsule };

// The geometry of a collider, in the collider's own frame.
struct ColliderShape {
  ColliderShapeType type = ColliderShapeType::Box;
  Vector3 center{};
  Vector3 size = {1, 1, 1};  // box: full edge lengths
  float radius = 0.5f;       // sphere and capsule
  float height = 2.0f;       // capsule: full length, both caps included
  Axis direction = Axis::Y;  // capsule: the axis it lies along

  static ColliderShape Box(Vector3 size, Vector3 center = {});
  static ColliderShape Sphere(float radius, Vector3 center = {});
  static ColliderShape Capsule(float radius, float height, Axis direction = Axis::Y,
                               Vector3 center = {});
};

struct ColliderDesc {
  ColliderShape shape;
  // The body the collider belongs to; none makes a static collider placed in the world.
  BodyHandle body{};
  // The collider's frame: relative to the body's origin, or in the world when there is no body.
  Vector3 position{};
  Quaternion rotation{};
  int layer = 0;
  // A trigger lets everything pass and reports trigger enter and exit instead of contacts.
  bool isTrigger = false;
  bool enabled = true;
  // Surface of a static collider; a body's colliders use the body's values.
  float friction = 0.6f;
  float restitution = 0.0f;
  uint64_t userId = 0;
  void* userPointer = nullptr;
};

enum class JointType { ConeTwist, Hinge };

// A joint holds a frame on body A and a frame on body B together. Frames are relative to each
// body's origin (not its centre of mass).
struct JointDesc {
  JointType type = JointType::ConeTwist;
  BodyHandle bodyA{};
  BodyHandle bodyB{};
  Vector3 anchorA{};
  Quaternion frameA{};
  Vector3 anchorB{};
  Quaternion frameB{};
  // Cone twist, in degrees: B twists about the frame's x axis within ±twist, and swings within
  // ±swing1 about the frame's z axis and ±swing2 about its y axis.
  float swing1 = 45.0f;
  float swing2 = 45.0f;
  float twist = 45.0f;
  // Hinge, in degrees: B turns relative to A about the frame's x axis (right-handed) within
  // [lowerLimit, upperLimit]; lowerLimit > upperLimit leaves it free.
  float lowerLimit = -90.0f;
  float upperLimit = 90.0f;
  bool connectedBodiesCollide = false;
};

}  // namespace platform
