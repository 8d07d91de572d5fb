/*
 * Builds a ragdoll's objects from muscle data and passes poses between them and a skeleton. Build
 * records each muscle's offset from its target node. While alive_ is set, FixedUpdate applies that
 * offset to place muscles from nodes; after Kill, LateUpdate applies its inverse to place nodes
 * from muscles. muscles_ and offsets_ share one index, and pullOrder_ holds indexes into both, so
 * the three are filled and cleared together.
 */
#include "platform/physics/puppet.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/cone_twist_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics_world/layer_mask.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

namespace {

// The first node named `name` under `root` (depth first, `root` itself excluded), skipping the
// subtree of `skip` (the puppet, whose muscles carry the same names).
Transform* FindNode(Transform* root, std::string_view name, const Transform* skip) {
  // A match deep under an earlier child wins over a direct child that comes later, so node names
  // should be unique under the root.
  for (Transform* child : root->Children()) {
    if (child == skip) continue;
    if (child->gameObject()->Name() == name) return child;
    if (Transform* found = FindNode(child, name, skip)) return found;
  }
  return nullptr;
}

// Counts the ancestors: 0 for a scene root, 1 for its child.
int Depth(const Transform* t) {
  int depth = 0;
  for (; t->Parent(); t = t->Parent()) ++depth;
  return depth;
}

}  // namespace

// The members left out start from their defaults: no muscles, not built and alive. A copy of a
// dead puppet is therefore alive, and it never refers to the original's muscles.
Puppet::Puppet(const Puppet& other)
    : Component(other),
      muscleData_(other.muscleData_),
      targetRoot_(other.targetRoot_),
      layer_(other.layer_),
      linearDamping_(other.linearDamping_),
      angularDamping_(other.angularDamping_),
      friction_(other.friction_),
      sleepAllowed_(other.sleepAllowed_) {}

// The pointer leads into muscles_, so it is good only until the muscles are rebuilt or destroyed.
const PuppetMuscle* Puppet::FindMuscle(std::string_view name) const {
  for (const PuppetMuscle& muscle : muscles_) {
    if (muscle.name == name) return &muscle;
  }
  return nullptr;
}

// Only stored: muscles already built keep their damping until Rebuild.
void Puppet::SetDamping(float linear, float angular) {
  linearDamping_ = linear;
  angularDamping_ = angular;
}

void Puppet::SetSleepAllowed(bool allowed) {
  sleepAllowed_ = allowed;
  for (const PuppetMuscle& muscle : muscles_) {
    if (Rigidbody* body = muscle.rigidbody.Get()) body->SetSleepAllowed(allowed);
  }
}

// Names the puppet in log messages by its place in the scene: an object Body under Enemy under
// Level gives "Level/Enemy/Body".
std::string Puppet::Path() const {
  std::string path = gameObject()->Name();
  for (const Transform* t = transform()->Parent(); t; t = t->Parent()) {
    path = t->gameObject()->Name() + "/" + path;
  }
  return path;
}

void Puppet::OnEnable() {
  if (!built_) Build();
}

void Puppet::Build() {
  // Set before the check for an empty set, so that the warning is not repeated each time the
  // component is enabled.
  built_ = true;
  if (muscleData_.Empty()) {
    Log::Warning("Puppet on " + Path() + " has no muscles; it does nothing");
    return;
  }
  std::vector<std::string> targetNames;
  const RagdollDesc desc = muscleData_.Describe(targetNames, "on " + Path());
  int layer = LayerMask::NameToLayer(layer_);
  if (layer < 0) {
    Log::Warning("Puppet on " + Path() + ": no layer named \"" + layer_ +
                 "\"; the muscles stay on Default");
    layer = 0;
  }
  Scene& scene = gameObject()->GetScene();
  Transform* root = targetRoot_.Get();
  // Muscles are built in list order, and a joint looks up its parent in muscles_, so a parent's
  // index must be lower than its child's.
  for (size_t i = 0; i < desc.muscles.size(); ++i) {
    const RagdollMuscleDesc& m = desc.muscles[i];
    // Built switched off, so that each component wakes with its settings in place.
    GameObject* object = scene.CreateGameObject(m.name, transform());
    object->SetActive(false);
    object->SetLayer(layer);
    object->transform()->SetLocalPosition(m.position);
    object->transform()->SetLocalRotation(m.rotation);

    auto* body = object->AddComponent<Rigidbody>();
    body->SetMass(m.mass);
    // A puppet killed before it was built gets dynamic bodies from the start.
    body->SetKinematic(alive_);
    body->SetLinearDamping(linearDamping_);
    body->SetAngularDamping(angularDamping_);
    body->SetSleepAllowed(sleepAllowed_);
    auto* capsule = object->AddComponent<CapsuleCollider>();
    capsule->SetRadius(m.radius);
    // The collider's height includes both round ends: a cylinder of 0.3 with radius 0.1 gives 0.5.
    capsule->SetHeight(m.cylinderHeight + 2.0f * m.radius);
    capsule->SetDirection(int(m.axis));
    capsule->SetFriction(friction_);
    if (m.parent >= 0) {
      // The joint frame in the part's own frame; the parent's side is taken in this bind pose.
      const Quaternion toPart = Quaternion::Inverse(m.rotation);
      const Quaternion frame = toPart * m.jointRotation;
      Joint* joint = nullptr;
      if (m.joint == JointType::Hinge) {
        auto* hinge = object->AddComponent<HingeJoint>();
        hinge->SetUseLimits(true);
        hinge->SetLimits(m.lowerLimit, m.upperLimit);
        joint = hinge;
      } else {
        auto* cone = object->AddComponent<ConeTwistJoint>();
        cone->SetLimits(m.swing1, m.swing2, m.twist);
        joint = cone;
      }
      joint->SetConnectedBody(muscles_[size_t(m.parent)].rigidbody.Get());
      // Joint and part positions are both given in the puppet's space. For an unrotated part at
      // (0, 1, 0) with its joint at (0, 1.2, 0), the anchor is (0, 0.2, 0).
      joint->SetAnchor(toPart * (m.jointPosition - m.position));
      joint->SetAxis(frame * Vector3::right());
      joint->SetSecondaryAxis(frame * Vector3::up());
    }
    object->SetActive(true);

    Transform* target = root ? FindNode(root, targetNames[i], transform()) : nullptr;
    if (root && !target) {
      Log::Warning("Puppet on " + Path() + ": no node \"" + targetNames[i] + "\" under " +
                   root->gameObject()->Name() + "; muscle \"" + m.name + "\" follows none");
    }
    Offset offset;
    if (target) {
      // Expresses the muscle's pose in the node's frame, so the offset turns with the node. With
      // an unrotated node at (0, 1, 0) and the muscle at (0, 1.2, 0), the position offset is (0,
      // 0.2, 0).
      const Quaternion toTarget = Quaternion::Inverse(target->Rotation());
      offset.position = toTarget * (object->transform()->Position() - target->Position());
      offset.rotation = toTarget * object->transform()->Rotation();
    }
    muscles_.push_back(
        {m.name, Ref<Rigidbody>(body), Ref<Transform>(target), Ref<GameObject>(object)});
    // Pushed even for a muscle without a target, to keep offsets_[i] matched to muscles_[i];
    // pullOrder_ alone leaves such muscles out.
    offsets_.push_back(offset);
    if (target) pullOrder_.push_back(i);
  }
  // Dead, nodes take their muscles' poses outer first, so that moving a node does not move an
  // inner node already placed.
  std::stable_sort(pullOrder_.begin(), pullOrder_.end(), [this](size_t a, size_t b) {
    // The targets cannot be null here, as only muscles with a target were put in pullOrder_. Nodes
    // of equal depth stay in build order.
    return Depth(muscles_[a].target.Get()) < Depth(muscles_[b].target.Get());
  });
}

