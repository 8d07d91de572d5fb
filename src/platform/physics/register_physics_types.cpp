#include "platform/physics/register_physics_types.h"

#include "platform/assets/type_registry.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/cone_twist_joint.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/puppet.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace platform {

void RegisterPhysicsTypes(TypeRegistry& registry) {
  registry.RegisterComponent<Rigidbody>("Rigidbody");
  registry.RegisterComponent<BoxCollider>("BoxCollider");
  registry.RegisterComponent<SphereCollider>("SphereCollider");
  registry.RegisterComponent<CapsuleCollider>("CapsuleCollider");
  registry.RegisterComponent<HingeJoint>("HingeJoint");
  registry.RegisterComponent<ConeTwistJoint>("ConeTwistJoint");
  registry.RegisterComponent<Puppet>("Puppet");
  registry.RegisterAsset<PhysicsSettings>("PhysicsSettings");
  registry.SetLayerResolver([](std::string_view name) { return LayerMask::NameToLayer(name); });
}

}  // namespace platform