void Puppet::FixedUpdate() {
  if (!alive_) return;
  for (size_t i = 0; i < muscles_.size(); ++i) {
    const PuppetMuscle& muscle = muscles_[i];
    Transform* target = muscle.target.Get();
    GameObject* object = muscle.gameObject.Get();
    // Either one may have been destroyed since the build; the other muscles carry on.
    if (!target || !object) continue;
    const Quaternion rotation = target->Rotation();
    // Puts the stored offset back on the node's current pose: offset (0, 0.2, 0) on an unrotated
    // node at (5, 1, 0) places the muscle at (5, 1.2, 0). The physics step that follows takes the
    // pose from the transform.
    object->transform()->SetPositionAndRotation(
        target->Position() + rotation * offsets_[i].position, rotation * offsets_[i].rotation);
  }
}

void Puppet::LateUpdate() {
  if (alive_) return;
  for (size_t i : pullOrder_) {
    const PuppetMuscle& muscle = muscles_[i];
    Transform* target = muscle.target.Get();
    GameObject* object = muscle.gameObject.Get();
    if (!target || !object) continue;
    // Solves FixedUpdate's equations for the node. The rotation comes first because the position
    // needs it: a muscle at (5, 1.2, 0) with offset (0, 0.2, 0) and no rotation puts its node at
    // (5, 1, 0).
    const Quaternion rotation =
        object->transform()->Rotation() * Quaternion::Inverse(offsets_[i].rotation);
    target->SetPositionAndRotation(
        object->transform()->Position() - rotation * offsets_[i].position, rotation);
  }
}

void Puppet::Kill() {
  if (!alive_) return;
  alive_ = false;
  for (const PuppetMuscle& muscle : muscles_) {
    if (Rigidbody* body = muscle.rigidbody.Get()) {
      body->SetKinematic(false);
      // A sleeping body is not simulated, so one at rest would otherwise hang in place instead of
      // falling.
      body->WakeUp();
    }
  }
}

void Puppet::Rebuild() {
  // Destroyed at once, so that the old parts are gone before new ones with the same names appear
  // in the same place.
  DestroyMuscles(true);
  built_ = false;
  // Must be set before Build, which reads it to choose kinematic or dynamic bodies. If the
  // component is inactive, the cleared built_ makes OnEnable build later.
  alive_ = true;
  if (IsActiveAndEnabled()) Build();
}

void Puppet::DestroyMuscles(bool now) {
  for (const PuppetMuscle& muscle : muscles_) {
    GameObject* object = muscle.gameObject.Get();
    // Muscles are children of the puppet's object, so they may already be going along with it.
    if (!object || object->IsDestroying()) continue;
    if (now) {
      object->GetScene().DestroyImmediate(object);
    } else {
      object->GetScene().Destroy(object);
    }
  }
  muscles_.clear();
  offsets_.clear();
  pullOrder_.clear();
}

void Puppet::OnDestroy() {
  // Matters when only the component is removed: its object lives on, and the muscles would stay
  // behind under it.
  DestroyMuscles(false);
}

}  // namespace platform
